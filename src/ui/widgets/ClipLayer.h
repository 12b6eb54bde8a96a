/// The layer that cuts its children off at its own rectangle, for tickers, reels and the TV.
#pragma once

#include "ui/Style.h"

namespace cardhall {

using ClipLayer = ScissorLayer;

}  // namespace cardhall
