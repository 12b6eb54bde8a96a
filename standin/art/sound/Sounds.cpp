/*
 * Composes the game's music, effects and spoken lines from notes and noise. allSounds returns a
 * list that pairs each file name with a function that yields its Track. Music and voices are
 * composed only when that function is called, while effects are built with the list and then
 * copied. writePackage calls these functions from several threads at once, so they must not share
 * anything they change. Tunes and phrases are strings of digits that pentatonic turns into
 * pitches.
 */
#include "art/sound/Sounds.h"

#include <fmt/format.h>

namespace art {
namespace {

using enum Instrument;

/// The pentatonic scale: degree 0 is middle C, 5 the octave above.
int pentatonic(int degree) {
    // Semitones above the octave's first note. Degree 7 is 60 + 12 + 4 = 76. Degrees must not be
    // negative.
    constexpr int kSteps[] = {0, 2, 4, 7, 9};
    return 60 + 12 * (degree / 5) + kSteps[degree % 5];
}

/// `melody` has one scale degree or rest (.) for each half beat, eight to a bar; `roots` has one note a bar.
Track music(std::string_view melody, const std::vector<int>& roots, double halfBeat, Instrument lead) {
    // The melody's length sets the length of the track: 128 half beats of 0.31 make 39.68.
    Track track(melody.size() * halfBeat);
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const double at = i * halfBeat;
        // One root for each eight half beats, starting over when the list runs out, so `roots`
        // must not be empty.
        const int root = roots[i / 8 % roots.size()];
        if (melody[i] != '.') {
            // Whatever isn't a dot is taken for a digit, so the melody can't contain spaces or bar
            // lines.
            const int pitch = pentatonic(melody[i] - '0');
            // The lead plays the note, and a bell repeats the same pitch one and a half half beats
            // later as an echo.
            track.note(at, lead, pitch, 1.3, 0.5).note(at + 1.5 * halfBeat, Bell, pitch, 0.9, 0.08);
        }
        constexpr int kArpeggio[] = {0, 7, 12, 7};
        // Four notes a bar, on the even half beats: root, fifth, octave, fifth. Root 48 gives 48,
        // 55, 60, 55.
        if (i % 2 == 0) track.note(at, Zither, root + kArpeggio[i / 2 % 4], 1, 0.24);
        // Lasts one half beat longer than the bar, so that each pad overlaps the next without a
        // gap.
        if (i % 8 == 0) track.note(at, Pad, root, 9 * halfBeat, 0.22);
        // Falls on half beats 2 and 6 of every bar, between the first and third arpeggio notes.
        if (i % 4 == 2) track.noise(at, 0.05, 0.8, 0.07);
    }
    return track;
}

Track lobbyMusic() {
    return music(
        "2.23543.3.345...4.54323.2......."
        "2.23543.3.345.6.7.65434.5......."
        "7.76567.6.654...5.54323.4...3.2."
        "2.23543.3.345.6.5.43212.0.......",
        {48, 43, 45, 48, 48, 43, 45, 48, 45, 50, 48, 45, 48, 43, 43, 48}, 0.31, Zither);
}

// The melody has 16 bars and there are eight roots, so the bass line is played twice.
Track tableMusic() {
    return music(
        "4..45.4.3...2...1..12.3.2......."
        "4..45.6.7...6.5.6.5.3.5.4......."
        "7..76.5.6...4...5..54.3.2......."
        "1..12.3.4...5.4.3.2.1.3.4.......",
        {45, 48, 50, 45, 45, 48, 43, 45}, 0.27, Wood);
}

Track clinks(int count, double step) {
    Track track;
    for (int i = 0; i < count; ++i)
        track.note(i * step, Bell, 93 + i * 5 % 8, 0.12, 0.5).noise(i * step, 0.02, 0.9, 0.4);
    return track;
}

/// Ticks that each come `slowing` times later than the one before.
Track ticks(int count, double step, double slowing) {
    Track track;
    // `at` advances before `step` grows, so the first gap is exactly `step`. With 36 ticks, 0.05
    // and 1.045, the last gap is about 0.22. Pitches alternate between 81 and 84.
    double at = 0;
    for (int i = 0; i < count; ++i, at += step, step *= slowing)
        track.note(at, Wood, 81 + i % 2 * 3, 0.05, 0.6);
    return track;
}

Track blast(double seconds) {
    return Track().noise(0, seconds, 0.04, 2).note(0, Wood, 45, seconds, 1.2, -14);
}

Track engine(int pitch) {
    return Track()
        .note(0, Pad, pitch, 1.2, 0.9, 12)
        .note(0, Pad, pitch + 0.6, 1.2, 0.7, 12)
        .noise(0, 1.2, 0.03, 0.6);
}

void addEffects(std::vector<Sound>& sounds) {
    // Names are relative to Sound/ and lack the extension; the loop below adds both.
    const std::pair<const char*, Track> effects[] = {
        {"audio/ogg/click", Track().note(0, Wood, 81, 0.08, 0.9, 3)},
        {"audio/ogg/g_addchip", clinks(3, 0.05)},
        {"audio/ogg/g_alarm", Track().run(0, Bell, {88, 88}, 0.16, 0.15)},
        {"audio/ogg/g_cmp_anim", Track().noise(0, 0.5, 0.2).run(0, Wood, {48, 48, 55, 60}, 0.12)},
        {"audio/ogg/g_cmp_fail", Track().run(0, Zither, {67, 64, 62, 57}, 0.15)},
        {"audio/ogg/g_cmp_fire", blast(0.7)},
        {"audio/ogg/g_cmp_light", Track().noise(0, 0.35, 0.7, 0.7).note(0, Zither, 90, 0.3, 0.5, -24)},
        {"audio/ogg/g_cmp_suc", Track().run(0, Bell, {72, 76, 79, 84}, 0.09)},
        {"audio/ogg/g_deal", Track().noise(0, 0.09, 0.6, 0.8)},
        {"audio/ogg/g_flop", Track().noise(0, 0.07, 0.45, 0.7).note(0.03, Wood, 74, 0.06, 0.5)},
        {"audio/ogg/g_giveup", Track().noise(0, 0.2, 0.25, 0.7).note(0, Wood, 60, 0.2, 0.6, -5)},
        {"audio/ogg/g_static_gold", clinks(22, 0.06)},
        {"audio/ogg/g_win", Track().run(0, Zither, {67, 72, 76, 79, 76, 79, 84}, 0.1, 0.8)},
        {"audio/ogg/g_watch", Track().noise(0, 0.14, 0.4, 0.6).note(0.06, Bell, 84, 0.2, 0.4)},
        {"audio/ogg/g_tiren", blast(0.2).note(0.1, Bell, 67, 0.45, 0.6, 17)},
        {"audio/ogg/lottery_run", ticks(36, 0.05, 1.045)},
        {"audio/ogg/face_bomb", blast(0.8)},
        {"audio/ogg/face_cheers", Track().run(0, Bell, {96, 98}, 0.12, 0.6)},
        {"audio/ogg/face_egg", Track().noise(0, 0.16, 0.3).note(0, Wood, 70, 0.14, 0.8, -14)},
        {"audio/ogg/face_flower", Track().run(0, Bell, {79, 81, 84, 88, 91}, 0.06)},
        {"audio/ogg/face_kiss", Track().note(0, Bell, 79, 0.16, 0.8, 14)},
        {"audio/ogg/face_brick", blast(0.18)},
        {"audio/ogg/car_bicycle",
         Track().run(0, Bell, {95, 95, 95}, 0.07).run(0.4, Bell, {95, 95, 95}, 0.07)},
        {"audio/ogg/car_motorcycle", engine(45)},
        {"audio/ogg/car_car", engine(38)},
        {"g_egg", Track().noise(0, 0.1, 0.5).run(0.08, Bell, {79, 84}, 0.08)},
        {"g_get_chip", clinks(8, 0.045)},
        {"g_max_hand", Track().run(0, Zither, {60, 64, 67, 72, 76, 79, 84, 88}, 0.07, 0.9)},
        {"g_recvgift", Track().run(0, Bell, {76, 81, 88}, 0.11, 0.6)},
        {"g_point", Track().note(0, Bell, 88, 0.2, 0.7)},
        {"slot_end", Track().run(0, Bell, {84, 79, 84, 88}, 0.1)},
        {"slot_run_stop", Track().note(0, Wood, 55, 0.15).noise(0, 0.05, 0.4)},
        {"slot_run", ticks(1, 0, 1)},
        {"slot_start", Track().run(0, Wood, {60, 64, 67, 72, 76}, 0.05, 0.2)},
    };
    for (const auto& effect : effects) {
        // The lambda owns a copy of the track, because `effects` is gone by the time the sound is
        // written.
        sounds.push_back(
            {fmt::format("Sound/{}.ogg", effect.first), [track = effect.second] { return track; }});
    }
}

/// Each spoken line is a short phrase of its own, an octave higher for women.
void addVoices(std::vector<Sound>& sounds) {
    std::vector<std::pair<std::string, std::string>> phrases = {
        {"add", "35"},
        {"cmp", "414"},
        {"follow1", "23"},
        {"follow2", "33"},
        {"follow3", "123"},
        {"giveup", "31"},
        {"ready", "035"},
        {"watch", "42"},
        {"allin", "02357"},
        {"qiang", "46"},
        {"buqiang", "20"},
        {"getout", "530"},
        {"getout2", "420"},
        {"flower", "345"},
        {"cheers", "55"},
        {"kiss", "57"},
        {"bomb", "500"},
        {"egg", "52"},
        {"brick", "40"},
        {"bo_yi_bo", "323"},
        {"ya_zhu_ya_zhu", "4343"},
        {"mai_ding_li_shou", "5432"},
    };
    for (int hand = 0; hand <= 13; ++hand) {
        // Both numbers stay single digits, since the phrase is read one character at a time.
        // Together they differ for every hand: 0 gives "01", 7 gives "24" and 13 gives "27".
        phrases.emplace_back(fmt::format("niu{:02}", hand), fmt::format("{}{}", hand % 2 * 2, 1 + hand / 2));
    }
    for (const auto& [stem, degrees] : phrases) {
        // Each phrase yields two files. "add" with "35" becomes 67, 72 under the first prefix and
        // 79, 84 under the second.
        for (const auto& [prefix, shift] : {std::pair{"gg_ogg/m", 0}, std::pair{"mm_ogg/f", 12}}) {
            std::vector<int> pitches;
            for (char degree : degrees) pitches.push_back(pentatonic(degree - '0') + shift);
            // `pitches` is captured by value because it ends with this turn of the loop, long
            // before the track is composed.
            sounds.push_back({fmt::format("Sound/player/{}_{}.ogg", prefix, stem),
                              [pitches] { return Track().run(0, Wood, pitches, 0.11, 0.3); }});
        }
    }
}

}  // namespace

std::vector<Sound> allSounds() {
    std::vector<Sound> sounds = {{"Sound/bg.mp3", lobbyMusic}, {"Sound/bg1.mp3", tableMusic}};
    addEffects(sounds);
    addVoices(sounds);
    return sounds;
}

}  // namespace art
