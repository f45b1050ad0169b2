#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class GameObject;

/// Emits camera-facing particles from its object: a burst when play starts and a steady rate
/// while emitting. Particles are preallocated (`capacity` of them); when all are alive, new
/// ones are skipped. Draws come from Engine::Random::Shared() (or the emitter's own generator),
/// so a seeded run repeats.
/// Effects::Advance moves every emitter once a frame.
class ParticleEmitter : public Renderer {
public:
    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
    };

    explicit ParticleEmitter(int32_t capacity = 128);

    /// Seconds of emission after Play; looping emitters emit until stopped.
    float duration = 1.0f;
    bool looping = false;
    /// Particles per second while emitting.
    float rate = 10.0f;
    /// Particles emitted at once when play starts.
    int32_t burst = 0;
    /// Each particle's lifetime, speed and start size are drawn uniformly from these ranges.
    float lifetimeMin = 1.0f;
    float lifetimeMax = 1.0f;
    float speedMin = 1.0f;
    float speedMax = 1.0f;
    float sizeMin = 0.5f;
    float sizeMax = 0.5f;
    /// Size at the end of life as a fraction of the start size.
    float endSizeFactor = 1.0f;
    /// Colour over life, from birth to death (times the material colour).
    Rgba startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// Acceleration in world units per second squared.
    Vec3 gravity{0.0f};
    /// Particles leave along this local direction, spread up to `spreadAngle` degrees from it
    /// (180: every direction).
    Vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadAngle = 30.0f;
    /// Particles are born inside a sphere of this radius around the object.
    float emitRadius = 0.0f;
    /// True: particles stay in the world where they were born; false: they move with the object.
    bool worldSpace = true;

    /// Starts emitting (again from the beginning); `withChildren` also plays every emitter in
    /// the object's sub-tree.
    void Play(bool withChildren = true);
    /// Stops emitting; particles already out finish their life.
    void Stop(bool withChildren = true);
    /// Draws from a generator of its own, seeded with `seed`, instead of the shared one, so
    /// scenery that plays whatever the player does (snow) leaves the game's draws alone.
    void UseOwnRandom(uint64_t seed) {
        ownRandom = Random(seed);
        hasOwnRandom = true;
    }
    /// Removes every live particle.
    void Clear() { particles.clear(); }
    /// Emitting (between Play and Stop or the end of a non-looping duration).
    bool IsPlaying() const { return playing; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }

    /// Ages, moves and emits by `delta` seconds.
    void Simulate(float delta);

    /// Live particles; positions are in world space when `worldSpace`, else in local space.
    const std::vector<Particle>& Particles() const { return particles; }
    int32_t Capacity() const { return capacity; }

private:
    void Emit(int32_t count, const Mat4& world);
    void SetPlaying(bool play, bool withChildren);
    static void SetPlayingBelow(GameObject& object, bool play);

    int32_t capacity;
    std::vector<Particle> particles;
    bool playing = false;
    bool burstPending = false;
    float elapsed = 0.0f;
    float emitDebt = 0.0f;
    Random ownRandom;
    bool hasOwnRandom = false;
};

}  // namespace Engine
