#include "Kiv/Application/Entities/Coin.h"

#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"

namespace Kiv::Application::Entities {

void Coin::OnCreate() {
    Sequence({Tweener_Move::MoveBy(this, 0.5, 0.0, 0.4, 0.0).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Move::MoveBy(this, 0.5, 0.0, -0.4, 0.0).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Misc::Loops(this)});
}

}  // namespace Kiv::Application::Entities
