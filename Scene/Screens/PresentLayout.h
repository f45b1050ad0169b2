#pragma once

namespace Engine {
class GameObject;
}

namespace Kiv::Application::Popups {
class CurrencyPresent;
}

namespace Kiv::Application::Misc {
class PresentButton;
}

namespace Scene {

class UiKit;

/// The timed present ("finish.present") on the game-over screen: the present, its countdown
/// and its ready label.
Kiv::Application::Misc::PresentButton* BuildPresentButton(UiKit& kit, Engine::GameObject* screen);
/// The present's popup: backdrop, glow, ring, the 50 gems, the video button
/// ("currency.present.OnAction") and the close button ("currency.present.OnClose").
void BuildCurrencyPresentLayout(UiKit& kit, Kiv::Application::Popups::CurrencyPresent& popup);

}  // namespace Scene
