/*
 * Dims the scenery and fades an optional hint in and out around the start of a game. Both methods
 * return the time the screen should wait.
 */
#include "Kiv/Application/Screens/GameReady.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Tweener_Color.h"

namespace Kiv::Application::Screens {

double GameReady::AnimateShow() {
    // A reduced scene (the control tests) may have no scenery.
    WithPart(controller->environment, [](Environment* environment) {
        WithPart(environment->background, [](Node* background) {
            background->Sequence({Tweener_Color::Fade(background, 0.5, 0.4)});
        });
    });
    WithPart(tutorial, [](Node* hint) {
        hint->Create(true);
        Node_Color::SetFade(hint, 0.0);
        hint->Sequence({Tweener_Color::Fade(hint, 0.1, 1.0)});
    });
    return 0.0;
}

double GameReady::AnimateHide() {
    // With no hint there is no fade to wait for, so the result is 0 rather than 0.1 s.
    if (tutorial == nullptr) return 0.0;
    tutorial->Sequence({Tweener_Color::Fade(tutorial, 0.1, 0.0)});
    return 0.1;
}

}  // namespace Kiv::Application::Screens
