/// A mono sound, built up from notes and puffs of noise.
#pragma once

#include <string>
#include <vector>

namespace art {

enum class Instrument { Bell, Zither, Wood, Pad };

class Track {
public:
    Track() = default;
    /// A loop: whatever rings past its end is heard at its start.
    explicit Track(double loopSeconds);

    /// `pitch` is a MIDI note (60 is middle C); it slides by `glide` semitones while it sounds.
    Track& note(double at, Instrument instrument, double pitch, double seconds, double volume = 1,
                double glide = 0);
    /// Notes one after another, `step` seconds apart.
    Track& run(double at, Instrument instrument, const std::vector<int>& pitches, double step,
               double ring = 0.45);
    /// `brightness` runs from a rumble (near 0) to a hiss (1).
    Track& noise(double at, double seconds, double brightness, double volume = 1);

    /// 16-bit WAV data that peaks well below full scale.
    std::string wav() const;

private:
    void add(std::size_t sample, double value);

    std::vector<float> samples_;
    bool loops_ = false;
};

}  // namespace art
