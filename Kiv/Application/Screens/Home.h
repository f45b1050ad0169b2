#pragma once

#include "Engine/Core/MathTypes.h"
#include "Kiv/Application/Screens/Screen.h"
#include "Kiv/Application/State.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Screens {

/// The home screen of MENU: picks NORMAL or ENDLESS, starts a run, opens the store or the
/// settings, rates the game. It flies its title and bottom bar in and out itself; parts the
/// scene leaves unset are skipped.
class Home : public Screen {
public:
    /// The bottom bar's buttons, grown in one after another.
    struct Buttons {
        Kiv::Entities::Button* btnShop = nullptr;
        Kiv::Entities::Button* btnFacebook = nullptr;
        Kiv::Entities::Button* btnPraise = nullptr;
        Kiv::Entities::Button* btnSound = nullptr;
    };

    Buttons buttons;
    /// The title and its shadow.
    Node* title = nullptr;
    Node* nameShade = nullptr;
    /// The best-score panel: it leaves with every hide and comes back with every show.
    Node* score = nullptr;
    /// The gem panel (not animated here).
    Node* currency = nullptr;
    /// The bottom bar.
    Node* buttom = nullptr;
    /// The underline under the selected game type, and the two labels.
    Node* normalLine = nullptr;
    Node* endlessLine = nullptr;
    Kiv::Entities::Text* txtNormal = nullptr;
    Kiv::Entities::Text* txtEndless = nullptr;
    /// Label colours of the selected and the other game type.
    Engine::Rgba selColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Rgba unSelColor{1.0f, 1.0f, 1.0f, 0.5f};
    /// The steering hint.
    Node* tutorial = nullptr;

    /// Shown at once; the elements then fly in.
    double AnimateShow() override;
    /// Flies the elements out; hidden after 0.5 s.
    double AnimateHide() override;

    /// The start button ("menu.OnStart"): hides, then GAME.
    virtual void OnStartGame();
    /// The advertising manager's rate page.
    virtual void OnRate();
    /// Hides, then STORE.
    virtual void OnStore();
    /// Hides, then MORE (the settings).
    virtual void OnMore();
    /// Hooks of the advertising manager that do nothing.
    virtual void OnFacebook();
    /// NORMAL / ENDLESS: stored through the controller; the labels follow.
    virtual void OnPlay();
    virtual void OnEndless();
    virtual void OnTwitter();
    virtual void OnInstagram();

    /// The underline and the label colours of the game type in the counter.
    void UpdateGameType();

protected:
    /// Fades the menu music in on the next frame, when coming from launch, a run or the daily
    /// reward (not back from the store or the settings).
    void OnShown() override;

private:
    void HideThen(State next);
    Engine::Vec3 scoreRest{0.0f};
    bool scoreRestKnown = false;
};

}  // namespace Kiv::Application::Screens
