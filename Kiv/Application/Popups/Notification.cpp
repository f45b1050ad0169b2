#include "Kiv/Application/Popups/Notification.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Tweener_Move.h"

namespace Kiv::Application::Popups {

namespace {
// Above the top edge of the canvas, where the banner waits, and its place on screen.
constexpr double kHiddenY = 100.0;
constexpr double kShownY = -150.0;
constexpr float kElasticPeriod = 0.6f;
}  // namespace

double Notification::AnimateShow() {
    Node_Position::SetPosition(this, 0.0, kHiddenY);
    Sequence({Tweener_Move::Move(this, 0.6, 0.0, kShownY, 0.0).SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod)});
    // The slide in, then a second on screen.
    return 1.6;
}

void Notification::OnShown() { Hide(); }

double Notification::AnimateHide() {
    StopTweens(false);
    Sequence({Tweener_Move::Move(this, 0.4, 0.0, kHiddenY, 0.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod)});
    return 0.4;
}

}  // namespace Kiv::Application::Popups
