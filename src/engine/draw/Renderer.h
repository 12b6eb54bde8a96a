/// Draws textured quads through OpenGL ES 2, in batches that last while the texture stays the same.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/draw/Frame.h"
#include "engine/draw/Texture.h"

namespace engine {

/// A colour with premultiplied alpha, by which a quad's pixels are multiplied.
struct Tint {
    static Tint of(Color color, int opacity);
    /// Adds light to what lies behind instead of covering it.
    static Tint additive(Color color, int opacity);

    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Vertex {
    Point position;  ///< in the world
    Point texCoord;
    Tint tint;
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// Needs a current GL context for all of its life.
class Renderer : public Mortal {
public:
    struct Counts {
        int quads = 0;
        int batches = 0;
        int uploads = 0;
    };

    using BatchSink = std::function<void(unsigned texture, std::span<const Quad> quads)>;

    Renderer();
    ~Renderer();

    /// Clears the surface; `world` then fills `viewport`, which is in pixels from the bottom left.
    void beginFrame(const Rect& viewport, Size world);
    void endFrame() { flush(); }

    void drawQuad(Texture& texture, const Quad& quad);
    /// Stretches the frame over `target`; a negative width or height mirrors it.
    void drawFrame(const Frame& frame, const Rect& target, const Transform& toWorld, Tint tint = {});
    void fill(const Rect& target, const Transform& toWorld, Tint tint);

    /// Clips nest; each push is undone by the matching pop, with the same mask.
    void pushScissor(const Rect& world);
    void popScissor();
    void pushMask(const Frame& mask, const Rect& target, const Transform& toWorld);
    void popMask(const Frame& mask, const Rect& target, const Transform& toWorld);

    /// Pixels for each design unit.
    float density() const { return viewport_.width / world_.width; }
    /// Moves a world point onto the nearest pixel corner, which keeps text sharp.
    Point snap(Point world) const;

    /// For measuring: batches go to `sink` instead of GL, until an empty one is given.
    void divertBatches(BatchSink sink) { sink_ = std::move(sink); }

    /// What the last frame took.
    const Counts& counts() const { return counts_; }
    /// The viewport's pixels, after endFrame().
    Bitmap readPixels() const;

private:
    void flush();
    void upload(Texture& texture);
    void applyScissor();
    void changeStencil(unsigned operation, const Frame& mask, const Rect& target, const Transform& toWorld);

    unsigned colorProgram_;
    unsigned maskProgram_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Frame white_;

    Rect viewport_;
    Size world_{1, 1};
    std::vector<Quad> batch_;
    unsigned batchTexture_ = 0;
    std::vector<Rect> scissors_;
    int maskDepth_ = 0;
    std::uint64_t frameNumber_ = 0;
    Counts counts_;
    BatchSink sink_;
};

}  // namespace engine
