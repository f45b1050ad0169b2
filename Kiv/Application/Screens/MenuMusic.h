#pragma once

namespace Kiv::Application::Screens {

class Screen;

/// From the next frame on, the menu music fades in from silence over 1 s, starting it.
void FadeMenuMusicIn(Screen& screen);

}  // namespace Kiv::Application::Screens
