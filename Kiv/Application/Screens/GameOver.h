#pragma once

#include <cstdint>

#include "Kiv/Application/Screens/Screen.h"
#include "Kiv/Application/State.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Screens {

/// The result screen of FINISH: the run's score, the best score and the mission panel, the
/// fixed buttons (restart or next level, store, home, the present) and one offer chosen anew at
/// each show. Parts the scene leaves unset are skipped.
class GameOver : public Screen {
public:
    /// The changing offer in the middle of the screen.
    enum class Offer : int32_t { VIDEO = 0, UNLOCK1 = 1, UNLOCK2 = 2, WHEEL = 3, RATE = 4 };

    struct Buttons {
        Kiv::Entities::Button* restart = nullptr;
        Kiv::Entities::Button* store = nullptr;
        /// Home.
        Kiv::Entities::Button* more = nullptr;
        Kiv::Entities::Button* rate = nullptr;
        /// 50 gems for a rewarded video.
        Kiv::Entities::Button* video = nullptr;
        Kiv::Entities::Button* share = nullptr;
        /// The timed present, wired by the present's own scene part; may stay unset.
        Kiv::Entities::Button* present = nullptr;
        Kiv::Entities::Button* share1 = nullptr;
        /// A random ball / plate skin for gems.
        Kiv::Entities::Button* unlock1 = nullptr;
        Kiv::Entities::Button* unlock2 = nullptr;
        Kiv::Entities::Button* wheel = nullptr;
    };
    struct Texts {
        /// The run's score, "^1".
        Kiv::Entities::Text* score = nullptr;
        /// The restart button's label: RESTART or NEXT.
        Kiv::Entities::Text* btnRestart = nullptr;
    };

    Buttons buttons;
    Texts texts;
    /// The best-score panel and the mission panel.
    Node* score = nullptr;
    Node* missions = nullptr;
    /// The video offer is due once this many result screens after a run went by without it.
    int32_t counterVideoButton = 3;
    /// Result screens reached after a run since the video offer was last chosen (not stored).
    int32_t counterVideoButtonElapsed = 0;
    /// The offer chosen at the last show.
    Offer offer = Offer::RATE;

    /// Shown at once; the parts fly in, the offer is chosen.
    double AnimateShow() override;
    /// The parts fly out; hidden after 0.3 s.
    double AnimateHide() override;

    /// Hides, then through the white flash into a new run (GAME).
    virtual void OnRestart();
    /// The advertising manager's rate page.
    virtual void OnRate();
    /// Hides, then STORE.
    virtual void OnStore();
    /// Hides, then through the white flash home (MENU).
    virtual void OnMore();
    /// A random ball / plate skin, paid with its own price in gems.
    virtual void OnUnlock1();
    virtual void OnUnlock2();
    /// A rewarded video: watched, 50 gems and the rate button takes the offer's place; refused,
    /// the button shakes.
    virtual void OnVideo();
    /// Sharing is not available here: the share button shakes.
    virtual void OnShare();
    virtual void OnSmallShare();
    /// WHEEL at once, over this screen.
    virtual void OnWheel();
    virtual void OnFacebook();
    virtual void OnTwitter();
    virtual void OnInstagram();
    /// After a skin was unlocked from here: the unlock buttons give way to the rate button.
    virtual void OnUpdateData();

    /// The offer by the rule: the video when due, else a random skin the gems pay for (each a
    /// 50/50 draw first), else the wheel when it can be spun, else rating.
    Offer ChooseOffer();
    /// The button of an offer.
    Kiv::Entities::Button* OfferButton(Offer kind) const;

protected:
    /// After a run, the menu music fades in on the next frame.
    void OnShown() override;
    /// Takes the panels and buttons away.
    void OnHidden() override;

private:
    void HideThen(State target, bool flash);
    /// The white flash between this screen and the next state: the ball goes, the run's clock
    /// stops, and `target` is entered with FINISH as the previous state.
    void Flash(State target);
    /// The rate button rises into the place of `leaving`.
    void ReplaceByRate(Kiv::Entities::Button* leaving);
};

}  // namespace Kiv::Application::Screens
