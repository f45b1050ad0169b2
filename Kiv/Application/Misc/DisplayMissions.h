#pragma once

#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Misc {

/// The result screen's mission panel: the mission's number, its goal and its progress bar. A
/// mission tried five times or more gets a skip button (after a rewarded video) 1 s after the
/// panel is built, and the result screen's buttons make room for it.
class DisplayMissions : public Entity {
public:
    struct Buttons {
        /// "finish.missions.OnSkip".
        Kiv::Entities::Button* skip = nullptr;
    };
    struct Texts {
        /// "MISSION ^1/^2": the number and 100.
        Kiv::Entities::Text* title = nullptr;
        Kiv::Entities::Text* description = nullptr;
    };

    Buttons buttons;
    Texts texts;
    /// The node carrying the progress bar.
    Node* progress = nullptr;

    void OnCreate() override;
    void OnDestroy() override;
    /// A rewarded video: watched, the mission is skipped and the panel rebuilt for the next one;
    /// refused, the skip button shakes and everything stays.
    virtual void OnSkip();

private:
    /// Moves the result screen's buttons up (+1) or back down (-1) by 130.
    void MakeRoom(double direction);
    void ShowSkip();
    void Skip();
};

}  // namespace Kiv::Application::Misc
