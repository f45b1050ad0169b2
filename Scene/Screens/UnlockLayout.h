#pragma once

namespace Kiv::Application::Popups {
class UnlockIndex;
class UnlockNewBall;
class UnlockRandom;
}  // namespace Kiv::Application::Popups

namespace Scene {

class UiKit;

/// The unlock popups' panel: a dimmed cover, the title and the button that closes the popup
/// (which continues the game-end flow).
void BuildUnlockLayouts(UiKit& kit, Kiv::Application::Popups::UnlockIndex& index,
                        Kiv::Application::Popups::UnlockRandom& random, Kiv::Application::Popups::UnlockNewBall& newBall);

}  // namespace Scene
