#pragma once

#include "Engine/Tween/Tween.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Scale {

/// The local scale to the target.
Engine::Tween Scale(Tweener* node, double time, double x, double y, double z);
Engine::Tween Scale(Tweener* node, double time, double scale);
/// Changes the local scale by the amounts; relative changes running at once add up.
Engine::Tween ScaleBy(Tweener* node, double time, double x, double y, double z);
Engine::Tween ScaleBy(Tweener* node, double time, double scale);

}  // namespace Kiv::Tweener_Scale
