#include "Kiv/Application/Misc/Refusal.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Node.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"

namespace Kiv::Application::Misc::Refusal {

namespace {
constexpr const char* kShake = "refusal.shake";
}

void Shake(Node* node, double delay) {
    if (node->GetTween(kShake)) return;
    auto step = [node](double x) { return Tweener_Move::MoveBy(node, 0.1, x, 0.0).SetEase(Engine::Ease::IN_SINE); };
    node->Sequence({Tweener_Delay::Delay(node, delay), step(10.0), step(-20.0), step(20.0), step(-10.0),
                    Tweener_Misc::Name(node, kShake)});
}

}  // namespace Kiv::Application::Misc::Refusal
