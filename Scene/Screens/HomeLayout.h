#pragma once

namespace Kiv::Application::Screens {
class Home;
}

namespace Scene {

class UiKit;

/// The home screen: title, best score, gems, the start button with the steering hint, the
/// NORMAL / ENDLESS choice and the bottom bar (store, leaderboard, rate, settings). Registers
/// its buttons as "menu.On...".
void BuildHomeLayout(UiKit& kit, Kiv::Application::Screens::Home& home);

}  // namespace Scene
