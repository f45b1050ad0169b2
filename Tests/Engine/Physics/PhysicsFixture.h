/*
 * Gives the physics tests a small scene they can fill with balls and boxes, step by hand and
 * watch. World builds the objects and advances time in fixed steps. An EventLog attached to an
 * object passes its six contact and overlap hooks through one private method, so the text entries,
 * the last contact and the test's own reaction stay in step with each other.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Backends/Bullet/BulletPhysicsWorld.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Scene/Scene.h"

namespace PhysicsTest {

/// Records every contact and overlap event as "<hook>:<other object's name>", keeps the last
/// contact it was given, and runs an optional reaction on each event.
class EventLog : public Engine::Behaviour {
public:
    std::vector<std::string> entries;
    Engine::Contact lastContact;
    std::function<void(const std::string& hook, const Engine::Contact&)> react;

    void OnContactEnter(const Engine::Contact& c) override { Add("ContactEnter", c); }
    void OnContactStay(const Engine::Contact& c) override { Add("ContactStay", c); }
    void OnContactExit(const Engine::Contact& c) override { Add("ContactExit", c); }
    void OnOverlapEnter(const Engine::Contact& c) override { Add("OverlapEnter", c); }
    void OnOverlapStay(const Engine::Contact& c) override { Add("OverlapStay", c); }
    void OnOverlapExit(const Engine::Contact& c) override { Add("OverlapExit", c); }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
    }
    /// The entries that are not stays, in order.
    std::vector<std::string> Changes() const {
        // "Stay" is looked for in the whole entry, so "OverlapStay:floor" is left out and
        // "OverlapExit:floor" is kept.
        std::vector<std::string> changes;
        for (const std::string& e : entries)
            if (e.find("Stay") == std::string::npos) changes.push_back(e);
        return changes;
    }

private:
    void Add(const std::string& hook, const Engine::Contact& contact) {
        entries.push_back(hook + ":" + contact.other->name);
        lastContact = contact;
        // The reaction runs last, so it already finds the new entry and lastContact in place. It
        // is optional: an empty std::function would throw if called.
        if (react) react(hook, contact);
    }
};

/// A scene with the physics world stepping it as the frame loop does.
struct World {
    Engine::Scene scene;
    // Built from the scene, so it must be declared after it: it is then created later and
    // destroyed earlier.
    Engine::BulletPhysicsWorld physics{scene};

    Engine::GameObject* Ball(const std::string& name, const Engine::Vec3& position, float radius = 0.5f) {
        Engine::GameObject* ball = scene.CreateObject(name);
        ball->localPosition = position;
        ball->Add<Engine::SphereVolume>()->radius = radius;
        ball->Add<Engine::PhysicsBody>();
        return ball;
    }

    Engine::GameObject* Box(const std::string& name, const Engine::Vec3& position, const Engine::Vec3& size,
                            bool trigger = false, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* box = scene.CreateObject(name, parent);
        box->localPosition = position;
        auto* volume = box->Add<Engine::BoxVolume>();
        volume->size = size;
        volume->isTrigger = trigger;
        return box;
    }

    EventLog* Log(Engine::GameObject* object) { return object->Add<EventLog>(); }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Each round runs the scene's ticks before the world's step. Run(50) covers 50 * 0.02
            // = 1 second, and Run(0) does nothing.
            scene.RunPhysicsTicks();
            physics.Step(0.02f);
        }
    }
};

// Box adds no PhysicsBody, so this suits objects made by Ball or given a body by the test.
inline Engine::PhysicsBody& BodyOf(Engine::GameObject* object) { return *object->Require<Engine::PhysicsBody>(); }

}  // namespace PhysicsTest
