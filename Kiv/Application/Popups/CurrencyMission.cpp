#include "Kiv/Application/Popups/CurrencyMission.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Math.h"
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

constexpr int32_t kBurstSprites = 100;
constexpr float kElasticPeriod = 0.6f;

Engine::Tween Elastic(Engine::Tween tween) { return tween.SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod); }
Engine::Tween ElasticIn(Engine::Tween tween) { return tween.SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod); }

// Created transparent at scale 0; after `delay` it grows to full size and fades to `fade`.
void GrowIn(Node* node, double delay, double fade) {
    node->Create(true);
    Node_Color::SetFade(node, 0.0);
    Node_Scale::SetScale(node, 0.0);
    node->Sequence({Tweener_Delay::Delay(node, delay), Elastic(Tweener_Scale::Scale(node, 0.6, 1.0))});
    node->Sequence({Tweener_Delay::Delay(node, delay), Elastic(Tweener_Color::Fade(node, 0.6, fade))});
}

void FadeOut(Node* node, bool shrink) {
    node->StopTweens(false);
    node->Sequence({ElasticIn(Tweener_Color::Fade(node, 0.2, 0.0))});
    if (shrink) node->Sequence({ElasticIn(Tweener_Scale::Scale(node, 0.2, 0.0))});
}

}  // namespace

void CurrencyMission::OnDestroy() {
    for (Node* part : {mission, currency, decoration1, decoration2})
        if (part != nullptr) part->Destroy(true);
}

bool CurrencyMission::Wired() const {
    return mission != nullptr && currency != nullptr && background != nullptr && decoration1 != nullptr &&
           decoration2 != nullptr && text != nullptr && buttons.close != nullptr;
}

bool CurrencyMission::CustomShow() {
    if (!Wired()) return false;
    Create(true);
    OnShow();
    background->Create(true);
    Node_Color::SetColor(background, 1.0, 1.0, 1.0, 1.0);
    background->Sequence({Tweener_Delay::Delay(background, 0.05),
                          Elastic(Tweener_Color::Color(background, 0.3, 0.12, 0.12, 0.12, 1.0))});
    text->SetData({controller->controllers.mission->GetCurrentMission()->values.currency});

    mission->Create(true);
    Node_Color::SetFade(mission, 0.0);
    Node_Position::SetPosition(mission, 0.0, -200.0);
    mission->Sequence({Tweener_Delay::Delay(mission, 0.4), Elastic(Tweener_Color::Fade(mission, 1.0, 1.0))});
    mission->Sequence({Tweener_Delay::Delay(mission, 0.4), Elastic(Tweener_Move::Move(mission, 1.0, 0.0, 0.0, 0.0)),
                       Tweener_Misc::Finish(mission, [this] { ShowCurrency(); }),
                       Elastic(Tweener_Move::Move(mission, 1.0, 0.0, -400.0, 0.0)),
                       Tweener_Misc::Finish(mission, [this] { ShowClose(); })});
    return true;
}

void CurrencyMission::ShowCurrency() {
    currency->Create(true);
    Node_Color::SetFade(currency, 0.0);
    Node_Scale::SetScale(currency, 0.0);
    currency->Sequence({Tweener_Delay::Delay(currency, 0.5), Tweener_Misc::Finish(currency, [this] { BurstAndCredit(); }),
                        Elastic(Tweener_Scale::Scale(currency, 0.6, 1.0))});
    currency->Sequence({Tweener_Delay::Delay(currency, 0.5), Elastic(Tweener_Color::Fade(currency, 0.6, 1.0))});

    GrowIn(decoration1, 0.3, 0.4);
    Node_Rotation::SetRotation(decoration1, 0.0);
    decoration1->Sequence({Tweener_Rotate::RotateBy(decoration1, 1.0, 10.0),
                           Tweener_Misc::Loops(decoration1, Engine::LoopType::INCREMENTAL)});
    GrowIn(decoration2, 0.2, 1.0);
}

void CurrencyMission::BurstAndCredit() {
    Pool* sprites = controller->elements->currency;
    for (int32_t i = 0; i < kBurstSprites; ++i) {
        Node* gem = sprites->Create();
        Node_Misc::SetParent(gem, background, false);
        Node_Color::SetFade(gem, 1.0);
        Node_Scale::SetScale(gem, 0.0);
        Node_Rotation::SetRotation(gem, 0.0, 0.0, 0.0);
        const double x = Math::Random(-400.0, 400.0);
        const double y = Math::Random(-500.0, 600.0);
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
    controller->controllers.mission->ClaimReward();
    Kiv::Audio::Sound.Play(audio.action, -1.0, -1.0);
}

void CurrencyMission::ShowClose() {
    Kiv::Entities::Button* close = buttons.close;
    close->Create(true);
    Node_Color::SetFade(close, 0.0);
    Node_Scale::SetScale(close, 1.0);
    Node_Position::SetPosition(close, 0.0, 300.0);
    close->interactable = false;
    close->Sequence({Elastic(Tweener_Color::Fade(close, 0.6, 1.0)),
                     Tweener_Misc::Finish(close, [close] { close->interactable = true; })});
}

bool CurrencyMission::CustomHide() {
    if (!Wired()) return false;
    background->StopTweens(false);
    background->Sequence({Tweener_Delay::Delay(background, 0.3), ElasticIn(Tweener_Color::Fade(background, 0.2, 0.0))});
    FadeOut(decoration1, false);
    FadeOut(decoration2, true);
    FadeOut(currency, true);
    FadeOut(mission, false);
    Kiv::Entities::Button* close = buttons.close;
    close->interactable = false;
    close->StopTweens(false);
    close->Sequence({ElasticIn(Tweener_Move::MoveBy(close, 0.2, 0.0, -100.0))});
    close->Sequence({ElasticIn(Tweener_Color::Fade(close, 0.2, 0.0))});
    Sequence({Tweener_Delay::Delay(this, 0.5), Tweener_Misc::Finish(this, [this] {
                  OnHide();
                  Destroy(true);
              })});
    return true;
}

void CurrencyMission::OnClose() {
    Hide([this] { controller->ChangeState(State::FINISH, 0); });
}

}  // namespace Kiv::Application::Popups
