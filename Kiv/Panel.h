#pragma once

#include "Engine/Core/Function.h"
#include "Kiv/Node.h"

namespace Kiv {

/// The show/hide protocol shared by screens and popups. A panel counts as shown exactly while
/// its node is created. A derived class may take over the animation: a CustomShow that
/// returns true must itself Create(true) the node and call OnShow() once; a CustomHide that
/// returns true runs its animation and at its end calls OnHide() and then Destroy(true).
class Panel : public Node {
public:
    /// Runs once when the panel has been shown / hidden; at most one of each is held.
    Engine::Action showAction;
    Engine::Action hideAction;

    void Show(Engine::Action action = {});
    void Hide(Engine::Action action = {});
    /// Hide when shown, else Show.
    void Toggle(Engine::Action action = {});
    bool IsShown() const { return states.create; }

    /// True when the derived class handles the show / hide animation itself.
    virtual bool CustomShow() { return false; }
    virtual bool CustomHide() { return false; }

    /// Show / hide completed: runs the stored action once, then OnShown / OnHidden.
    void OnShow();
    void OnHide();

protected:
    /// `runsActionWhenUnchanged`: a Show on a shown panel (or a Hide on a hidden one) still runs
    /// its action at once (screens) instead of dropping it (popups).
    explicit Panel(bool runsActionWhenUnchanged) : runsActionWhenUnchanged(runsActionWhenUnchanged) {}

    /// What a derived panel adds when it has been shown / hidden, after the stored action.
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    bool runsActionWhenUnchanged;
};

}  // namespace Kiv
