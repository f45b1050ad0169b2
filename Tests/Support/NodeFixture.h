#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TweenEngine.h"
#include "Kiv/Node.h"
#include "Services/Globals.h"

namespace Tests {

/// A node that counts its lifecycle hooks.
class CountingNode : public Kiv::Node {
public:
    int starts = 0, creates = 0, destroys = 0;
    void OnStart() override { ++starts; }
    void OnCreate() override { ++creates; }
    void OnDestroy() override { ++destroys; }
};

/// A scene with a tween engine installed for the framework, stepped in 1/60 s frames the way
/// the frame loop does (begin, tick, tweens, late tick). Every global is reset on both ends, so
/// no test sees what an earlier one left behind.
class NodeFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    NodeFixture() {
        services.tweens = &tweens;
        Globals::Install(services);
    }
    ~NodeFixture() { Globals::Reset(); }

    template <typename T = CountingNode, typename... Parts>
    T* Make(const std::string& name = "node", Engine::GameObject* parent = nullptr) {
        Engine::GameObject* object = scene.CreateObject(name, parent);
        (object->Add<Parts>(), ...);
        T* node = object->Add<T>();
        scene.InitializePending();
        return node;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunBegins();
            scene.RunTicks();
            tweens.Update(kFrame, kFrame);
            scene.RunLateTicks();
        }
    }

    Engine::Scene scene;
    Engine::TweenEngine tweens;

protected:
    /// What is installed; a derived fixture adds its own services and installs them all again.
    Globals services;
};

}  // namespace Tests
