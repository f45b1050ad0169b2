#pragma once

#include "Engine/Core/MathTypes.h"

namespace Engine {
class GameObject;
}
namespace Kiv {
class Node;
}
namespace Kiv::Application {
class Controller;
}

namespace Scene {

class UiKit;

/// The mission panel under `parent`, at `anchor` with its pivot at its bottom edge: number, goal,
/// progress bar with its counter, and the skip button. Returns the panel's node.
Kiv::Node* BuildMissionPanel(UiKit& kit, Engine::GameObject* parent, Kiv::Application::Controller* controller,
                             Engine::Vec2 anchor);

}  // namespace Scene
