#include <cmath>

#include "Engine/Render/AssetRegistry.h"
#include "Kiv/Application/Control.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Entities/PlateBase.h"
#include "Kiv/Application/Entities/Streaks.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/AssetLibrary.h"
#include "Kiv/Math.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Physics.h"
#include "Kiv/Tweener_Color.h"

namespace Kiv::Application {

namespace {

using Misc::Item;

// The store's pseudo-item that stands for a random owned skin.
constexpr int32_t kRandomItem = 2001;
// Seconds a scheme change takes when animated.
constexpr double kColorTime = 5.0;
// One streak per this many units/s of speed; none at or below it.
constexpr float kStreakSpeed = 50.0f;
// At most this many a frame, whatever the speed.
constexpr int32_t kMostStreaks = 6;
constexpr Engine::Rgba kBoostStreak{0.9411765f, 1.0f, 0.0f, 1.0f};
constexpr Engine::Rgba kPlainStreak{1.0f, 1.0f, 1.0f, 1.0f};

Engine::Rgba HsvToRgb(float h, float s, float v) {
    const float sector = (h - std::floor(h)) * 6.0f;
    const int32_t i = static_cast<int32_t>(sector) % 6;
    const float f = sector - static_cast<float>(static_cast<int32_t>(sector));
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

int32_t Shown(ControllerStore& store, Item::Type type, int32_t selected) {
    return selected == kRandomItem ? store.GetRandomIndex(type, true) : selected;
}

}  // namespace

Engine::Rgba Environment::GetBackgroundColor() const {
    // Every decoration asks each frame; the conversion runs only when the scheme changed.
    const auto i = static_cast<std::size_t>(colorIndex);
    BackgroundCache& c = backgroundCache;
    if (!c.valid || c.index != colorIndex || c.h != colorBHs[i] || c.s != colorBSs[i] || c.v != colorBVs[i])
        c = BackgroundCache{true, colorIndex, colorBHs[i], colorBSs[i], colorBVs[i], HsvToRgb(colorBHs[i], colorBSs[i], colorBVs[i])};
    return c.color;
}

Engine::Rgba Environment::GetColor() const { return GetColor(colorFHs[static_cast<std::size_t>(colorIndex)]); }

Engine::Rgba Environment::GetColor(float h) const {
    const auto i = static_cast<std::size_t>(colorIndex);
    return HsvToRgb(h, colorFSs[i], colorFVs[i]);
}

void Environment::UpdateIndexes() {
    ControllerStore& store = *controller->controllers.store;
    index.selectBall = store.GetCurrentIndex(Item::Type::BALL);
    index.selectPlate = store.GetCurrentIndex(Item::Type::PLATE);
    index.ball = Shown(store, Item::Type::BALL, index.selectBall);
    index.plate = Shown(store, Item::Type::PLATE, index.selectPlate);
    // A skin just chosen has its texture looked up now, not on the frame of a run that first shows it.
    if (Engine::AssetRegistry* assets = AssetLibrary::Get()) assets->GetTexture(Entities::PlateBase::SkinTexture(index.plate));
}

void Environment::UpdateColor(bool animated) {
    Node* camera = controller->cameras.main;
    Node* control = controller->control;
    const Engine::Rgba background = GetBackgroundColor();
    // The control carries the element colour with alpha 0; elements copy it whole and the track
    // pieces draw solid whatever the alpha.
    const Engine::Rgba element = GetColor();
    if (animated) {
        camera->Sequence({Tweener_Color::Color(camera, kColorTime, background)});
        control->Sequence({Tweener_Color::Color(control, kColorTime, element.r, element.g, element.b, 0.0)});
        return;
    }
    camera->StopTweens(false);
    control->StopTweens(false);
    Node_Color::SetColor(camera, background);
    Node_Color::SetColor(control, element.r, element.g, element.b, 0.0);
}

void Environment::UpdateParticles() {
    Controller& c = *controller;
    const float speed =
        Math::Max(Math::Abs(Node_Physics::GetVelocityY(c.character)), Math::Abs(Node_Physics::GetVelocityZ(c.character)));
    if (speed <= kStreakSpeed) return;
    // A runaway speed (a physics glitch, an extreme tuning value) must not flood the streaks.
    for (int32_t count = 0; count < kMostStreaks && static_cast<float>(count) < speed / kStreakSpeed; ++count) {
        // Only a random direction is wanted, so degrees drawn and read as radians serve.
        const double r = Math::Random(0.0f, 360.0f);
        const bool boosting = ballBoost && ballBoost();
        const Engine::Rgba& color = boosting && Math::Probably(20) ? kBoostStreak : kPlainStreak;
        streaks->Emit(static_cast<float>(Math::Cos(r)), static_cast<float>(Math::Sin(r)), Math::Random(20.0f, 40.0f), color);
    }
}

void Environment::PlaySnow() {
    if (hasSnowPlay || !snowParticle) return;
    hasSnowPlay = true;
    snowParticle(true);
}

void Environment::StopSnow() {
    if (!hasSnowPlay || !snowParticle) return;
    hasSnowPlay = false;
    snowParticle(false);
}

void Environment::Tick() {
    fogColor = Node_Color::GetColor(controller->cameras.main);
    if (renderSettings != nullptr) renderSettings->fogColor = fogColor;
}

}  // namespace Kiv::Application
