#include "app/FillRoutes.h"

#include "core/Routes.h"
#include "engine/scene/Director.h"

namespace cardhall {

void fillRoutes() {}

}  // namespace cardhall
