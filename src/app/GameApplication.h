/// The life cycle of the game, which a host calls on the main thread.
#pragma once

#include "core/Core.h"
#include "engine/base/Geometry.h"

namespace cardhall::GameApplication {

/// The smallest area that has the window's shape and holds the 1280 x 720 layout.
Size designSizeFor(Size windowPixels);

/// Sets the game up and starts the automatic login. The host must be installed and config() filled.
void applicationDidFinishLaunching(Size windowPixels);

void applicationDidEnterBackground();
/// The longer the absence, the more is fetched anew; after five minutes the player logs in again.
void applicationWillEnterForeground();

}  // namespace cardhall::GameApplication
