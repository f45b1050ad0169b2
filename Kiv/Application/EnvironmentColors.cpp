#include <cmath>

#include "Kiv/Application/Environment.h"

namespace Kiv::Application {

namespace {

// Standard HSV to RGB, all channels 0..1.
Engine::Rgba FromHsv(float h, float s, float v) {
    const float sector = std::fmod(h * 6.0f, 6.0f);
    const int i = static_cast<int>(std::floor(sector));
    const float f = sector - static_cast<float>(i);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

}  // namespace

Engine::Rgba Environment::GetBackgroundColor() const {
    return FromHsv(colorBHs[colorIndex], colorBSs[colorIndex], colorBVs[colorIndex]);
}

Engine::Rgba Environment::GetColor() const { return GetColor(colorFHs[colorIndex]); }

Engine::Rgba Environment::GetColor(float hue) const { return FromHsv(hue, colorFSs[colorIndex], colorFVs[colorIndex]); }

// Without a snow emitter in the scene there is nothing to start or stop.
void Environment::PlaySnow() {}

void Environment::StopSnow() {}

}  // namespace Kiv::Application
