/*
 * Draws the prize of a spin first, then plays an animation that ends on it. OnAction picks a
 * sector and turns the disc, OnPrize flashes that sector and hands its prize to the stored
 * callback, and Settle returns the disc to rest. Tweens on the disc time the turn and the reset,
 * while the winning sector times its own flashes. Sparkles run apart from this, on a loop started
 * in OnCreate.
 */
#include "Kiv/Application/Misc/DisplayWheel.h"

#include <utility>

#include "Engine/Core/Fatal.h"
#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/DisplayWheelElement.h"
#include "Kiv/Application/Entities/WheelParticle.h"
#include "Kiv/Audio/Sound.h"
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
#include "Kiv/Tweener_Rotate.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Misc {

namespace {

constexpr double kFullTurns = 3600.0;
constexpr double kSpinTime = 4.0;
constexpr Engine::Rgba kFlash{1.0f, 1.0f, 1.0f, 1.0f};

Engine::Tween Smooth(Engine::Tween tween) { return tween.SetEase(Engine::Ease::IN_OUT_SINE); }

}  // namespace

// Sector 3 with a jitter of 4 gives 4 + (-135 - 3600) = -3731 degrees. OnAction keeps the jitter
// within 10 degrees, less than the 22.5 from a sector's middle to its edge, so it can't bring a
// neighbour under the pointer.
double DisplayWheel::SpinAngle(int32_t sector, double jitter) {
    return jitter + (-kSectorAngle * sector - kFullTurns);
}

void DisplayWheel::OnCreate() {
    Entity::OnCreate();
    if (background != nullptr) Node_Rotation::SetRotation(background, 0.0);
    for (Entities::DisplayWheelElement* sector : elements)
        if (sector != nullptr) sector->Create(true);
    Sequence({Tweener_Delay::Delay(this, 1.0), Tweener_Misc::Finish(this, [this] { EmitSparkle(); }),
              Tweener_Misc::Loops(this, Engine::LoopType::RESTART)});
}

void DisplayWheel::OnDestroy() {
    Entity::OnDestroy();
    controller->elements->wheelParticle->Clear();
    for (Entities::DisplayWheelElement* sector : elements)
        if (sector != nullptr) sector->Destroy(true);
}

void DisplayWheel::OnAction(Callback callback) {
    KIV_ASSERT(background != nullptr, "DisplayWheel: needs its disc (background); wire it in the scene");
    finish = std::move(callback);
    const int32_t sector = Math::Random(0, kSectors - 1);
    const double jitter = Math::Random(-10.0, 10.0);
    // The name covers the turn and the pause after it; DisplayWheelCounter looks it up on the disc
    // and holds back its reset while it is there.
    background->Sequence({Tweener_Rotate::RotateBy(background, kSpinTime, SpinAngle(sector, jitter)).SetEase(Engine::Ease::OUT_SINE),
                          Tweener_Misc::Finish(background, [this, sector] { OnPrize(sector); }),
                          Tweener_Delay::Delay(background, 1.0), Tweener_Misc::Finish(background, [this] { Settle(); }),
                          Tweener_Misc::Name(background, "animation")});
    Kiv::Audio::Sound.Play(audioSources.action, -1.0, -1.0);
}

void DisplayWheel::OnPrize(int32_t index) {
    Entities::DisplayWheelElement* sector = elements[static_cast<size_t>(index)];
    KIV_ASSERT(sector != nullptr, "DisplayWheel: sector %d is not wired; the wheel needs eight", index);
    Kiv::Audio::Sound.Play(audioSources.complete, -1.0, -1.0);
    const Engine::Rgba color = Node_Color::GetColor(sector);
    // Six steps of 0.1 s make three flashes and end on the colour read above. The prize goes out
    // after 0.6 s, which is 0.4 s before Settle updates the sectors.
    sector->Sequence({Tweener_Color::Color(sector, 0.1, kFlash), Tweener_Color::Color(sector, 0.1, color),
                      Tweener_Color::Color(sector, 0.1, kFlash), Tweener_Color::Color(sector, 0.1, color),
                      Tweener_Color::Color(sector, 0.1, kFlash), Tweener_Color::Color(sector, 0.1, color),
                      Tweener_Misc::Finish(sector, [this, sector] {
                          // Moved out before the call, so a callback that starts another spin can
                          // store a new function in finish without replacing the one being run.
                          Callback callback = std::move(finish);
                          finish = nullptr;
                          callback(sector->type, sector->parameter);
                      })});
}

void DisplayWheel::Settle() {
    // The turn is relative, so the disc has to start from 0 for SpinAngle to match the sectors.
    Node_Rotation::SetRotation(background, 0.0);
    // A ball or plate sector turns into gems once the store has nothing left of its kind.
    for (Entities::DisplayWheelElement* sector : elements)
        if (sector != nullptr) sector->UpdateStates();
}

void DisplayWheel::EmitSparkle() {
    auto* sparkle = static_cast<Entities::WheelParticle*>(controller->elements->wheelParticle->Create());
    Node_Misc::SetParent(sparkle, this, false);
    sparkle->SetSprite();
    // A sparkle ends its life at scale 0 and comes from a pool, so its look is set anew here.
    Node_Color::SetFade(sparkle, 1.0);
    Node_Scale::SetScale(sparkle, 0.0);
    // The angle is drawn in [0, 360] and taken as radians: any direction is as likely.
    const double angle = Math::Random(0.0, 360.0);
    const double distance = Math::Random(0.0, 400.0);
    Node_Position::SetPosition(sparkle, Math::Cos(angle) * distance, Math::Sin(angle) * distance);
    Node_Rotation::SetRotation(sparkle, Math::Random(0.0, 360.0));
    // Drawn one by one, in a fixed order, so a seeded run repeats.
    const double spin = Math::Random(0.2, 0.3);
    const double growTime = Math::Random(0.1, 0.5);
    const double size = Math::Random(0.5, 1.5);
    const double hold = Math::Random(0.1, 0.2);
    const double shrinkTime = Math::Random(0.1, 0.5);
    sparkle->Sequence({Tweener_Rotate::RotateBy(sparkle, spin, 100.0), Tweener_Misc::Loops(sparkle, Engine::LoopType::INCREMENTAL)});
    // Growing, holding and shrinking take 0.3 to 1.2 s together, so a slow sparkle can overlap the
    // next one.
    sparkle->Sequence({Smooth(Tweener_Scale::Scale(sparkle, growTime, size)), Tweener_Delay::Delay(sparkle, hold),
                       Smooth(Tweener_Scale::Scale(sparkle, shrinkTime, 0.0)),
                       Tweener_Misc::Finish(sparkle, [sparkle] { sparkle->Destroy(true); })});
}

}  // namespace Kiv::Application::Misc
