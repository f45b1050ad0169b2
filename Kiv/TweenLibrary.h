#pragma once

namespace Engine {
class TweenEngine;
}

namespace Kiv::TweenLibrary {

/// Installs the tween engine every node's sequences come from (the App's, or a test's).
void Use(Engine::TweenEngine* engine);
/// The installed engine; none installed is a programming error.
Engine::TweenEngine& Get();

}  // namespace Kiv::TweenLibrary
