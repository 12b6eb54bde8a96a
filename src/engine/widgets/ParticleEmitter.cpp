/*
 * Simulates and draws particles whose behaviour comes from a plist. Each frame advance() ages and
 * moves the living ones, removes the expired and then lets emit() add new ones through
 * makeParticle(). Random choices are made once, at birth; draw() only interpolates between a
 * particle's start and finish values by its age.
 */
#include "engine/widgets/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kAdditiveBlend = 1;
constexpr std::array kChannels{"Red", "Green", "Blue", "Alpha"};

}  // namespace

ParticleEmitter::ParticleEmitter(std::string_view plist) : settings_(Plist::read(assets().path(plist))) {
    const std::filesystem::path picture = settings_["textureFileName"].text;
    // Without a picture name advance() is never scheduled, so nothing is ever emitted.
    if (picture.empty()) return;
    // Only the file name is used from the setting; any folder in it gives way to the plist's own
    // folder.
    picture_ = pictures().find(std::filesystem::path(plist).replace_filename(picture.filename()).string());
    schedule(&ParticleEmitter::advance);
}

float ParticleEmitter::pick(const std::string& key) const {
    return pick(key, key + "Variance");
}

float ParticleEmitter::pick(const std::string& key, const std::string& varianceKey) const {
    // A setting of 10 with a variance of 3 yields something from 7 to 13.
    return settings_[key].number() + settings_[varianceKey].number() * randomFloat(-1, 1);
}

ParticleEmitter::Particle ParticleEmitter::makeParticle() const {
    const auto scatter = [this](const char* key) { return settings_[key].number() * randomFloat(-1, 1); };
    const float angle = pick("angle") * kRadiansPerDegree;
    Particle particle{
        .position = {scatter("sourcePositionVariancex"), scatter("sourcePositionVariancey")},
        .velocity = Point(std::cos(angle), std::sin(angle)) * pick("speed"),
        .lifespan = std::max(kFrameInterval, pick("particleLifespan")),
        .size = {pick("startParticleSize"), pick("finishParticleSize")},
        .rotation = {pick("rotationStart"), pick("rotationEnd")},
    };
    // A negative finish size means that the size stays as it began. The setting itself is tested,
    // not the varied value, so variance can't trigger this.
    if (settings_["finishParticleSize"].number() < 0) particle.size.to = particle.size.from;
    for (std::size_t channel = 0; channel < kChannels.size(); ++channel) {
        const auto level = [&](const std::string& key) {
            // The variance can carry a level outside 0 to 1. Clamping both ends keeps every
            // interpolated level within 0 to 255, as the conversion to a byte in draw() requires.
            return 255 * std::clamp(pick(key + kChannels[channel], key + "Variance" + kChannels[channel]),
                                    0.0f, 1.0f);
        };
        particle.rgba[channel] = {level("startColor"), level("finishColor")};
    }
    return particle;
}

void ParticleEmitter::advance(float seconds) {
    const Point gravity{settings_["gravityx"].number(), settings_["gravityy"].number()};
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity + gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    // Removal comes before emission, so the places freed can be filled in the same frame, and
    // draw() sees only ages below the lifespan.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    elapsed_ += seconds;
    const float duration = settings_["duration"].number();
    // A negative duration emits for ever. Once a finite one has passed, the remaining particles
    // still live out their time.
    if (duration < 0 || elapsed_ <= duration) emit(seconds);
}

void ParticleEmitter::emit(float seconds) {
    const float most = std::clamp(settings_["maxParticles"].number(), 0.0f, kMostParticles);
    // This rate replaces particles about as fast as they expire. With 100 particles living 2 s it
    // is 50 a second, or 1.67 in a frame of 1/30 s: one is emitted and 0.67 stays owed.
    const float rate = most / std::max(kFrameInterval, settings_["particleLifespan"].number());
    // Capped at the free places, so a full emitter builds up no debt to release in a burst later.
    owed_ = std::min(owed_ + rate * seconds, most - static_cast<float>(particles_.size()));
    for (; owed_ >= 1; --owed_) particles_.push_back(makeParticle());
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld) {
    const auto tint =
        settings_["blendFuncDestination"].number() == kAdditiveBlend ? Tint::additive : Tint::of;
    for (const Particle& particle : particles_) {
        const auto now = [&](Span span) {
            return std::lerp(span.from, span.to, particle.age / particle.lifespan);
        };
        const auto level = [&](int channel) {
            return static_cast<std::uint8_t>(now(particle.rgba[channel]));
        };
        const float side = std::max(0.0f, now(particle.size));
        const float turn = -now(particle.rotation) * kRadiansPerDegree;
        const Transform placed{std::cos(turn), std::sin(turn),      -std::sin(turn),
                               std::cos(turn), particle.position.x, particle.position.y};
        // The square is centred on the origin, so it turns about its own middle before being moved
        // to the particle's position.
        renderer.drawFrame(picture_, {-side / 2, -side / 2, side, side}, toWorld * placed,
                           tint({level(0), level(1), level(2)}, level(3)));
    }
}

}  // namespace engine
