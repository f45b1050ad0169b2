/*
 * Draws a chain of random lightning bolts around an anchor object. StartLight activates the object
 * and resets the count; each Tick then picks a new end point, fills the shared point list through
 * CollectLinPos and hands the same points to the core and glow lines. The previous end point
 * carries over as the next start, which keeps the chain connected.
 */
#include "Kiv/Application/Entities/KivChainLightning.h"

#include <algorithm>

#include "Engine/Render/PolyLine.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Math.h"

void KivChainLightning::Initialize() {
    std::vector<Engine::PolyLine*> lines;
    gameObject->GetAll(lines);
    if (!lines.empty()) {
        _lineRender = lines.front();
        _glowRenders.assign(lines.begin() + 1, lines.end());
    }
    // One point per segment plus the end: 2^levels + 1, with one level per halving above detail.
    std::size_t points = 1;
    // With displacement 15 and detail 1 the loop runs for 15, 7.5, 3.75 and 1.875, giving 16
    // segments and room for 17 points. The 4096 cap bounds only this reservation, not the
    // recursion in CollectLinPos.
    for (float d = displacement; d >= detail && points < 4096; d /= 2.0f) points *= 2;
    _linePosList.clear();
    _linePosList.reserve(points + 1);
}

void KivChainLightning::Begin() {
    startPos = endPos = start->WorldPosition();
    maxCount = 5;
}

void KivChainLightning::StartLight(Kiv::Application::Entities::Character*) {
    gameObject->SetActive(true);
    // The chain starts at the anchor: from the world's origin its first bolt would streak
    // across the whole view.
    startPos = endPos = start->WorldPosition();
    maxCount = 40;
    count = 0;
}

// Counts before it draws and tests afterwards, so with maxCount 40 the bolt numbered 41 is still
// drawn before the object goes inactive.
void KivChainLightning::Tick() {
    count += 1;
    startPos = endPos;
    _linePosList.clear();
    const float i = static_cast<float>(Kiv::Math::Random(-30, 29));
    const float j = static_cast<float>(Kiv::Math::Random(-100, -1));
    const float k = static_cast<float>(Kiv::Math::Random(0, 49));
    endPos = start->WorldPosition() + Engine::Vec3(i, j, k);
    CollectLinPos(startPos, endPos, displacement);
    // CollectLinPos leaves out the end of its range, so the bolt's last point has to be added
    // here.
    _linePosList.push_back(endPos);
    const auto points = static_cast<int32_t>(std::min<std::size_t>(_linePosList.size(), Engine::PolyLine::kMaxPoints));
    if (_lineRender != nullptr) _lineRender->SetPoints(_linePosList.data(), points);
    for (Engine::PolyLine* glow : _glowRenders) glow->SetPoints(_linePosList.data(), points);
    if (count > maxCount) gameObject->SetActive(false);
}

// Each half leaves out its own end point, so a shared midpoint enters the list once, from the
// right half. The halving ends only if detail is above zero.
void KivChainLightning::CollectLinPos(const Engine::Vec3& a, const Engine::Vec3& b, float displace) {
    if (displace < detail) {
        _linePosList.push_back(a);
        return;
    }
    const float r1 = Kiv::Math::Random(0.0f, 1.0f);
    const float r2 = Kiv::Math::Random(0.0f, 1.0f);
    const float r3 = Kiv::Math::Random(0.0f, 1.0f);
    // Centres the random factors on zero: a displace of 15 shifts the midpoint by at most 7.5 on
    // each axis, and the next level by at most 3.75.
    const Engine::Vec3 m = (a + b) / 2.0f + Engine::Vec3((r1 - 0.5f) * displace, (r2 - 0.5f) * displace,
                                                          (r3 - 0.5f) * displace);
    CollectLinPos(a, m, displace / 2.0f);
    CollectLinPos(m, b, displace / 2.0f);
}
