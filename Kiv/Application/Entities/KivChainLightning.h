#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class GameObject;
class PolyLine;
}

namespace Kiv::Application::Entities {
class Character;
}

/// A jagged lightning bolt that hops from point to point, one new bolt per frame, and switches
/// its object off after `maxCount` + 1 bolts. Each bolt starts where the previous one ended and
/// is shaped by recursive midpoint displacement. Every polyline on the object draws the bolt:
/// the first is its core, the others (wider and fainter) its glow.
class KivChainLightning : public Engine::Behaviour {
public:
    /// The recursion stops once the displacement falls below this.
    float detail = 1.0f;
    /// The first random displacement of a bolt's midpoint.
    float displacement = 15.0f;
    /// Not used.
    Engine::GameObject* target = nullptr;
    /// The anchor around which the bolt's end points are chosen (scene description).
    Engine::GameObject* start = nullptr;
    /// Not used.
    float yOffset = 0.0f;
    /// The bolt's core line and its glow layers (the object's other polylines); may be absent.
    Engine::PolyLine* _lineRender = nullptr;
    std::vector<Engine::PolyLine*> _glowRenders;
    /// The points of the current bolt, in world space; reused from bolt to bolt.
    std::vector<Engine::Vec3> _linePosList;
    Engine::Vec3 startPos{0.0f};
    Engine::Vec3 endPos{0.0f};
    /// Bolts before the effect switches off.
    int32_t maxCount = 5;
    /// Bolts drawn since the last start.
    int32_t count = 0;

    /// Finds the polylines and reserves the point list for the bolt the current detail and
    /// displacement give.
    void Initialize() override;
    void Begin() override;
    /// Activates the object for 41 bolts, the first from the anchor. The ball is not used.
    void StartLight(Kiv::Application::Entities::Character* ball);
    /// One new bolt; switches the object off once `count` passes `maxCount`.
    void Tick() override;
    /// Appends the points from `a` (included) towards `b` (excluded), displacing midpoints by
    /// up to `displace` / 2 on each axis and halving it at each level.
    void CollectLinPos(const Engine::Vec3& a, const Engine::Vec3& b, float displace);
};
