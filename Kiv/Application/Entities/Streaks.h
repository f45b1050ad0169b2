#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/QuadField.h"
#include "Engine/Scene/Behaviour.h"

namespace Kiv::Application::Entities {

/// The speed streaks streaming past the camera while the ball falls fast, as one particle
/// system on the camera: each streak is born 50 units ahead of the camera, flies 50 out from the
/// middle and 50 back past the lens in one second (easing out), stays clear for 0.2 s and then
/// fades in to 0.8 over 0.4 s. Ages and directions live in arrays, drawn through one QuadField.
/// A streak born during a frame starts moving on the next, as the world's animations do.
class Streaks : public Engine::Behaviour {
public:
    /// Far more than the fastest fall shows at once; past it new streaks are dropped.
    static constexpr int32_t kCapacity = 1024;
    static constexpr float kWidth = 0.1f;

    /// The quads the streaks are drawn with (scene description, on the same object).
    Engine::QuadField* field = nullptr;

    Streaks() {
        ages.reserve(kCapacity);
        fresh.reserve(kCapacity);
    }

    /// A new streak heading out along (`cosine`, `sine`) in the camera's xy plane.
    void Emit(float cosine, float sine, float length, const Engine::Rgba& color);
    /// Removes every streak at once (a new world).
    void Clear();
    /// Freezes / thaws every streak where it is.
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    int32_t Count() const { return static_cast<int32_t>(ages.size()); }
    /// Streak `index`'s centre in the camera's local space, and its colour with its fade.
    const Engine::QuadField::Quad& At(int32_t index) const;

    /// Ages, moves and fades every streak by the frame's scaled time; drops those done.
    void LateTick() override;

private:
    void Place(std::size_t index);

    std::vector<double> ages;
    std::vector<uint8_t> fresh;
    bool paused = false;
};

}  // namespace Kiv::Application::Entities
