#include "Kiv/Application/Entities/Coin.h"

#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"

namespace Kiv::Application::Entities {

void Coin::OnCreate() {
    Sequence({Tweener_Move::MoveBy(this, 0.5, 0.0, 0.4, 0.0).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Move::MoveBy(this, 0.5, 0.0, -0.4, 0.0).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Misc::Loops(this)});
}

void Coin::Tick() {
    Element::Tick();
    if (!states.create || controller->state != State::GAME) return;
    // A little behind the ball's centre: a pickup it is touching is still collected.
    constexpr float kPassed = 3.0f;
    // Still created and in GAME: the element's own test has just read where it is.
    if (tickZ < controller->character->FrameZ() - kPassed) Destroy(true);
}

}  // namespace Kiv::Application::Entities
