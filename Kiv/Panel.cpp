#include "Kiv/Panel.h"

#include <utility>

namespace Kiv {

void Panel::Show(Engine::Action action) {
    if (IsShown()) {
        if (runsActionWhenUnchanged) action();
        return;
    }
    showAction = std::move(action);
    if (CustomShow()) return;
    Create(true);
    OnShow();
}

void Panel::Hide(Engine::Action action) {
    if (!IsShown()) {
        if (runsActionWhenUnchanged) action();
        return;
    }
    hideAction = std::move(action);
    if (CustomHide()) return;
    Destroy(true);
    OnHide();
}

void Panel::Toggle(Engine::Action action) {
    if (IsShown())
        Hide(std::move(action));
    else
        Show(std::move(action));
}

void Panel::OnShow() {
    // Cleared before it runs, so an action that shows or hides again stores its own callback.
    Engine::Action action = std::move(showAction);
    showAction = nullptr;
    action();
    OnShown();
}

void Panel::OnHide() {
    Engine::Action action = std::move(hideAction);
    hideAction = nullptr;
    action();
    OnHidden();
}

}  // namespace Kiv
