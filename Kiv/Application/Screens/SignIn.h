#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The seven-day sign-in calendar.
class SignIn : public Screen {
public:
    /// A reward is due: more than 24 hours since "promotion.time".
    virtual bool State() const;
};

}  // namespace Kiv::Application::Screens
