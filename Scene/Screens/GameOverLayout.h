#pragma once

namespace Kiv::Application {
class Controller;
}
namespace Kiv::Application::Screens {
class GameOver;
}

namespace Scene {

class UiKit;

/// The result screen: the score and the best score at the top, the mission panel at the
/// bottom, the restart button, the offer slot and the store and home buttons between them, and
/// the "Present" slot beside the restart button where the timed present hangs.
void BuildGameOverLayout(UiKit& kit, Kiv::Application::Screens::GameOver& screen, Kiv::Application::Controller* controller);

}  // namespace Scene
