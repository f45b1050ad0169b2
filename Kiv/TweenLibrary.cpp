/*
 * Holds the one tween engine that Tweener and TweenerStep fetch through Get, so Use must come
 * before any animation.
 */
#include "Kiv/TweenLibrary.h"

#include "Engine/Core/Fatal.h"

namespace Kiv::TweenLibrary {

namespace {
Engine::TweenEngine* installed = nullptr;
}

void Use(Engine::TweenEngine* engine) { installed = engine; }

Engine::TweenEngine& Get() {
    KIV_ASSERT(installed != nullptr, "Kiv::TweenLibrary: no tween engine; call TweenLibrary::Use at start-up");
    return *installed;
}

}  // namespace Kiv::TweenLibrary
