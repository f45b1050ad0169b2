#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LiveSet.h"
#include "Engine/Scene/Prefab.h"

namespace Engine {

/// Owns every scene object for the whole run and calls the behaviours' hooks in a stable order
/// (the order in which they were added). Nothing is freed while the scene lives.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// A new, active object under `parent` (null: a root object).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    /// Builds a fresh copy of the template and runs Initialize on the behaviours it added.
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

    /// Runs Initialize, once, on every behaviour that has not had it, in order.
    void InitializePending();

    const std::vector<GameObject*>& Roots() const { return roots; }
    /// The first object with that name, depth first from the roots; null when none.
    GameObject* Find(const std::string& name) const;
    std::size_t ObjectCount() const { return objects.size(); }

    /// Every part of exactly type T attached so far, in attach order.
    template <typename T>
    const std::vector<Component*>& PartsOf() const {
        static const std::vector<Component*> none;
        auto it = registry.find(std::type_index(typeid(T)));
        return it == registry.end() ? none : it->second;
    }

    /// How many parts were ever attached: a system that looks for new parts of its types can
    /// skip the look while this has not changed.
    std::size_t AttachedParts() const { return attachedParts; }

    /// Files a part of type T that wants its system to look at it (a sound played), so the
    /// system can leave its idle parts alone. The part's owner sees that it is filed at most once
    /// until taken.
    static constexpr std::size_t kWokenRoom = 64;
    template <typename T>
    void Wake(Component* part) {
        std::vector<Component*>& list = woken[std::type_index(typeid(T))];
        // Room for a busy moment's worth from the first one on, so a wake in play never grows it.
        if (list.capacity() == 0) list.reserve(kWokenRoom);
        list.push_back(part);
    }
    /// Appends the parts of type T woken since the last call to `into` and forgets them.
    template <typename T>
    void TakeWoken(std::vector<Component*>& into) {
        auto it = woken.find(std::type_index(typeid(T)));
        if (it == woken.end()) return;
        into.insert(into.end(), it->second.begin(), it->second.end());
        it->second.clear();
    }

    const std::vector<Behaviour*>& Behaviours() const { return behaviours; }
    /// True while the object with that id is active in the hierarchy; lets a system that keeps
    /// ids skip inactive objects without reaching them.
    bool ObjectActive(uint32_t id) const { return activeObjects.Test(id); }

    /// While one lives, no code may write a transform (local values, parents): each object's
    /// world transform is then checked once, at its first use, and not again on later uses. For
    /// systems that read many transforms sharing parents, such as the physics sync. Not nested.
    class FrozenTransforms {
    public:
        explicit FrozenTransforms(Scene& scene);
        FrozenTransforms(const FrozenTransforms&) = delete;
        FrozenTransforms& operator=(const FrozenTransforms&) = delete;
        ~FrozenTransforms();

    private:
        Scene& scene;
    };
    /// The open frozen-transform pass, 0 when none is open.
    uint32_t FrozenPass() const { return frozenPass; }

    /// Frame stages; each walks the behaviours present when it starts, so objects made during
    /// a stage join from the next one.
    void RunBegins();
    void RunTicks();
    void RunLateTicks();
    void RunPhysicsTicks();
    void BroadcastAppPause(bool paused);
    void BroadcastAppFocus(bool focused);

private:
    friend class GameObject;
    /// Files the part by type; returns it as a behaviour when it is one.
    Behaviour* Register(Component* part);
    /// Mirrors the active-in-hierarchy state of the behaviour's object.
    void SetActive(const GameObject& object, bool active);
    /// Runs one per-frame hook on the live, begun behaviours whose hook may do something.
    template <typename Hook>
    void RunHook(LiveSet& set, uint8_t emptyFlag, Hook hook);
    /// Calls `visit` on each behaviour present when the walk starts that is live when reached
    /// (and, with `also`, in that set too).
    template <typename Visit>
    void WalkLive(Visit&& visit, const LiveSet* also = nullptr) const {
        // Behaviours lie scattered in memory: each is fetched while the two before it run.
        liveBehaviours.Walk(
            behaviours.size(),
            [&](std::size_t index) {
                Behaviour* behaviour = behaviours[index];
                if (behaviour->enabled) visit(*behaviour);
            },
            also, [&](std::size_t index) { __builtin_prefetch(behaviours[index]); });
    }
    void AddRoot(GameObject* object) { roots.push_back(object); }
    void RemoveRoot(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    std::vector<Behaviour*> behaviours;
    LiveSet liveBehaviours;  // by registration index: the behaviour's object is active in the hierarchy
    LiveSet unbegun;         // by registration index: Begin has not run
    // By registration index: the hook may do something (it has not reached the empty default).
    LiveSet ticking;
    LiveSet lateTicking;
    LiveSet physicsTicking;
    LiveSet activeObjects;   // by id: the object is active in the hierarchy
    std::unordered_map<std::type_index, std::vector<Component*>> registry;
    std::unordered_map<std::type_index, std::vector<Component*>> woken;
    std::size_t initializedUpTo = 0;
    std::size_t attachedParts = 0;
    uint32_t frozenPass = 0;
    uint32_t lastPass = 0;
};

}  // namespace Engine
