#include "Kiv/Application/Popups/RewardEntrance.h"

#include <utility>

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Screens/PanelMotion.h"
#include "Kiv/Math.h"
#include "Kiv/Node.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Pool.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Rotate.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Popups {

namespace {

using Screens::PanelMotion::OutElastic;

// Created transparent at scale 0; after `delay` grows to full size and fades to `fade`.
void GrowIn(Node* node, double delay, double fade) {
    node->Create(true);
    Node_Color::SetFade(node, 0.0);
    Node_Scale::SetScale(node, 0.0);
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Scale::Scale(node, 0.6, 1.0))});
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Color::Fade(node, 0.6, fade))});
}

}  // namespace

void ShowReward(Node* currency, Node* glow, Node* ring, Engine::Action burst) {
    currency->Create(true);
    Node_Color::SetFade(currency, 0.0);
    Node_Scale::SetScale(currency, 0.0);
    currency->Sequence({Tweener_Delay::Delay(currency, 0.5), Tweener_Misc::Finish(currency, std::move(burst)),
                        OutElastic(Tweener_Scale::Scale(currency, 0.6, 1.0))});
    currency->Sequence({Tweener_Delay::Delay(currency, 0.5), OutElastic(Tweener_Color::Fade(currency, 0.6, 1.0))});

    GrowIn(glow, 0.3, 0.4);
    Node_Rotation::SetRotation(glow, 0.0);
    glow->Sequence({Tweener_Rotate::RotateBy(glow, 1.0, 10.0), Tweener_Misc::Loops(glow, Engine::LoopType::INCREMENTAL)});
    GrowIn(ring, 0.2, 1.0);
}

void GemBurst(Pool* gems, Node* parent, int32_t count, double lowest) {
    for (int32_t i = 0; i < count; ++i) {
        Node* gem = gems->Create();
        Node_Misc::SetParent(gem, parent, false);
        Node_Color::SetFade(gem, 1.0);
        Node_Scale::SetScale(gem, 0.0);
        Node_Rotation::SetRotation(gem, 0.0, 0.0, 0.0);
        const double x = Math::Random(-400.0, 400.0);
        const double y = Math::Random(lowest, 600.0);
        Node_Position::SetPosition(gem, x, y, 0.0);
        const double grow = Math::Random(0.0, 0.1);
        const double hold = Math::Random(0.0, 0.2);
        const double drop = Math::Random(-400.0, -200.0);
        gem->Sequence({Tweener_Delay::Delay(gem, grow),
                       Tweener_Scale::Scale(gem, 0.6, 1.0).SetEase(Engine::Ease::OUT_ELASTIC, 3.0f, 0.0f),
                       Tweener_Delay::Delay(gem, hold), Tweener_Color::Fade(gem, 0.2, 0.0).SetEase(Engine::Ease::IN_SINE),
                       Tweener_Misc::Finish(gem, [gem] { gem->Destroy(true); })});
        // The drop plays beside the fade: a second sequence waits for the same moment.
        gem->Sequence({Tweener_Delay::Delay(gem, grow + 0.6 + hold),
                       Tweener_Move::MoveBy(gem, 0.2, 0.0, drop).SetEase(Engine::Ease::IN_SINE)});
    }
}

}  // namespace Kiv::Application::Popups
