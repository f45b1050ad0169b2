#pragma once

namespace Engine {
class GameObject;
}
namespace Kiv::Application {
class Controller;
}
namespace Kiv::Application::Misc {
class DisplayScore;
}
namespace Kiv::Entities {
class Text;
}

namespace Scene {

class UiKit;

/// The run's score and the best-score panel the revive and result screens share, both created
/// by their screen; over a dim cover that keeps white text readable on every scheme.
struct ScoreHeader {
    Kiv::Entities::Text* score = nullptr;
    Kiv::Application::Misc::DisplayScore* best = nullptr;
};
ScoreHeader BuildScoreHeader(UiKit& kit, Engine::GameObject* root, Kiv::Application::Controller* controller);

}  // namespace Scene
