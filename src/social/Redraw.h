/// Redrawing a list inside a pop-up when a server has news.
#pragma once

#include <functional>

#include "ui/Style.h"

namespace cardhall {

/// Calls `redraw` at once or, while another pop-up lies over the owner's, when that has gone: new rows are
/// the first to hear a touch, and would take those meant for the pop-up on top.
void redrawWhenUncovered(Node& owner, std::function<void()> redraw);

}  // namespace cardhall
