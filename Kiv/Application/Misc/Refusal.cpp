#include "Kiv/Application/Misc/Refusal.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Node.h"
#include "Kiv/Node_Position.h"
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
    // The moves add up to nothing, but not exactly in floats: the end puts the node back.
    const float x = Node_Position::GetPositionX(node);
    node->Sequence({Tweener_Delay::Delay(node, delay), step(10.0), step(-20.0), step(20.0), step(-10.0),
                    Tweener_Misc::Finish(node, [node, x] { Node_Position::SetPositionX(node, x); }),
                    Tweener_Misc::Name(node, kShake)});
}

}  // namespace Kiv::Application::Misc::Refusal
