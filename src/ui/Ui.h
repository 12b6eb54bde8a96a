/// What nearly every screen needs, in one include.
#pragma once

#include <fmt/format.h>

#include "core/GameModel.h"
#include "core/Routes.h"
#include "core/Sound.h"
#include "core/Utils.h"
#include "core/VisibleRect.h"
#include "net/ScreenUtils.h"
#include "ui/Style.h"
#include "ui/effects/GameToast.h"
#include "ui/shapes/Popup.h"
#include "ui/shapes/Request.h"
#include "ui/widgets/KXButton.h"
