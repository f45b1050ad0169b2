/*
 * Builds a scene's objects and runs their behaviours' hooks stage by stage. Register gives a
 * behaviour its index in `behaviours`, which is also its bit in the live, unbegun and per-hook
 * sets the stages walk. InitializePending sets `initialized`, RunBegins waits for that and sets
 * `begun`, and RunHook waits for `begun`.
 */
#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    // The size is read before the push, so the first object gets id 1 and bit 0 of activeObjects
    // stays unused.
    objects.push_back(std::make_unique<GameObject>(*this, static_cast<uint32_t>(objects.size() + 1), std::move(name)));
    GameObject* object = objects.back().get();
    roots.push_back(object);
    activeObjects.Set(object->Id(), true);
    if (parent != nullptr) object->SetParent(parent, false);
    return object;
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
    KIV_ASSERT(static_cast<bool>(prefab), "Scene::Instantiate: empty template; give the pool or caller a prefab");
    GameObject* top = prefab(*this, parent);
    KIV_ASSERT(top != nullptr, "Scene::Instantiate: the template returned no object");
    InitializePending();
    return top;
}

void Scene::InitializePending() {
    // Initialize may add behaviours (a controller building a sub-tree); they are initialised too.
    while (initializedUpTo < behaviours.size()) {
        // The index moves on before Initialize runs, so a nested call through Instantiate
        // continues with the next behaviour. With three pending, if the first instantiates a
        // prefab that adds a fourth, the inner call initialises the other three before the first
        // returns.
        Behaviour* behaviour = behaviours[initializedUpTo++];
        behaviour->initialized = true;
        behaviour->Initialize();
    }
}

GameObject* Scene::Find(const std::string& name) const {
    // Pushed in reverse, so the first root is on top of the stack; children go the same way.
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (object->name == name) return object;
        const auto& children = object->Children();
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

Behaviour* Scene::Register(Component* part) {
    // typeid of the object itself gives its most derived type, so a part is not listed under its
    // base classes.
    std::vector<Component*>& sameType = registry[std::type_index(typeid(*part))];
    part->partIndex = static_cast<unsigned>(sameType.size());
    sameType.push_back(part);
    ++attachedParts;
    auto* behaviour = dynamic_cast<Behaviour*>(part);
    if (behaviour == nullptr) return nullptr;
    behaviour->sceneIndex = behaviours.size();
    behaviours.push_back(behaviour);
    liveBehaviours.Set(behaviour->sceneIndex, part->gameObject->ActiveInHierarchy());
    unbegun.Set(behaviour->sceneIndex, true);
    ticking.Set(behaviour->sceneIndex, true);
    lateTicking.Set(behaviour->sceneIndex, true);
    physicsTicking.Set(behaviour->sceneIndex, true);
    return behaviour;
}

void Scene::SetActive(const GameObject& object, bool active) {
    activeObjects.Set(object.Id(), active);
    for (const Behaviour* behaviour : object.behaviours) liveBehaviours.Set(behaviour->sceneIndex, active);
}

// The object must be in `roots`, as erase needs a valid position. The other roots keep their
// order, which Find follows.
void Scene::RemoveRoot(GameObject* object) {
    roots.erase(std::find(roots.begin(), roots.end(), object));
}

// Each stage checks liveness on arrival: a hook that activates or deactivates a later
// behaviour decides whether that one runs in the same stage.
void Scene::RunBegins() {
    WalkLive(
        [this](Behaviour& behaviour) {
            if (!behaviour.initialized) return;
            // Both marks are set before Begin, so a walk started inside the hook can't begin this
            // behaviour twice.
            behaviour.begun = true;
            unbegun.Set(behaviour.sceneIndex, false);
            behaviour.Begin();
        },
        &unbegun);
}

// The hook runs before emptyHooks is read, so a behaviour gets at least one call before its bit
// can be cleared.
template <typename Hook>
void Scene::RunHook(LiveSet& set, uint8_t emptyFlag, Hook hook) {
    WalkLive(
        [&](Behaviour& behaviour) {
            if (!behaviour.begun) return;
            hook(behaviour);
            // Most behaviours keep the empty default of most hooks: skipping them from now on
            // changes nothing but the cost of the walk.
            if ((behaviour.emptyHooks & emptyFlag) != 0) set.Set(behaviour.sceneIndex, false);
        },
        &set);
}

void Scene::RunTicks() {
    RunHook(ticking, Behaviour::kEmptyTick, [](Behaviour& behaviour) { behaviour.Tick(); });
}

void Scene::RunLateTicks() {
    RunHook(lateTicking, Behaviour::kEmptyLateTick, [](Behaviour& behaviour) { behaviour.LateTick(); });
}

void Scene::RunPhysicsTicks() {
    RunHook(physicsTicking, Behaviour::kEmptyPhysicsTick, [](Behaviour& behaviour) { behaviour.PhysicsTick(); });
}

// Checks neither `initialized` nor `begun`, so a live, enabled behaviour can get this call before
// its Begin.
void Scene::BroadcastAppPause(bool paused) {
    WalkLive([paused](Behaviour& behaviour) { behaviour.OnAppPause(paused); });
}

void Scene::BroadcastAppFocus(bool focused) {
    WalkLive([focused](Behaviour& behaviour) { behaviour.OnAppFocus(focused); });
}

Scene::FrozenTransforms::FrozenTransforms(Scene& owner) : scene(owner) {
    KIV_ASSERT(scene.frozenPass == 0, "Scene::FrozenTransforms opened inside another; open one at a time");
    // 0 means "no pass": a wrapped counter skips it.
    if (++scene.lastPass == 0) scene.lastPass = 1;
    scene.frozenPass = scene.lastPass;
}

Scene::FrozenTransforms::~FrozenTransforms() { scene.frozenPass = 0; }

}  // namespace Engine
