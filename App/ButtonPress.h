#pragma once

namespace Kiv::Entities {
class Button;
}

namespace App {

/// Presses `button` with the entries the UI input layer delivers for a finger tap (enter, down,
/// up, click, exit). The button itself decides whether it answers.
void PressButton(Kiv::Entities::Button& button);
/// Shown and taking taps (false for null).
bool Pressable(const Kiv::Entities::Button* button);

}  // namespace App
