#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The in-game screen: score, level, progress and the flying-time read-out.
class Game : public Screen {
public:
    /// The run was lost / won; the screen settles its read-outs.
    virtual void OnLose() {}
    virtual void OnWin() {}
    /// A trampoline flight starts / ends.
    virtual void OnTimeStart() {}
    virtual void OnTimeFinish() {}
    /// The counter's numbers changed.
    virtual void UpdateData() {}
};

}  // namespace Kiv::Application::Screens
