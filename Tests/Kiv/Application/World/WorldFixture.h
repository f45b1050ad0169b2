/*
 * Builds a complete game world in memory so that generator and entity tests run on real
 * components, with the environment and the counter replaced by subclasses that the test controls.
 * The constructor adds the nodes, points the controller at them and gives each pool a callable
 * that builds one element on request. Those callables go through the template helpers at the end
 * of the class, which hand every game entity the same controller. A test constructs the fixture,
 * calls StartWorld, lets pools or the generator act, and then inspects the result with Live and
 * Pickups. The scene, the controller, Add and Start come from the base fixture.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Control.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/Boost.h"
#include "Kiv/Application/Entities/CharacterDecoration1.h"
#include "Kiv/Application/Entities/CharacterDecoration3.h"
#include "Kiv/Application/Entities/Streaks.h"
#include "Engine/Render/QuadField.h"
#include "Kiv/Application/Entities/Coin.h"
#include "Kiv/Application/Entities/Decoration.h"
#include "Kiv/Application/Entities/FinishPlate.h"
#include "Kiv/Application/Entities/JumpDisk.h"
#include "Kiv/Application/Entities/Plate.h"
#include "Kiv/Application/Entities/Trampoline.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Generator.h"
#include "Kiv/Application/Generators/Plate.h"
#include "Kiv/Pool.h"
#include "Tests/Kiv/Application/GameFixture.h"

namespace Tests {

/// The director's scenery side: a fixed background colour and counted snow switches.
class WorldEnvironment : public Kiv::Application::Environment {
public:
    // Both counts only go up and the overrides do not call the base class, so a test sees how
    // often snow was switched and nothing else happens.
    int snowPlays = 0, snowStops = 0;
    // Public and mutable: a test can compare a colour taken from the environment with this value,
    // or change it first.
    Engine::Rgba background{0.2f, 0.3f, 0.4f, 1.0f};
    Engine::Rgba GetBackgroundColor() const override { return background; }
    void PlaySnow() override { ++snowPlays; }
    void StopSnow() override { ++snowStops; }
};

/// A counter whose track style is chosen by the test and which shows nothing.
class WorldCounter : public Kiv::Application::Counter {
public:
    // Returned unchanged on every call, so successive builds keep the same style until the test
    // assigns another.
    int32_t style = 1;
    int32_t NextBuildIndex() override { return style; }
    void UpdateData() override {}
};

/// A world scene: the controller with a ball, a camera, the world root, the colour carrier
/// (Control, whose mesh colour is the scheme colour), a counter, the eighteen pools with small
/// templates tagged and wired as the scene builder does, and a generator with one plate
/// component. Draws are seeded.
class WorldFixture : public GameFixture {
public:
    using Pool = Kiv::Pool;
    using Controller = Kiv::Application::Controller;

    WorldFixture() {
        // The random source is shared by the whole process. Without seeding it again here, the
        // draws in one test would depend on which tests ran before it.
        Engine::Random::Shared().Seed(7);
        root = Add<Kiv::Node>("world");
        camera = Add<Kiv::Node>("camera");
        environment = Add<WorldEnvironment>("environment");
        control = Add<Kiv::Application::Control, Engine::MeshRenderer>("control");
        counter = Add<WorldCounter>("counter");
        elements = Add<Kiv::Application::Elements>("elements");
        generator = Add<Kiv::Application::Generator>("generator");
        // Set by hand, because the environment is added as a node of its own like the others.
        environment->parent = root;
        controller->cameras.main = camera;
        controller->environment = environment;
        controller->control = control;
        controller->counter = counter;
        controller->elements = elements;
        controller->generator = generator;
        controller->chrColor = Engine::Rgba{0.9f, 0.95f, 1.0f, 1.0f};
        environment->index.plate = 2004;

        Kiv::Application::Elements& e = *elements;
        // Holds the addresses of the pool members rather than their values, so that the loop below
        // can assign through them. Index 0 fills decoration1 and index 6 fills decoration7.
        Pool** decorations[] = {&e.decoration1, &e.decoration2, &e.decoration3, &e.decoration4,
                                &e.decoration5, &e.decoration6, &e.decoration7};
        // All seven pools share one template and differ only in the name of their object, which is
        // i + 1. The lambda captures this but not i, so it stays valid after the loop ends.
        for (int i = 0; i < 7; ++i)
            *decorations[i] = MakePool("decoration" + std::to_string(i + 1), [this](Engine::Scene& s, Engine::GameObject* parent) {
                return DecorationTemplate(s, parent);
            });
        e.plate = MakePool("plate", [this](Engine::Scene& s, Engine::GameObject* parent) { return PlateTemplate(s, parent); });
        e.boost = MakePool("boost", [this](Engine::Scene& s, Engine::GameObject* parent) {
            return Simple<Kiv::Application::Entities::Boost>(s, parent, "boost", "BOOST");
        });
        // Gems and gifts are both Coin entities with the tag COIN. Only the pool they come from
        // and the object name tell them apart.
        e.coin = MakePool("coin", [this](Engine::Scene& s, Engine::GameObject* parent) {
            return Simple<Kiv::Application::Entities::Coin>(s, parent, "gem", "COIN");
        });
        e.characterDecoration1 = MakePool("characterDecoration1", [this](Engine::Scene& s, Engine::GameObject* parent) {
            return Simple<Kiv::Application::Entities::CharacterDecoration1>(s, parent, "piece", "");
        });
        // Streaks is one component on one object, not a pool. It draws on a quad field on the same
        // object, sized by the capacity that Streaks itself declares, so the two cannot drift
        // apart when that constant changes.
        Engine::GameObject* streakObject = scene.CreateObject("streaks");
        e.streaks = streakObject->Add<Kiv::Application::Entities::Streaks>();
        e.streaks->field = streakObject->Add<Engine::QuadField>(Kiv::Application::Entities::Streaks::kCapacity);
        e.characterDecoration3 = MakePool("characterDecoration3", [this](Engine::Scene& s, Engine::GameObject* parent) {
            return Simple<Kiv::Application::Entities::CharacterDecoration3>(s, parent, "splash", "");
        });
        // Icons and wheel particles need no controller or mesh, so these lambdas capture nothing.
        // They still get a Node, the type in which a pool lists its elements.
        e.currency = MakePool("currency", [](Engine::Scene& s, Engine::GameObject* parent) {
            Engine::GameObject* icon = s.CreateObject("icon", parent);
            icon->Add<Kiv::Node>();
            return icon;
        });
        e.wheelParticle = MakePool("wheelParticle", [](Engine::Scene& s, Engine::GameObject* parent) {
            Engine::GameObject* particle = s.CreateObject("particle", parent);
            particle->Add<Kiv::Node>();
            return particle;
        });
        e.finishPlate = MakePool("finishPlate", [this](Engine::Scene& s, Engine::GameObject* parent) {
            auto* finish = Simple<Kiv::Application::Entities::FinishPlate>(s, parent, "finish", "FINISH");
            // Simple returns the object, not the component, so the entity is fetched again to wire
            // its two volumes.
            auto* plate = finish->Get<Kiv::Application::Entities::FinishPlate>();
            plate->collider1 = finish->Add<Engine::BoxVolume>();
            plate->collider2 = finish->Add<Engine::BoxVolume>();
            return finish;
        });
        e.chrGift = MakePool("chrGift", [this](Engine::Scene& s, Engine::GameObject* parent) {
            return Simple<Kiv::Application::Entities::Coin>(s, parent, "gift", "COIN");
        });
        // Built by hand instead of through Simple, because the disk needs a cylinder mesh and its
        // entity keeps a pointer to that mesh.
        e.jumpDisk = MakePool("jumpDisk", [this](Engine::Scene& s, Engine::GameObject* parent) {
            Engine::GameObject* disk = s.CreateObject("disk", parent);
            disk->tag = "JUMPDISK";
            auto* mesh = disk->Add<Engine::MeshRenderer>(Engine::MeshKind::CYLINDER);
            auto* entity = disk->Add<Kiv::Application::Entities::JumpDisk>();
            entity->controller = controller;
            entity->meshRender = mesh;
            return disk;
        });

        // The plate component sits on a child of the generator's object, not on that object
        // itself, and is given its controller directly just as the entities are.
        Engine::GameObject* track = scene.CreateObject("plates", generator->gameObject);
        plates = track->Add<Kiv::Application::Generators::Plate>();
        plates->controller = controller;
    }

    /// Sets everything up with the world root, the camera and the colour carrier live.
    void StartWorld() {
        // The base fixture starts first; only then are the three nodes made live. This method does
        // not itself create the generator, the counter or the environment.
        Start();
        root->Create(true);
        camera->Create(true);
        control->Create(true);
    }

    /// A look-ahead so long that every Create() call takes a step.
    void Unbounded() { generator->distance = 1.0e9f; }

    /// Every live element of a pool, cast to its kind.
    template <typename T>
    std::vector<T*> Live(const Pool* pool) const {
        // The result is a separate list, so a test may create or destroy elements while walking
        // it. The cast is unchecked: T must be the kind that the pool's template adds, for example
        // Coin for elements->coin, and the pool must not be null.
        std::vector<T*> live;
        for (Kiv::Node* node : pool->GetElements())
            if (node->states.create) live.push_back(static_cast<T*>(node));
        return live;
    }

    /// The live pickups (gems or gifts) parented to a plate.
    static std::vector<Kiv::Application::Entities::Coin*> Pickups(const Kiv::Application::Entities::Plate* plate) {
        // Looks at direct children only. The ramp and the boost pad are children too, but carry no
        // Coin, so Get gives null and they are skipped. A pickup that is still parented here but
        // no longer created is left out as well.
        std::vector<Kiv::Application::Entities::Coin*> found;
        for (Engine::GameObject* child : plate->gameObject->Children())
            if (auto* coin = child->Get<Kiv::Application::Entities::Coin>(); coin != nullptr && coin->states.create)
                found.push_back(coin);
        return found;
    }

    // These pointers are filled once by the constructor, and nothing in this class deletes what
    // they point to.
    Kiv::Node* root = nullptr;
    Kiv::Node* camera = nullptr;
    WorldEnvironment* environment = nullptr;
    Kiv::Application::Control* control = nullptr;
    WorldCounter* counter = nullptr;
    Kiv::Application::Elements* elements = nullptr;
    Kiv::Application::Generator* generator = nullptr;
    Kiv::Application::Generators::Plate* plates = nullptr;

private:
    // Only stores the callable; no element is built here. Most of the stored lambdas capture this,
    // so the fixture must stay at the same address for as long as its pools can build.
    Pool* MakePool(const std::string& name, Engine::Prefab prefab) {
        Engine::GameObject* object = scene.CreateObject(name);
        Pool* pool = object->Add<Pool>();
        pool->reference = std::move(prefab);
        return pool;
    }

    // One object with a mesh, a tag and the element kind T.
    template <typename T>
    Engine::GameObject* Simple(Engine::Scene& s, Engine::GameObject* parent, const std::string& name,
                               const std::string& tag) {
        // T must have a controller member. It is assigned after Add returns, so code that T runs
        // while being added comes before this assignment.
        Engine::GameObject* object = s.CreateObject(name, parent);
        object->tag = tag;
        object->Add<Engine::MeshRenderer>();
        object->Add<T>()->controller = controller;
        return object;
    }

    // The mesh and a Node of its own sit on a child object, so the visible part can be moved or
    // scaled without touching the decoration's root.
    Engine::GameObject* DecorationTemplate(Engine::Scene& s, Engine::GameObject* parent) {
        Engine::GameObject* object = s.CreateObject("decoration", parent);
        Engine::GameObject* look = s.CreateObject("element", object);
        look->Add<Engine::MeshRenderer>();
        auto* decoration = object->Add<Kiv::Application::Entities::Decoration>();
        decoration->controller = controller;
        decoration->element = look->Add<Kiv::Node>();
        return object;
    }

    // A plate with its two volumes, a ramp (with its visible part) and a boost pad as children.
    Engine::GameObject* PlateTemplate(Engine::Scene& s, Engine::GameObject* parent) {
        Engine::GameObject* object = Simple<Kiv::Application::Entities::Plate>(s, parent, "plate", "PLATE");
        auto* plate = object->Get<Kiv::Application::Entities::Plate>();
        // The first volume is a trigger, while the second keeps the default setting. Code that
        // uses them relies on this order, so do not swap them.
        plate->collider1 = object->Add<Engine::BoxVolume>();
        plate->collider1->isTrigger = true;
        plate->collider2 = object->Add<Engine::BoxVolume>();
        // The ramp and the pad take the plate as their parent, so they belong to each plate built
        // and travel with it.
        Engine::GameObject* ramp = Simple<Kiv::Application::Entities::Trampoline>(s, object, "trampoline", "TRAMPOLINE");
        plate->trampoline = ramp->Get<Kiv::Application::Entities::Trampoline>();
        Engine::GameObject* look = s.CreateObject("element", ramp);
        // The wedge is the ramp's visible part and hangs one level below it, in the same way as a
        // decoration's look.
        look->Add<Engine::MeshRenderer>(Engine::MeshKind::WEDGE);
        plate->trampoline->element = look->Add<Kiv::Node>();
        // This pad is built together with its plate and does not come from the separate boost
        // pool.
        Engine::GameObject* pad = Simple<Kiv::Application::Entities::Boost>(s, object, "boost", "BOOST");
        plate->boost = pad->Get<Kiv::Application::Entities::Boost>();
        return object;
    }
};

}  // namespace Tests
