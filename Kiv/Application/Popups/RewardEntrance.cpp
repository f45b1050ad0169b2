/*
 * Plays the shared entrance of a gem reward by queuing parallel sequences on three nodes and
 * returning at once. The caller's burst is a step in the icon's own sequence, which ties the
 * credit to the moment the icon appears.
 */
#include "Kiv/Application/Popups/RewardEntrance.h"

#include <utility>

#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Node.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Popups {

void ShowReward(Node* currency, Node* glow, Node* ring, Engine::Action burst) {
    currency->Create(true);
    // Hidden by fade and scale during the wait; setting both again also lets a repeated showing
    // start from nothing.
    Node_Color::SetFade(currency, 0.0);
    Node_Scale::SetScale(currency, 0.0);
    // The burst sits between the delay and the growth, so it fires at 0.5 s, and the icon reaches
    // full size at 1.1 s.
    currency->Sequence({Tweener_Delay::Delay(currency, 0.5), Tweener_Misc::Finish(currency, std::move(burst)),
                        Motion::OutElastic(Tweener_Scale::Scale(currency, 0.6, 1.0))});
    currency->Sequence({Tweener_Delay::Delay(currency, 0.5), Motion::OutElastic(Tweener_Color::Fade(currency, 0.6, 1.0))});

    Motion::GrowIn(glow, 0.3, 0.4);
    Node_Rotation::SetRotation(glow, 0.0);
    Motion::Spin(glow);
    Motion::GrowIn(ring, 0.2, 1.0);
}

}  // namespace Kiv::Application::Popups
