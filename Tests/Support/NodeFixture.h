#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TweenEngine.h"
#include "Kiv/Node.h"
#include "Kiv/TweenLibrary.h"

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
/// the frame loop does (begin, tick, tweens, late tick).
class NodeFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    NodeFixture() { Kiv::TweenLibrary::Use(&tweens); }
    ~NodeFixture() { Kiv::TweenLibrary::Use(nullptr); }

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
};

}  // namespace Tests
