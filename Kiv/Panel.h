#pragma once

#include "Engine/Core/Function.h"
#include "Kiv/Node.h"

namespace Kiv {

/// The show/hide protocol shared by screens and popups. A panel counts as shown exactly while
/// its node is created. The order is fixed here: Show creates the node, lets the derived class
/// start its entrance (AnimateShow), then reports the show (the stored action, then OnShown);
/// Hide lets the derived class start its exit (AnimateHide), and when that has played the node
/// is destroyed and the hide reported (the stored action, then OnHidden). A Show during the exit
/// cuts it short (the node is destroyed and OnHidden runs, the hide action never does) and
/// shows the panel afresh.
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

protected:
    /// `runsActionWhenUnchanged`: a Show on a shown panel (or a Hide on a hidden one) still runs
    /// its action at once (screens) instead of dropping it (popups).
    explicit Panel(bool runsActionWhenUnchanged) : runsActionWhenUnchanged(runsActionWhenUnchanged) {}

    /// Runs right after Show made the node live: starts the entrance animation. Returns the
    /// seconds after which the show is reported (0: at once, while the parts still fly in).
    virtual double AnimateShow() { return 0.0; }
    /// Runs when Hide finds the panel shown (again on a second Hide during the exit): starts the
    /// exit animation and returns its length in seconds (0: the panel hides at once).
    virtual double AnimateHide() { return 0.0; }

    /// What a derived panel adds when it has been shown / hidden, after the stored action.
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    void ReportShow();
    void ReportHide();

    bool runsActionWhenUnchanged;
    /// Between a Hide whose exit takes time and the end of that exit.
    bool hiding = false;
};

}  // namespace Kiv
