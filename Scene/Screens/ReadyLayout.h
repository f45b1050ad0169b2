#pragma once

namespace Kiv::Application::Screens {
class GameReady;
}

namespace Scene {

class UiKit;

/// The ready screen's hint: a hand between two arrows, "DRAG TO STEER" and "TAP TO PLAY".
void BuildReadyLayout(UiKit& kit, Kiv::Application::Screens::GameReady& ready);

}  // namespace Scene
