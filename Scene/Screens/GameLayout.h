#pragma once

namespace Kiv::Application::Screens {
class Game;
}

namespace Kiv::Entities {
class Text;
}

namespace Scene {

class UiKit;

/// The in-game display: score at the top, the level label and progress bar above it, the
/// pause button top right ("game.OnPause"), the flying-time read-out (hidden until a flight).
void BuildGameLayout(UiKit& kit, Kiv::Application::Screens::Game& game);

/// Places the counter's gem count (with a gem icon, top left) and its flying-bonus pop-up on
/// the in-game display.
void PlaceCounterTexts(UiKit& kit, Kiv::Entities::Text* currency, Kiv::Entities::Text* flyingBonus);

}  // namespace Scene
