/// Points each of the routes at its screen.
#pragma once

namespace cardhall {

void fillRoutes();

}  // namespace cardhall
