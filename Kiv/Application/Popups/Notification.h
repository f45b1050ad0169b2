#pragma once

#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Application::Popups {

/// A banner that slides in from the top edge, holds, and slides out by itself: 0.6 s in, 1 s
/// held, 0.4 s out. Its show completes when the hold ends, its hide when it has gone.
class Notification : public Popup {
public:
    /// Slides in from (0, 100) to (0, -150) and holds; the show completes after 1.6 s.
    double AnimateShow() override;
    /// Replaces any running animation with the slide back to (0, 100).
    double AnimateHide() override;

protected:
    /// A banner hides itself once its show has completed.
    void OnShown() override;
};

}  // namespace Kiv::Application::Popups
