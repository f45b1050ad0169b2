#include "Kiv/Application/Entities/Streaks.h"

#include <algorithm>

#include "Engine/Core/Fatal.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Platform/Application.h"

namespace Kiv::Application::Entities {

namespace {

constexpr float kStartAhead = 50.0f;
constexpr float kTravel = 50.0f;
constexpr double kLife = 1.0;
constexpr double kClearTime = 0.2;
constexpr double kFadeTime = 0.4;
constexpr float kFadeTo = 0.8f;
// Time steps that add up to the life within this much still end it (frames of 1/60 s summed).
constexpr double kTimeEpsilon = 1e-6;

float OutQuad(double t) {
    const double u = 1.0 - std::clamp(t, 0.0, 1.0);
    return static_cast<float>(1.0 - u * u);
}

}  // namespace

void Streaks::Emit(float cosine, float sine, float length, const Engine::Rgba& color) {
    KIV_ASSERT(field != nullptr, "Streaks on '%s': no QuadField wired; set field in the scene builder",
               gameObject->name.c_str());
    Engine::QuadField::Quad quad;
    quad.axis = {cosine, sine};
    quad.width = kWidth;
    quad.length = length;
    quad.color = color;
    if (!field->Add(quad)) return;
    ages.push_back(0.0);
    fresh.push_back(1);
    Place(ages.size() - 1);
}

void Streaks::Clear() {
    ages.clear();
    fresh.clear();
    if (field != nullptr) field->quads.clear();
}

const Engine::QuadField::Quad& Streaks::At(int32_t index) const {
    KIV_ASSERT(index >= 0 && index < Count(), "Streaks: At(%d) outside 0..%d", index, Count() - 1);
    return field->quads[static_cast<std::size_t>(index)];
}

void Streaks::Place(std::size_t index) {
    Engine::QuadField::Quad& quad = field->quads[index];
    const double age = ages[index];
    const float moved = OutQuad(age / kLife) * kTravel;
    quad.centre = {quad.axis.x * moved, quad.axis.y * moved, kStartAhead - moved};
    quad.color.a = age < kClearTime ? 0.0f : kFadeTo * OutQuad((age - kClearTime) / kFadeTime);
}

void Streaks::LateTick() {
    if (paused || ages.empty()) return;
    const double delta = std::max(static_cast<double>(Platform::Application::DeltaTime()), 0.0);
    // Three plain passes over the arrays, each without branches the compiler cannot flatten:
    // age (a streak born this frame keeps its age 0), drop the finished, place the rest.
    const std::size_t count = ages.size();
    for (std::size_t i = 0; i < count; ++i) {
        ages[i] += fresh[i] != 0 ? 0.0 : delta;
        fresh[i] = 0;
    }
    std::vector<Engine::QuadField::Quad>& quads = field->quads;
    for (std::size_t i = 0; i < ages.size();) {
        if (ages[i] < kLife - kTimeEpsilon) {
            ++i;
            continue;
        }
        // Swap with the last: the order of soft blended streaks does not show.
        ages[i] = ages.back();
        quads[i] = quads.back();
        ages.pop_back();
        fresh.pop_back();
        quads.pop_back();
    }
    for (std::size_t i = 0; i < ages.size(); ++i) Place(i);
}

}  // namespace Kiv::Application::Entities
