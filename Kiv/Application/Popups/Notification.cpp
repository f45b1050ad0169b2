#include "Kiv/Application/Popups/Notification.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"

namespace Kiv::Application::Popups {

namespace {
// Above the top edge of the canvas, where the banner waits, and its place on screen.
constexpr double kHiddenY = 100.0;
constexpr double kShownY = -150.0;
constexpr float kElasticPeriod = 0.6f;
}  // namespace

bool Notification::CustomShow() {
    Create(true);
    Node_Position::SetPosition(this, 0.0, kHiddenY);
    Sequence({Tweener_Move::Move(this, 0.6, 0.0, kShownY, 0.0).SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod),
              Tweener_Delay::Delay(this, 1.0), Tweener_Misc::Finish(this, [this] {
                  OnShow();
                  Hide();
              })});
    return true;
}

bool Notification::CustomHide() {
    StopTweens(false);
    Sequence({Tweener_Move::Move(this, 0.4, 0.0, kHiddenY, 0.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod),
              Tweener_Misc::Finish(this, [this] {
                  // Gone before the hide action runs, so an action that shows this same banner
                  // again finds it hidden and slides it in anew.
                  Destroy(true);
                  OnHide();
              })});
    return true;
}

}  // namespace Kiv::Application::Popups
