/*
 * Draws textured quads with OpenGL ES 2, gathered in a batch so that neighbours with the same
 * texture share one draw call. drawFrame() turns a frame into a quad, drawQuad() uploads its
 * texture if need be and adds it, and flush() sends the batch before the texture, scissor or
 * stencil changes. beginFrame() sets up the state that the others rely on, and a flush() must
 * follow the last quad of a frame. Scissors and masks nest and must be closed in reverse order.
 * Colours are premultiplied by alpha throughout.
 */
#include "engine/draw/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Four corners each make 8192 vertices, within reach of the 16-bit indices.
constexpr std::size_t kBatchQuads = 2048;

// The values are the attribute locations in both programs, so one description of the vertices
// serves either.
enum Attribute : GLuint { kPosition, kTexCoord, kTint };

// World coordinates map to the range -1 to 1: x 200 in a world 800 wide gives -0.5.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texCoord;
    attribute vec4 tint;
    uniform vec2 world;
    varying vec2 at;
    varying vec4 factor;
    void main() {
        at = texCoord;
        factor = tint;
        gl_Position = vec4(position / world * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 factor;
)";
constexpr const char* kColorShader = "void main() { gl_FragColor = texture2D(picture, at) * factor; }";
// Discarded pixels leave the stencil alone. The others write zeros, which the blending adds
// without changing the picture.
constexpr const char* kMaskShader =
    "void main() { if (texture2D(picture, at).a <= 0.0) discard; gl_FragColor = vec4(0.0); }";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentHead, fragmentShader});
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexCoord, "texCoord");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logError("Renderer: a shader does not link");
    return program;
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kBatchQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to 2; the second quad uses 4, 5, 6, 4, 6,
        // 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    return indices;
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Integers are normalised, so a tint byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

Bitmap whitePixel() {
    return {1, 1, {255, 255, 255, 255}};
}

}  // namespace

Tint Tint::of(Color color, int opacity) {
    // Opacity runs from 0 to 255: a value of 200 at opacity 128 gives 100.
    const auto faded = [opacity](int value) { return static_cast<std::uint8_t>(value * opacity / 255); };
    return {faded(color.r), faded(color.g), faded(color.b), faded(255)};
}

Tint Tint::additive(Color color, int opacity) {
    Tint tint = of(color, opacity);
    // With alpha zero the blending keeps the whole background and adds the colour, so additive
    // quads can share a batch with others.
    tint.a = 0;
    return tint;
}

Renderer::Renderer()
    : colorProgram_(buildProgram(kColorShader)),
      maskProgram_(buildProgram(kMaskShader)),
      white_(Frame::whole(std::make_shared<Texture>(Size(1, 1), whitePixel))) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const std::vector<GLushort> indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);
    batch_.reserve(kBatchQuads);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(colorProgram_);
    glDeleteProgram(maskProgram_);
}

void Renderer::beginFrame(const Rect& viewport, Size world) {
    viewport_ = viewport;
    world_ = world;
    counts_ = {};
    ++frameNumber_;

    // A uniform goes to the program in use, hence the switch; the colour program comes last and
    // stays in use for drawing.
    for (const GLuint program : {maskProgram_, colorProgram_}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "world"), world.width, world.height);
    }
    // Bound before the attributes are described, as each description takes the buffer bound at
    // that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describeAttribute(kTint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(0, 0, 0, 1);
    // Stencil zero stands for no open mask. A clear stays within the scissor, so all scissors must
    // be popped by now.
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::upload(Texture& texture) {
    const Bitmap bitmap = texture.source_();
    glGenTextures(1, &texture.name_);
    glBindTexture(GL_TEXTURE_2D, texture.name_);
    // The default filter wants mipmaps, which are not made, and plain ES 2 samples sizes that are
    // no power of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // Expires with this renderer, so that the next one uploads the texture again.
    texture.renderer_ = lifetime();
    texture.bytes_ = bitmap.pixels.size();
    ++counts_.uploads;
}

void Renderer::drawQuad(Texture& texture, const Quad& quad) {
    // Comes first because it assigns the name compared next.
    if (texture.renderer_.expired()) upload(texture);
    if (texture.name_ != batchTexture_ || batch_.size() == kBatchQuads) flush();
    texture.lastDrawnFrame_ = frameNumber_;
    batchTexture_ = texture.name_;
    batch_.push_back(quad);
    ++counts_.quads;
}

void Renderer::drawFrame(const Frame& frame, const Rect& target, const Transform& toWorld, Tint tint) {
    // All four must be zero: an additive tint has alpha 0 and still shows.
    const bool invisible = (tint.r | tint.g | tint.b | tint.a) == 0;
    if (!frame.texture || frame.size.width <= 0 || frame.size.height <= 0 || invisible) return;
    // The target stands for the untrimmed size. A frame 100 wide with inset 10 and area 80, drawn
    // into 200 at x 0, covers 20 to 180.
    const Point stretch{target.width / frame.size.width, target.height / frame.size.height};
    const auto vertex = [&](Point fraction) {
        const Point local{target.x + (frame.inset.x + fraction.x * frame.area.width) * stretch.x,
                          target.y + (frame.inset.y + fraction.y * frame.area.height) * stretch.y};
        return Vertex{toWorld.apply(local), frame.texCoord(fraction), tint};
    };
    drawQuad(*frame.texture,
             {vertex(kBottomLeft), vertex(kBottomRight), vertex(kTopRight), vertex(kTopLeft)});
}

void Renderer::fill(const Rect& target, const Transform& toWorld, Tint tint) {
    drawFrame(white_, target, toWorld, tint);
}

void Renderer::flush() {
    if (batch_.empty()) return;
    if (sink_) {
        sink_(batchTexture_, batch_);
    } else {
        // Bound anew, since an upload may have bound another texture after the quads were added.
        glBindTexture(GL_TEXTURE_2D, batchTexture_);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(batch_) * sizeof(Quad), batch_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * batch_.size()), GL_UNSIGNED_SHORT, nullptr);
    }
    batch_.clear();
    ++counts_.batches;
}

void Renderer::pushScissor(const Rect& world) {
    // An inner scissor can only narrow the outer one.
    scissors_.push_back(world.intersection(scissors_.empty() ? Rect({}, world_) : scissors_.back()));
    applyScissor();
}

void Renderer::popScissor() {
    scissors_.pop_back();
    applyScissor();
}

void Renderer::applyScissor() {
    flush();
    if (scissors_.empty()) return glDisable(GL_SCISSOR_TEST);
    const Transform toPixels{density(), 0, 0, viewport_.height / world_.height, viewport_.x, viewport_.y};
    const Rect area = toPixels.apply(scissors_.back());
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glEnable(GL_SCISSOR_TEST);
    // The width comes from the rounded edges, so neighbouring areas meet: 10.4 to 20.6 becomes 10
    // to 21.
    glScissor(pixel(area.x), pixel(area.y), pixel(area.right()) - pixel(area.x),
              pixel(area.top()) - pixel(area.y));
}

// A pixel's stencil value is the number of open masks that let it through.

void Renderer::pushMask(const Frame& mask, const Rect& target, const Transform& toWorld) {
    // With one mask open, the pixels at 1 under the new mask rise to 2, and drawing then passes
    // only where the value is 2.
    changeStencil(GL_INCR, mask, target, toWorld);
    glStencilFunc(GL_EQUAL, ++maskDepth_, 0xff);
}

// Needs the mask, target and transform of the matching push, so that the same pixels step back
// down.
void Renderer::popMask(const Frame& mask, const Rect& target, const Transform& toWorld) {
    changeStencil(GL_DECR, mask, target, toWorld);
    glStencilFunc(GL_EQUAL, --maskDepth_, 0xff);
    if (maskDepth_ == 0) glDisable(GL_STENCIL_TEST);
}

void Renderer::changeStencil(unsigned operation, const Frame& mask, const Rect& target,
                             const Transform& toWorld) {
    // Sends what was drawn under the former state, before the mask program takes over.
    flush();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, maskDepth_, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    glUseProgram(maskProgram_);
    drawFrame(mask, target, toWorld);
    // The mask's quad must go out while its program and operation are still set.
    flush();
    glUseProgram(colorProgram_);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

Point Renderer::snap(Point world) const {
    // At a density of 2, 10.3 becomes 20.6 pixels, rounds to 21 and returns as 10.5.
    return {std::round(world.x * density()) / density(), std::round(world.y * density()) / density()};
}

// Quads still in the batch are not in the result, so flush() must come first.
Bitmap Renderer::readPixels() const {
    Bitmap bitmap{static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
    const std::ptrdiff_t stride = std::ptrdiff_t{4} * bitmap.width;
    bitmap.pixels.resize(stride * bitmap.height);
    glReadPixels(viewport_.x, viewport_.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    const auto row = [&](int index) { return bitmap.pixels.begin() + index * stride; };
    // OpenGL delivers the bottom row first. Swapping from both ends turns the picture over; of
    // five rows the middle one stays.
    for (int index = 0; index < bitmap.height / 2; ++index) {
        std::swap_ranges(row(index), row(index + 1), row(bitmap.height - 1 - index));
    }
    return bitmap;
}

}  // namespace engine
