#include "Kiv/Panel.h"

#include <utility>

#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"

namespace Kiv {

namespace {
constexpr const char* kShowReport = "panel.show";
constexpr const char* kHideReport = "panel.hide";
}  // namespace

void Panel::Show(Engine::Action action) {
    if (IsShown() && !hiding) {
        if (runsActionWhenUnchanged) action();
        return;
    }
    if (hiding) {
        // A show during the exit wins: the exit is cut short (its callback, which belonged to
        // the transition now superseded, never runs) and the panel enters afresh. Otherwise it
        // would vanish under the state that asked for it.
        StopTween(kHideReport);
        hiding = false;
        hideAction = nullptr;
        Destroy(true);
        OnHidden();
    }
    showAction = std::move(action);
    Create(true);
    const double report = AnimateShow();
    if (report <= 0.0) {
        ReportShow();
        return;
    }
    Sequence({Tweener_Delay::Delay(this, report), Tweener_Misc::Finish(this, [this] { ReportShow(); }),
              Tweener_Misc::Name(this, kShowReport)});
}

void Panel::Hide(Engine::Action action) {
    if (!IsShown()) {
        if (runsActionWhenUnchanged) action();
        return;
    }
    hideAction = std::move(action);
    // A second Hide during the exit starts it over: the first one's end never comes.
    StopTween(kHideReport);
    const double exit = AnimateHide();
    if (exit <= 0.0) {
        ReportHide();
        return;
    }
    hiding = true;
    Sequence({Tweener_Delay::Delay(this, exit), Tweener_Misc::Finish(this, [this] { ReportHide(); }),
              Tweener_Misc::Name(this, kHideReport)});
}

void Panel::Toggle(Engine::Action action) {
    if (IsShown())
        Hide(std::move(action));
    else
        Show(std::move(action));
}

void Panel::ReportShow() {
    // Cleared before it runs, so an action that shows or hides again stores its own callback.
    Engine::Action action = std::move(showAction);
    showAction = nullptr;
    action();
    OnShown();
}

void Panel::ReportHide() {
    // Gone before the action runs, so an action that shows this same panel again finds it
    // hidden and shows it anew instead of having it destroyed right after.
    hiding = false;
    Destroy(true);
    Engine::Action action = std::move(hideAction);
    hideAction = nullptr;
    action();
    OnHidden();
}

}  // namespace Kiv
