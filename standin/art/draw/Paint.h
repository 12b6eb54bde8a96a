/// Colours, gradients and the game's palette.
#pragma once

#include <initializer_list>
#include <vector>

namespace art {

struct Color {
    constexpr Color alpha(double opacity) const { return {r, g, b, opacity}; }
    constexpr Color mixed(Color to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    double r, g, b, a;
};

constexpr Color rgb(unsigned hex, double alpha = 1) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, alpha};
}

constexpr Color kWhite = rgb(0xffffff);
constexpr Color kBlack = rgb(0x000000);
constexpr Color kClear = rgb(0x000000, 0);

/// One colour, or evenly spaced colours across the bounds of the shape that is painted.
struct Paint {
    enum class Run { Down, Across, Outwards };
    Paint(Color color) : colors{color} {}
    Paint(Run direction, std::initializer_list<Color> stops) : run(direction), colors(stops) {}
    Run run = Run::Down;
    std::vector<Color> colors;
};

inline Paint vertical(std::initializer_list<Color> colors) {
    return {Paint::Run::Down, colors};
}
inline Paint horizontal(std::initializer_list<Color> colors) {
    return {Paint::Run::Across, colors};
}
inline Paint radial(std::initializer_list<Color> colors) {
    return {Paint::Run::Outwards, colors};
}

/// A material: its colour in the light, plain and in the shade.
struct Tone {
    Paint shaded() const { return vertical({light, base, dark}); }
    Color light, base, dark;
};

constexpr Tone kRed{rgb(0xff6a55), rgb(0xd3221f), rgb(0x7d0a10)};
constexpr Tone kWine{rgb(0x8c1f26), rgb(0x5a1019), rgb(0x2a060c)};
constexpr Tone kGold{rgb(0xfff2b0), rgb(0xf2b934), rgb(0x9c5c0c)};
constexpr Tone kOrange{rgb(0xffcb55), rgb(0xf58613), rgb(0xa03f05)};
constexpr Tone kGreen{rgb(0x8fe265), rgb(0x2da339), rgb(0x0d5723)};
constexpr Tone kFelt{rgb(0x24a066), rgb(0x12733f), rgb(0x06361f)};
constexpr Tone kTeal{rgb(0x6fe6d6), rgb(0x139c9a), rgb(0x07494f)};
constexpr Tone kBlue{rgb(0x72c8ff), rgb(0x2277d8), rgb(0x10357c)};
constexpr Tone kPurple{rgb(0xd093ff), rgb(0x8a3ad0), rgb(0x401573)};
constexpr Tone kPink{rgb(0xffa6c6), rgb(0xea4586), rgb(0x8c1348)};
constexpr Tone kBrown{rgb(0xb9793f), rgb(0x75401b), rgb(0x381a09)};
constexpr Tone kCream{rgb(0xfffaea), rgb(0xf8e6bd), rgb(0xd9b678)};
constexpr Tone kSilver{rgb(0xffffff), rgb(0xbfc7d4), rgb(0x5f697c)};
constexpr Tone kSlate{rgb(0x666c7c), rgb(0x30333f), rgb(0x111218)};

/// The polished gold of rims and ornaments.
inline Paint gilt() {
    return vertical({rgb(0xfff6c8), rgb(0xf3c650), rgb(0xc98a22), rgb(0xf0c658), rgb(0xa96a14)});
}

/// How letters are coloured: a gradient, with an outline unless that is clear.
struct Ink {
    Color top, bottom, outline = kClear;
    bool serif = false;
};

constexpr Ink kWhiteInk{kWhite, rgb(0xfff0d0), rgb(0x3a0c08)};
constexpr Ink kGoldInk{rgb(0xfffbd8), rgb(0xffbe2e), rgb(0x4a1404)};
constexpr Ink kTitleInk{rgb(0xfffbd8), rgb(0xffbe2e), rgb(0x4a1404), true};
constexpr Ink kBrownInk{rgb(0x633c27), rgb(0x633c27)};

constexpr Ink flatInk(Color color, bool serif = false) {
    return {color, color, kClear, serif};
}

/// What reads well on a material.
constexpr Ink inkOn(Tone tone) {
    const bool pale = tone.base.r + 2 * tone.base.g > 2.2;
    return pale ? flatInk(rgb(0x6b2406)) : Ink{kWhite, rgb(0xfff3d6), tone.dark.mixed(kBlack, 0.25)};
}

}  // namespace art
