/// Small pictures by name. An emoji stands for itself and other text is set in gold; these are drawn:
/// coin, coins, ingot, purse, diamond, voucher, spade, heart, club, lozenge, star, sparkle,
/// close, back, plus, minus, left, right, up, down, check, menu, refresh.
#pragma once

#include <string>

#include "art/draw/Canvas.h"

namespace art {

/// Throws for a lower-case word that names no pictogram.
void drawPictogram(Canvas& canvas, const std::string& name, Box square);

/// A cash coin; `turn` is its apparent width, from 1 (face on) to 0 (edge on).
void drawCoin(Canvas& canvas, Box square, double turn = 1);

}  // namespace art
