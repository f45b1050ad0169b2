/*
 * Pays a one-time reward from a tap and shows a badge while it is still open. OnCreate drops the
 * badge in when the stored key is not set; the first tap sends it away and schedules the payment
 * on the controller. Until that step sets the key, the paying flag is what blocks a second tap.
 */
#include "Kiv/Application/Misc/SocialButton.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Storage.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"

namespace Kiv::Application::Misc {

namespace {
constexpr float kElasticPeriod = 0.6f;
}

bool SocialButton::Paid() const { return Storage::GetBool(index); }

void SocialButton::OnCreate() {
    Button::OnCreate();
    paying = false;
    if (background == nullptr || Paid()) return;
    Node* badge = background;
    badge->StopTweens(false);
    badge->Create(true);
    // The badge starts at y 35 and moves by -100, so it rests at -65; the tap's move of +100 takes
    // it back to 35.
    Node_Position::SetPosition(badge, 0.0, 35.0);
    Node_Color::SetFade(badge, 0.0);
    badge->Sequence({Tweener_Delay::Delay(badge, 1.0),
                     Tweener_Color::Fade(badge, 0.6, 1.0).SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod)});
    badge->Sequence({Tweener_Delay::Delay(badge, 1.0),
                     Tweener_Move::MoveBy(badge, 0.6, 0.0, -100.0).SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod)});
}

void SocialButton::OnDestroy() {
    Button::OnDestroy();
    if (background != nullptr) background->Destroy(true);
}

void SocialButton::OnPointerClick() {
    Button::OnPointerClick();
    // The payment hangs on the badge: without a created one the tap has only the button's own
    // reaction. Paid() still answers false during the half second before the key is stored, so
    // paying covers that gap.
    if (background == nullptr || !background->states.create || paying || Paid()) return;
    paying = true;
    Node* badge = background;
    badge->StopTweens(false);
    badge->Sequence({Tweener_Color::Fade(badge, 0.6, 0.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod)});
    badge->Sequence({Tweener_Move::MoveBy(badge, 0.6, 0.0, 100.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod),
                     Tweener_Misc::Finish(badge, [badge] { badge->Destroy(true); })});
    // On the controller's tweens: closing the screen within the half second still pays.
    Controller* c = controller;
    // The step captures the controller and a copy of the key, not this button, so it does not
    // depend on the button when it runs.
    c->Sequence({Tweener_Delay::Delay(c, 0.5), Tweener_Misc::Finish(c, [c, key = index] {
                     Storage::SetBool(key, true);
                     Storage::Save();
                     c->popups.currency.promotion->Show(kReward);
                 })});
}

}  // namespace Kiv::Application::Misc
