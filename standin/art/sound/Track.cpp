/*
 * Synthesises mono sound by adding into one float buffer. Notes are sums of three sine partials
 * and noise is filtered random values, and both reach the buffer through add(), which lengthens an
 * open track and wraps a looping one. Levels stay unlimited while parts pile up; wav() alone
 * applies gain and a soft ceiling.
 */
#include "art/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace art {
namespace {

constexpr int kRate = 22050;
constexpr double kGain = 0.22;
constexpr double kCeiling = 0.6;

struct Partial {
    double ratio, level;
};

struct Timbre {
    // Length of the linear rise. `damping` is spread over the whole note: 4 leaves exp(-4), about
    // 2%, of the volume at its end.
    double attackSeconds;
    double damping;
    Partial partials[3];
};

constexpr Timbre kTimbres[] = {
    {0.003, 4, {{1, 1}, {2, 0.25}, {3.01, 0.1}}},  // bell
    {0.004, 3, {{1, 0.9}, {2, 0.45}, {3, 0.25}}},  // zither
    {0.002, 5, {{1, 1}, {3.9, 0.15}, {2, 0.1}}},   // wood
    {0.15, 0.6, {{1, 0.8}, {2, 0.2}, {3, 0.05}}},  // pad
};

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

void appendLittleEndian(std::string& out, std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
}

}  // namespace

// The length is fixed from here on and must cover at least one sample, since add() takes positions
// modulo it.
Track::Track(double loopSeconds) : samples_(samplesIn(loopSeconds)), loops_(true) {}

void Track::add(std::size_t sample, double value) {
    // An open track grows first, so the modulo changes nothing; in a loop of 44100 samples, sample
    // 44200 lands on 100.
    if (!loops_ && sample >= samples_.size()) samples_.resize(sample + 1);
    samples_[sample % samples_.size()] += static_cast<float>(value);
}

Track& Track::note(double at, Instrument instrument, double pitch, double seconds, double volume,
                   double glide) {
    const Timbre& timbre = kTimbres[static_cast<int>(instrument)];
    const std::size_t count = samplesIn(seconds);
    // Factor for each sample, so a glide of 12 has doubled the frequency after `count` samples.
    const double slide = std::exp2(glide / 12 / count);
    const double decay = std::exp(-timbre.damping / count);
    double step = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12) / kRate;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i, phase += step, step *= slide, volume *= decay) {
        const double left = 1 - 1.0 * i / count;
        double value = 0;
        // Rises over the attack and falls linearly to zero over the last quarter, so the note ends
        // without a click.
        double presence = std::min({1.0, i / (timbre.attackSeconds * kRate), 4 * left});
        for (const auto& [ratio, level] : timbre.partials) {
            // Partials at or above half the sample rate would alias, so they are dropped.
            if (step * ratio < std::numbers::pi) value += presence * level * std::sin(phase * ratio);
            presence *= left;  // overtones die first
        }
        add(samplesIn(at) + i, value * volume);
    }
    return *this;
}

Track& Track::run(double at, Instrument instrument, const std::vector<int>& pitches, double step,
                  double ring) {
    for (std::size_t i = 0; i < pitches.size(); ++i) note(at + i * step, instrument, pitches[i], ring, 0.8);
    return *this;
}

Track& Track::noise(double at, double seconds, double brightness, double volume) {
    std::minstd_rand random(static_cast<unsigned>(samplesIn(at)) + 1);
    std::uniform_real_distribution<double> hiss(-1, 1);
    const std::size_t count = samplesIn(seconds);
    double filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = 1.0 * i / count;
        // A one-pole low-pass. Low brightness also lowers the level, which dividing by its root
        // makes up for; brightness must therefore exceed 0.
        filtered += brightness * (hiss(random) - filtered);
        add(samplesIn(at) + i,
            filtered / std::sqrt(brightness) * volume * std::min(1.0, t * 12) * (1 - t) * (1 - t));
    }
    return *this;
}

std::string Track::wav() const {
    const std::size_t length = 2 * samples_.size();
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36.
    appendLittleEndian(out, 36 + length, 4);
    out += "WAVEfmt ";
    // header size, PCM, channels, sample rate, bytes a second, bytes a sample, bits a sample
    constexpr std::pair<int, int> kFormat[] = {{16, 4},        {1, 2}, {1, 2}, {kRate, 4},
                                               {2 * kRate, 4}, {2, 2}, {16, 2}};
    for (const auto& [value, bytes] : kFormat) appendLittleEndian(out, value, bytes);
    out += "data";
    appendLittleEndian(out, length, 4);
    for (float sample : samples_) {
        // Quiet sums pass almost unchanged, while loud ones bend towards 0.6 of full scale, about
        // 19660.
        const double limited = kCeiling * std::tanh(sample * kGain / kCeiling);
        appendLittleEndian(out, static_cast<std::uint16_t>(std::lround(limited * INT16_MAX)), 2);
    }
    return out;
}

}  // namespace art
