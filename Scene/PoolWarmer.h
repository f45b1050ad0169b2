#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Scene/Behaviour.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Pool.h"

namespace Scene {

/// Fills the world's pools to the most elements play asks of them, a slice each frame over the
/// first few frames (the start pause), so the home screen comes up without waiting for thousands
/// of pooled elements; then makes room for them among the world's children and stops. A pool a
/// frame needs before then grows as it would anyway. The pools fill in a fixed order, element by
/// element, whatever the frame rate.
class PoolWarmer : public Engine::Behaviour {
public:
    /// Elements made in one frame: about two milliseconds of work.
    static constexpr int32_t kPerFrame = 500;

    /// Sets the pools to fill and their sizes; the first slice is made on the next frame.
    void Start(Kiv::Application::Controller& controller);
    /// Makes up to kPerFrame elements; nothing once every pool is full.
    void Tick() override;
    /// True once every pool holds its size.
    bool Done() const { return next == targets.size(); }

private:
    struct Target {
        Kiv::Pool* pool;
        int32_t size;
    };
    void Finish();

    Kiv::Application::Controller* controller = nullptr;
    std::vector<Target> targets;
    std::size_t next = 0;
};

}  // namespace Scene
