#pragma once

namespace Kiv::Application::Popups {
class UnlockIndex;
class UnlockNewBall;
class UnlockRandom;
}  // namespace Kiv::Application::Popups

namespace Scene {

class UiKit;

/// The unlock popups: a full-screen backdrop, turning rays, the skin's 3D preview (a ball, and
/// for the index and random popups a plate too), its title, and the buttons rising from below.
void BuildUnlockLayouts(UiKit& kit, Kiv::Application::Popups::UnlockIndex& index,
                        Kiv::Application::Popups::UnlockRandom& random, Kiv::Application::Popups::UnlockNewBall& newBall);

}  // namespace Scene
