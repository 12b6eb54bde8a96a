/// A source of short-lived pictures that drift, turn and fade, as a plist file describes them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/Plist.h"
#include "engine/scene/Node.h"

namespace engine {

/// The picture lies beside the file. A damaged file is logged and emits nothing.
class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(std::string_view plist);

    std::size_t particleCount() const { return particles_.size(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// A value at a particle's birth and at its death.
    struct Span {
        float from = 0;
        float to = 0;
    };

    struct Particle {
        Point position;
        Point velocity;
        float lifespan = 0;
        float age = 0;
        Span size;
        Span rotation;
        std::array<Span, 4> rgba;
    };

    /// The setting, give or take its variance.
    float pick(const std::string& key) const;
    float pick(const std::string& key, const std::string& varianceKey) const;
    Particle makeParticle() const;
    void advance(float seconds);
    void emit(float seconds);

    Plist settings_;
    Frame picture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;  ///< particles due but not yet emitted
};

}  // namespace engine
