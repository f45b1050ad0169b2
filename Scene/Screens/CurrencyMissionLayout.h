#pragma once

namespace Kiv::Application::Popups {
class CurrencyMission;
}

namespace Scene {

class UiKit;

/// The mission reward popup: a full-screen backdrop the gem sprites burst over, two ornaments
/// behind the reward ("+N" beside a gem), the "MISSION COMPLETE" title and the claim button.
void BuildCurrencyMissionLayout(UiKit& kit, Kiv::Application::Popups::CurrencyMission& popup);

}  // namespace Scene
