#pragma once

namespace Kiv::Application::Screens {
class SettingUI;
}

namespace Scene {

class UiKit;

/// The stored keys of the three social buttons' one-time rewards.
inline constexpr const char* kFacebookRewardKey = "social.facebook.rewarded";
inline constexpr const char* kTwitterRewardKey = "social.twitter.rewarded";
inline constexpr const char* kInstagramRewardKey = "social.instagram.rewarded";

/// The settings page: header, the three switch rows, the social buttons with their reward
/// badges, the service and advert buttons and the cross-promotion tile.
void BuildSettingLayout(UiKit& kit, Kiv::Application::Screens::SettingUI& more);

}  // namespace Scene
