#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/MathTypes.h"

class btCollisionDispatcher;
class btCollisionObject;

namespace Engine {

class BulletBody;
class BulletVolume;

/// Turns the touching volume pairs of each step into begin, stay and end events and delivers
/// them to the behaviours of both objects. Pairs are keyed by volume ids, never by addresses.
class ContactTracker {
public:
    using Bodies = std::vector<std::unique_ptr<BulletBody>>;
    using Volumes = std::vector<std::unique_ptr<BulletVolume>>;

    ContactTracker();

    /// Reads the pairs touching after a step and compares them with the previous step's: pairs
    /// that meet (a point at distance <= 0, or one the solver pushed apart) begin, touching pairs
    /// that stay within a small gap stay, the others end.
    void Collect(const btCollisionDispatcher& dispatcher, const Bodies& bodies, const Volumes& volumes);
    /// Delivers the collected events: all ends, then begins, then stays, each in pair order.
    /// Handlers may change the scene; what they change is seen at the next step.
    void Dispatch(const Volumes& volumes) const;

private:
    enum class Phase { BEGIN, STAY, END };

    struct Pair {
        uint64_t key = 0;
        int32_t a = -1;
        int32_t b = -1;
        bool trigger = false;
        float distance = 0.0f;
        /// The solver pushed the volumes apart at one of the pair's points this step.
        bool struck = false;
        Vec3 point{0.0f};
        /// From volume b towards volume a.
        Vec3 normal{0.0f};
    };

    struct Event {
        Phase phase;
        Pair pair;
    };

    static int32_t VolumeAt(const btCollisionObject& object, int childIndex, const Bodies& bodies);
    void Diff();

    std::vector<Pair> previous;
    std::vector<Pair> current;
    std::vector<Pair> kept;
    std::vector<Event> events;
    std::vector<Event> begins;
    std::vector<Event> stays;
};

}  // namespace Engine
