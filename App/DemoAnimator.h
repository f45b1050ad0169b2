/*
 * Derives the spin and the radial fill straight from clock time, while the bolt is redrawn by
 * counting ticks. For the bolt, Tick clears the shared point list, Collect refills it recursively
 * from start to end, and the line receives the result.
 */
#pragma once

#include <cmath>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/PolyLine.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/GameObject.h"

namespace App {

/// The demo's small motions: spinning objects, a radial fill going round, and a lightning
/// bolt redrawn by midpoint displacement every few frames.
class DemoAnimator : public Engine::Behaviour {
public:
    explicit DemoAnimator(const Engine::Clock& clock) : clock(clock) { points.reserve(Engine::PolyLine::kMaxPoints); }

    std::vector<Engine::GameObject*> spinners;
    Engine::Image* radial = nullptr;
    Engine::PolyLine* bolt = nullptr;
    Engine::Vec3 boltFrom{0.0f}, boltTo{0.0f};

    void Tick() override {
        const float time = static_cast<float>(clock.Time());
        for (Engine::GameObject* spinner : spinners) spinner->localRotation.y = std::fmod(time * 90.0f, 360.0f);
        // Swings between 0.15 and 0.95, starting from 0.55 at time 0.
        if (radial != nullptr) radial->fillAmount = 0.15f + 0.8f * (0.5f + 0.5f * std::sin(time * 1.5f));
        // The post-increment makes the first tick with a bolt draw at once, then every sixth.
        if (bolt != nullptr && frame++ % 6 == 0) {
            points.clear();
            Collect(boltFrom, boltTo, 3.0f);
            // Collect stores only the start of each segment, so the far end is added here.
            points.push_back(boltTo);
            bolt->SetPoints(points.data(), static_cast<int32_t>(points.size()));
        }
    }

private:
    // The displacement halves per level: 3.0, 1.5, 0.75, then 0.375, which is below 0.4, so three
    // splits yield eight points.
    void Collect(const Engine::Vec3& a, const Engine::Vec3& b, float displace) {
        if (displace < 0.4f) {
            points.push_back(a);
            return;
        }
        auto& random = Engine::Random::Shared();
        const Engine::Vec3 middle = (a + b) * 0.5f + Engine::Vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f),
                                                                 random.Range(-0.5f, 0.5f)) * displace;
        Collect(a, middle, displace * 0.5f);
        Collect(middle, b, displace * 0.5f);
    }

    const Engine::Clock& clock;
    std::vector<Engine::Vec3> points;
    int frame = 0;
};

}  // namespace App
