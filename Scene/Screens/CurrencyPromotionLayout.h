#pragma once

namespace Kiv::Application::Popups {
class CurrencyPromotion;
}

namespace Scene {

class UiKit;

/// The gem reward popup: backdrop, rays, a ring, and the gem with its amount.
void BuildCurrencyPromotionLayout(UiKit& kit, Kiv::Application::Popups::CurrencyPromotion& popup);

}  // namespace Scene
