/*
 * Times three things in turn in every iteration: a whole frame of the engine, the same triangles
 * drawn by bare GL calls, and an engine frame whose batches are dropped before GL. The floor is
 * recorded once, by diverting the renderer's batches into a single vertex buffer while the scene
 * is drawn. It relies on state that the engine's frame leaves bound, so it is drawn right after
 * one. The diversion belongs to the shared renderer and must be lifted after use, or the next
 * whole frame would not be drawn as usual.
 */
#include "FrameCost.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>

namespace bench {
namespace {

using namespace engine;

/// One frame's triangles, lying ready on the graphics card. It borrows the renderer's shader, textures and
/// blending, which stay bound after a frame.
class Floor {
public:
    explicit Floor(Surface& surface) {
        std::vector<Vertex> vertices;
        surface.renderer().divertBatches([&](unsigned texture, std::span<const Quad> quads) {
            // `first` is the vertex count before this batch is added: after a batch of 2 quads,
            // the next starts at vertex 12.
            draws_.push_back(
                {texture, static_cast<GLint>(vertices.size()), static_cast<GLsizei>(6 * quads.size())});
            for (const Quad& quad : quads) {
                for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(quad[corner]);
            }
        });
        surface.drawScene();
        surface.renderer().divertBatches({});
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    }
    ~Floor() { glDeleteBuffers(1, &buffer_); }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    void draw() const {
        // The engine draws between two calls, so the buffer and the attribute layout are set anew
        // each time.
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
        describe(1, 2, GL_FLOAT, offsetof(Vertex, texCoord));
        describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
        glClear(GL_COLOR_BUFFER_BIT);
        for (const Draw& draw : draws_) {
            glBindTexture(GL_TEXTURE_2D, draw.texture);
            glDrawArrays(GL_TRIANGLES, draw.first, draw.count);
        }
        // Waits for the drawing itself, which would otherwise fall outside the measured time.
        glFinish();
    }

private:
    struct Draw {
        GLuint texture;
        GLint first;
        GLsizei count;
    };

    static void describe(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        // Everything but floats is normalised, so a tint byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    }

    GLuint buffer_ = 0;
    std::vector<Draw> draws_;
};

class Stopwatch {
public:
    void time(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        laps_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // Needs at least one lap and a percent below 100. Of 300 laps, 50 picks index 150 and 99 picks
    // index 297.
    double percentileMs(std::size_t percent) {
        std::ranges::sort(laps_);
        return laps_[laps_.size() * percent / 100];
    }
    double medianMs() { return percentileMs(50); }

private:
    std::vector<double> laps_;
};

}  // namespace

void measureFrames(benchmark::State& state, support::Stage& stage) {
    Surface& surface = stage.surface();
    Renderer& renderer = surface.renderer();
    const Floor floor(surface);
    Stopwatch whole;
    Stopwatch bare;
    Stopwatch outsideGl;
    int uploads = 0;

    for ([[maybe_unused]] auto iteration : state) {
        whole.time([&] {
            director().advance(kFrameInterval);
            surface.drawScene();
            glFinish();
        });
        bare.time([&] { floor.draw(); });
        uploads += renderer.counts().uploads;

        // Starting the frame and waiting for GL stay outside the stopwatch. The empty function
        // then swallows the batches, while the `{}` further down ends the diversion.
        renderer.beginFrame(surface.viewport(), windowSize());
        glFinish();
        renderer.divertBatches([](unsigned, std::span<const Quad>) {});
        outsideGl.time([&] {
            director().advance(kFrameInterval);
            director().draw(renderer);
            renderer.endFrame();
        });
        renderer.divertBatches({});
    }

    state.counters = {
        {"frame_ms", whole.medianMs()},
        {"floor_ms", bare.medianMs()},
        {"ratio", whole.medianMs() / bare.medianMs()},
        {"outside_gl_ms", outsideGl.medianMs()},
        {"outside_gl_p99_ms", outsideGl.percentileMs(99)},
        {"quads", renderer.counts().quads},
        {"batches", renderer.counts().batches},
        {"uploads", benchmark::Counter(uploads, benchmark::Counter::kAvgIterations)},
    };
}

}  // namespace bench
