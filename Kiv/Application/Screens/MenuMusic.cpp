#include "Kiv/Application/Screens/MenuMusic.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Screens/Screen.h"
#include "Kiv/Audio/Music.h"
#include "Kiv/Tweener_Misc.h"

namespace Kiv::Application::Screens {

void FadeMenuMusicIn(Screen& screen) {
    Controller* controller = screen.controller;
    // A sequence begun now first plays on the next frame.
    screen.Sequence({Tweener_Misc::Finish(&screen, [controller] {
        Kiv::Audio::Music.Fade(controller->environment->audio.menu, 1.0, 0.0, 1.0, {}, true);
    })});
}

}  // namespace Kiv::Application::Screens
