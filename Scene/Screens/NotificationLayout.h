#pragma once

namespace Kiv::Application::Popups {
class Notification;
}

namespace Scene {

class UiKit;

/// A banner's content: a dark rounded strip with an icon and the translated `key`, hung from
/// the canvas's top edge so it is out of sight at the banner's waiting place and sits over the
/// level bar, clear of the score and the pause button, when it has slid in.
void BuildNotificationLayout(UiKit& kit, Kiv::Application::Popups::Notification& banner, const char* key,
                             const char* icon);

}  // namespace Scene
