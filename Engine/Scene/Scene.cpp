#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    objects.push_back(std::make_unique<GameObject>(*this, static_cast<uint32_t>(objects.size() + 1), std::move(name)));
    GameObject* object = objects.back().get();
    roots.push_back(object);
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
        Behaviour* behaviour = behaviours[initializedUpTo++];
        behaviour->initialized = true;
        behaviour->Initialize();
    }
}

GameObject* Scene::Find(const std::string& name) const {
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

void Scene::Register(Component* part) {
    registry[std::type_index(typeid(*part))].push_back(part);
    if (auto* behaviour = dynamic_cast<Behaviour*>(part)) behaviours.push_back(behaviour);
}

void Scene::RemoveRoot(GameObject* object) {
    roots.erase(std::find(roots.begin(), roots.end(), object));
}

void Scene::RunBegins() {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour->begun || !behaviour->initialized || !behaviour->IsLive()) continue;
        behaviour->begun = true;
        behaviour->Begin();
    }
}

void Scene::RunTicks() {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour->begun && behaviour->IsLive()) behaviour->Tick();
    }
}

void Scene::RunLateTicks() {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour->begun && behaviour->IsLive()) behaviour->LateTick();
    }
}

void Scene::RunPhysicsTicks() {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour->begun && behaviour->IsLive()) behaviour->PhysicsTick();
    }
}

void Scene::BroadcastAppPause(bool paused) {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i)
        if (behaviours[i]->IsLive()) behaviours[i]->OnAppPause(paused);
}

void Scene::BroadcastAppFocus(bool focused) {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i)
        if (behaviours[i]->IsLive()) behaviours[i]->OnAppFocus(focused);
}

}  // namespace Engine
