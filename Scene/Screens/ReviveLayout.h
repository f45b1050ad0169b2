#pragma once

namespace Kiv::Application {
class Controller;
}
namespace Kiv::Application::Screens {
class GameRevive;
}

namespace Scene {

class UiKit;

/// The revive offer: the score at the top (where the result screen takes it over), the title,
/// the countdown ring with its glow and the description in the middle, the continue button and
/// the decline button at the bottom.
void BuildReviveLayout(UiKit& kit, Kiv::Application::Screens::GameRevive& screen, Kiv::Application::Controller* controller);

}  // namespace Scene
