/// What nearly every screen needs of the engine. Lists, sliders and text boxes are in engine/widgets/.
#pragma once

#include "engine/base/Log.h"
#include "engine/draw/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"
