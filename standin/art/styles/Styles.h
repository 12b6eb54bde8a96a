/// The looks that a row can choose from. Each fits itself to the row's size and shows its caption and
/// pictogram.
#pragma once

#include "art/draw/Canvas.h"
#include "art/draw/Pictograms.h"

namespace art {

// Surfaces

/// A dark lacquered pop-up or screen in a gold frame, with a title band `header` pixels high.
Style panel(int header = 0, Tone tone = kWine);
/// A parchment panel in a gold frame, for brown text.
Style lightPanel();
/// A dark sunken area inside a panel.
Style well();
/// A light list row, for brown text.
Style listRow(Tone tone = kCream);
/// A light sunken field; stretches as a nine-slice.
Style inputBox();
/// A dark translucent pill behind a name or an amount, with the pictogram at its left end.
Style plate(double opacity = 0.55);
/// A lacquered strip from edge to edge with gold borders: a header or a footer.
Style bar(Tone tone = kWine);
/// A dark band that fades out at both ends, behind a hint.
Style banner(Tone tone = kWine);
/// A gold rule that fades out at both ends, along the longer side.
Style divider();
enum class Tail { None, Left, Right, Down };
/// A speech bubble; with a tail at the side or none it stretches as a nine-slice.
Style bubble(Tone tone = kCream, Tail tail = Tail::None);
/// The caption as wrapped Pango markup, on nothing; put it `over` a well for a page of rules.
Style prose(double fontSize = 24, Color color = kCream.light, double margin = 24);
/// A betting area on the felt, with the caption and the pictogram printed in it.
Style felt(Tone tone = kFelt);
/// What a full-screen picture covers: the screen of every window from 5:4 (1280 x 1024) to 21:9 (1707 x 720
/// for 2560 x 1080, 1720 x 720 for 3440 x 1440), at its own size. A bar from edge to edge is as wide.
inline constexpr Size kFullScreen{1720, 1024};
/// A full-screen backdrop; make it `kFullScreen`.
Style background(Tone tone = kRed);
/// The track of a bar or slider, and its filling.
Style track();
Style trackFill(Tone tone = kOrange);
/// Nothing at all: a touch area.
Style seeThrough();

// Controls: these give states 01 (normal), 02 (pressed, or current for a tab) and 03 (disabled; not tabs)

Style button(Tone tone = kOrange);
/// A gold-rimmed disc showing the pictogram, with the caption, if any, across its foot.
Style roundButton(Tone tone = kRed);
/// A free-standing pictogram with the caption, if any, under it.
Style iconButton();
Style tab();
/// Gives any style the three states of a button.
Style pressable(Style style);

// Lettering and emblems

/// The caption in gold, between flourishes where there is room.
Style title();
/// The caption alone.
Style label(Ink ink = kGoldInk);
/// The caption on a ribbon with folded ends.
Style ribbon(Tone tone = kRed);
/// A small glossy pill or dot.
Style badge(Tone tone = kRed);
/// The caption as a tilted rubber stamp.
Style stamp(Tone tone = kRed);
/// The pictogram with a soft shadow, and the caption, if any, under it.
Style icon();
/// A gold-rimmed disc: a round button without states.
Style medal(Tone tone = kRed);
/// A framed card with rays behind a large pictogram and the caption on a band: a venue or a prize.
Style poster(Tone tone = kRed);
/// The same around any style in place of the pictogram, such as `cardFan()`.
Style poster(Tone tone, Style emblem);
/// A row of equal cells, one for each character of the (ASCII) caption, for character-map labels.
Style digits(Ink ink = kGoldInk);

// Light

/// A hollow gold frame.
Style frame(double radius = 14, double thickness = 4);
/// A hollow shining frame that marks a selection.
Style glowFrame(Color color = kGold.light, double radius = 16);
/// A round soft light.
Style glow(Color color = kGold.light);
Style rays(Color color = kGold.light);
/// An animation: the pictogram swells amid sparks and fades. Use with frames().
Style burst(Color color = kOrange.light);
/// An animation: the style rocks and twinkles, in a loop. Use with frames().
Style wobble(Style style);

// Things on the table

/// A casino chip with the caption as its value.
Style chip(Tone tone);
/// A die showing the pictogram, or without one as many pips as the picture's number.
Style die();
/// The card of a card code; 0 is the back.
Style playingCard(int code);
/// Three cards in a fan.
Style cardFan(int left = 0x01, int middle = 0x21, int right = 0x31);

// Combinations

/// `top` drawn on `bottom`. The caption and the pictogram go to `top`; the numbers are those of `bottom`.
Style over(Style top, Style bottom);

// Pieces for styles of your own

/// A gold-rimmed, glossy slab.
void drawSlab(Canvas& canvas, Box box, double radius, Tone tone);
/// The row's pictogram and caption side by side, centred in the box and as high as it.
void drawContent(Canvas& canvas, Box box, const Ink& ink);
/// A pattern of overlapping waves over the box; clip it as needed.
void drawWaves(Canvas& canvas, Box box, double radius, Color color);

}  // namespace art
