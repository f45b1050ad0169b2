#include "Engine/Backends/Bullet/ContactTracker.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "Engine/Backends/Bullet/BulletBody.h"
#include "Engine/Backends/Bullet/BulletMath.h"
#include "Engine/Backends/Bullet/BulletVolume.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

namespace {

// A touch begins when the volumes meet (a point at distance <= 0) and lasts while they stay
// within this gap: a ball rolling along a surface hovers around distance 0, and a strict test
// would end and begin its contact again every few steps. (The library drops points beyond 0.02.)
constexpr btScalar kKeepTouchingGap = 0.01f;

using Hook = void (Behaviour::*)(const Contact&);

void Deliver(GameObject& object, const Contact& contact, Hook hook) {
    // Index by index: a handler may add parts to the object; those join at the next event.
    const std::vector<Behaviour*>& behaviours = object.Behaviours();
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i)
        if (behaviours[i]->IsLive()) (behaviours[i]->*hook)(contact);
}

}  // namespace

ContactTracker::ContactTracker() {
    // Room for far more touching pairs than a ball meets at once, so a busy step later in the
    // game does not grow the lists then.
    constexpr std::size_t kPairs = 64;
    for (auto* pairs : {&previous, &current, &kept}) pairs->reserve(kPairs);
    for (auto* list : {&events, &begins, &stays}) list->reserve(kPairs);
}

int32_t ContactTracker::VolumeAt(const btCollisionObject& object, int childIndex, const Bodies& bodies) {
    const int volume = object.getUserIndex();
    if (volume >= 0) return volume;
    // A body's point names its compound child; a point without one (a sweep's predicted
    // contact) names no volume and is skipped.
    return bodies[object.getUserIndex3()]->VolumeOfChild(childIndex);
}

void ContactTracker::Collect(const btCollisionDispatcher& dispatcher, const Bodies& bodies, const Volumes& volumes) {
    current.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // A fast body the solver stopped short of a surface (its point still a little apart
            // after the step) did collide with it.
            const bool struck = point.getAppliedImpulse() > 0;
            if (point.getDistance() > kKeepTouchingGap && !struck) continue;
            Pair pair;
            pair.a = VolumeAt(*manifold.getBody0(), point.m_index0, bodies);
            pair.b = VolumeAt(*manifold.getBody1(), point.m_index1, bodies);
            if (pair.a < 0 || pair.b < 0) continue;
            pair.normal = BulletMath::FromBullet(point.m_normalWorldOnB);
            if (pair.a > pair.b) {
                std::swap(pair.a, pair.b);
                pair.normal = -pair.normal;
            }
            pair.key = (static_cast<uint64_t>(pair.a) << 32) | static_cast<uint32_t>(pair.b);
            pair.trigger = volumes[pair.a]->part.isTrigger || volumes[pair.b]->part.isTrigger;
            pair.distance = point.getDistance();
            pair.struck = struck;
            pair.point = BulletMath::FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            if (pair.trigger) {
                pair.point = Vec3(0.0f);
                pair.normal = Vec3(0.0f);
            }
            current.push_back(pair);
        }
    }
    // One entry per pair: its deepest point, struck if any of its points was.
    std::sort(current.begin(), current.end(), [](const Pair& x, const Pair& y) {
        if (x.key != y.key) return x.key < y.key;
        return x.distance < y.distance;
    });
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (pairs > 0 && current[pairs - 1].key == current[i].key) {
            current[pairs - 1].struck = current[pairs - 1].struck || current[i].struck;
            continue;
        }
        current[pairs++] = current[i];
    }
    current.resize(pairs);
    Diff();
    std::swap(previous, kept);
}

void ContactTracker::Diff() {
    events.clear();
    begins.clear();
    stays.clear();
    kept.clear();
    std::size_t i = 0, j = 0;
    while (i < previous.size() || j < current.size()) {
        const bool ended = j == current.size() || (i < previous.size() && previous[i].key < current[j].key);
        const bool fresh = !ended && (i == previous.size() || current[j].key < previous[i].key);
        if (ended) {
            events.push_back({Phase::END, previous[i++]});
            continue;
        }
        if (!fresh && previous[i].trigger == current[j].trigger) {
            ++i;
            stays.push_back({Phase::STAY, current[j]});
            kept.push_back(current[j++]);
            continue;
        }
        // A volume that turned into a trigger (or back) while touching ends the old kind of touch.
        if (!fresh) events.push_back({Phase::END, previous[i++]});
        // A new touch needs the volumes to meet (or the solver to have pushed them apart);
        // being within the gap is not enough.
        if (current[j].distance <= 0 || current[j].struck) {
            begins.push_back({Phase::BEGIN, current[j]});
            kept.push_back(current[j]);
        }
        ++j;
    }
    events.insert(events.end(), begins.begin(), begins.end());
    events.insert(events.end(), stays.begin(), stays.end());
}

void ContactTracker::Dispatch(const Volumes& volumes) const {
    // Indexed by Phase: BEGIN, STAY, END.
    static constexpr Hook kSolid[] = {&Behaviour::OnContactEnter, &Behaviour::OnContactStay,
                                      &Behaviour::OnContactExit};
    static constexpr Hook kTrigger[] = {&Behaviour::OnOverlapEnter, &Behaviour::OnOverlapStay,
                                        &Behaviour::OnOverlapExit};
    for (const Event& event : events) {
        const Hook hook = (event.pair.trigger ? kTrigger : kSolid)[static_cast<int>(event.phase)];
        Volume& a = volumes[event.pair.a]->part;
        Volume& b = volumes[event.pair.b]->part;
        // Each side hears of the other; an end still reaches the side that is live when one
        // object was deactivated (its own behaviours are no longer live and hear nothing).
        Deliver(*a.gameObject, Contact{b.gameObject, &b, &a, event.pair.point, event.pair.normal}, hook);
        Deliver(*b.gameObject, Contact{a.gameObject, &a, &b, event.pair.point, -event.pair.normal}, hook);
    }
}

}  // namespace Engine
