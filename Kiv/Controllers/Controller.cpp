/*
 * Answers screen and pointer queries from the platform's device record and keeps the pause flag.
 * Pause and Resume return early when the flag already has the wanted value, so their hooks run
 * once per change and not once per call.
 */
#include "Kiv/Controllers/Controller.h"

#include "Kiv/Platform/Application.h"

namespace Kiv::Controllers {

float Controller::GetWidth() const { return Platform::Application::Device().screenSize.x; }
float Controller::GetHeight() const { return Platform::Application::Device().screenSize.y; }
Engine::Vec2 Controller::GetMousePosition() const { return Platform::Application::Device().pointerPosition; }
bool Controller::GetMouseState() const { return Platform::Application::Device().pointerDown; }

void Controller::Pause() {
    if (pause) return;
    // The flag changes before the hook runs, so code inside OnPause already sees the game as
    // paused.
    pause = true;
    OnPause();
}

void Controller::Resume() {
    if (!pause) return;
    pause = false;
    OnResume();
}

void Controller::SwitchPause() {
    if (pause)
        Resume();
    else
        Pause();
}

}  // namespace Kiv::Controllers
