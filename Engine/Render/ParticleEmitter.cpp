/*
 * Runs a pool of particles through their life. Play and Stop only set flags, on this emitter and,
 * if asked, on those around and below it; Simulate does the work. Each step first ages and moves
 * the live particles, then, while playing, emits the waiting burst and the steady share through
 * Emit, which fills free places up to the capacity. Live particles go on moving after emission
 * ends.
 */
#include "Engine/Render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Fatal.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// A unit vector within `spreadDegrees` of `axis`, uniform over that cap of the sphere.
Vec3 DirectionInCone(const Vec3& axis, float spreadDegrees, Random& random) {
    // Equal steps in height along the axis cover equal areas of a sphere, so a uniform z spreads
    // directions evenly. At 30 degrees z runs from about 0.866 to 1; at 180, from -1 to 1.
    const float cosMax = std::cos(std::clamp(spreadDegrees, 0.0f, 180.0f) * kDegToRad);
    const float z = random.Range(cosMax, 1.0f);
    const float phi = random.Range(0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const Vec3 local(r * std::cos(phi), r * std::sin(phi), z);
    // A basis whose third axis is `axis`.
    const Vec3 w = glm::length(axis) > 0.0f ? glm::normalize(axis) : Vec3(0.0f, 1.0f, 0.0f);
    // The helper must not be parallel to w, or the cross product would be zero and could not be
    // normalised.
    const Vec3 helper = std::fabs(w.x) < 0.9f ? Vec3(1.0f, 0.0f, 0.0f) : Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 u = glm::normalize(glm::cross(helper, w));
    const Vec3 v = glm::cross(w, u);
    return u * local.x + v * local.y + w * local.z;
}

}  // namespace

ParticleEmitter::ParticleEmitter(int32_t particleCapacity) : capacity(particleCapacity) {
    KIV_ASSERT(capacity > 0, "ParticleEmitter: capacity %d must be positive", capacity);
    particles.reserve(static_cast<std::size_t>(capacity));
}

void ParticleEmitter::Play(bool withChildren) { SetPlaying(true, withChildren); }

void ParticleEmitter::Stop(bool withChildren) { SetPlaying(false, withChildren); }

void ParticleEmitter::SetPlaying(bool play, bool withChildren) {
    playing = play;
    if (play) {
        elapsed = 0.0f;
        emitDebt = 0.0f;
        burstPending = true;
    }
    if (!withChildren || gameObject == nullptr) return;
    // Siblings get `false` for withChildren; otherwise two emitters on one object would call each
    // other without end.
    for (const auto& part : gameObject->Parts())
        if (auto* sibling = dynamic_cast<ParticleEmitter*>(part.get()); sibling && sibling != this)
            sibling->SetPlaying(play, false);
    for (GameObject* child : gameObject->Children()) SetPlayingBelow(*child, play);
}

void ParticleEmitter::SetPlayingBelow(GameObject& object, bool play) {
    for (const auto& part : object.Parts())
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(part.get())) emitter->SetPlaying(play, false);
    for (GameObject* child : object.Children()) SetPlayingBelow(*child, play);
}

void ParticleEmitter::Simulate(float delta) {
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += delta;
        if (p.age >= p.lifetime) {
            // The moved particle now sits at i, so i stays put and the next pass ages it in this
            // same step.
            p = particles.back();  // order does not matter: particles are blended softly
            particles.pop_back();
            continue;
        }
        p.velocity += gravity * delta;
        p.position += p.velocity * delta;
        ++i;
    }
    if (!playing) return;
    const Mat4 world = gameObject->WorldMatrix();
    if (burstPending) {
        burstPending = false;
        // Emission follows the ageing loop, so new particles start at age zero and first move on
        // the next step.
        Emit(burst, world);
    }
    elapsed += delta;
    emitDebt += rate * delta;
    // The fraction is carried over: at rate 10 and steps of 0.016 s the debt grows by 0.16, and
    // the seventh step (1.12) emits one and keeps 0.12.
    const int32_t due = static_cast<int32_t>(emitDebt);
    emitDebt -= static_cast<float>(due);
    Emit(due, world);
    if (!looping && elapsed >= duration) playing = false;
}

void ParticleEmitter::Emit(int32_t count, const Mat4& world) {
    Random& random = hasOwnRandom ? ownRandom : Random::Shared();
    // The zero w leaves out the object's translation, as a direction must.
    const Vec3 worldAxis = Vec3(world * Vec4(direction, 0.0f));
    for (int32_t n = 0; n < count && static_cast<int32_t>(particles.size()) < capacity; ++n) {
        Particle p;
        const Vec3 heading = DirectionInCone(worldSpace ? worldAxis : direction, spreadAngle, random);
        // The cube root fills the sphere's volume evenly; without it particles would crowd the
        // centre.
        const Vec3 offset = emitRadius > 0.0f ? DirectionInCone(Vec3(0.0f, 1.0f, 0.0f), 180.0f, random) *
                                                    (emitRadius * std::cbrt(random.Range(0.0f, 1.0f)))
                                              : Vec3(0.0f);
        p.position = worldSpace ? Vec3(world[3]) + offset : offset;
        p.velocity = heading * random.Range(speedMin, speedMax);
        p.lifetime = std::max(random.Range(lifetimeMin, lifetimeMax), 0.001f);
        p.size = random.Range(sizeMin, sizeMax);
        particles.push_back(p);
    }
}

}  // namespace Engine
