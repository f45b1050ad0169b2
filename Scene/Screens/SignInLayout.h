#pragma once

namespace Kiv::Application::Screens {
class SignIn;
}

namespace Scene {

class UiKit;

/// The sign-in calendar: a dimmed cover, the panel with its title, the seven day tiles
/// ("promotion.day.1" to "promotion.day.7") and the countdown, and below it the double and close
/// buttons.
void BuildSignInLayout(UiKit& kit, Kiv::Application::Screens::SignIn& calendar);

}  // namespace Scene
