#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include "Engine/Core/Fatal.h"
#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Behaviour;
class Scene;

/// A scene object: a node of the hierarchy with a local transform, an active flag and parts.
/// Objects are made by Scene::CreateObject and live as long as the scene.
// What a world-transform check reads (local values, parent, the check record, the scene) comes
// first, close together: the checks visit hundreds of scattered objects a frame. The object is
// not over-aligned: padding every object to 128 bytes spread the scene over more memory and
// made drawn frames slower (about 6 % with the rasteriser on one thread) and headless ones no faster.
class GameObject {
    friend class Scene;

public:
    GameObject(Scene& scene, uint32_t id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// Local transform: position, Euler rotation in degrees (applied z, x, then y) and scale.
    Vec3 localPosition{0.0f};
    Vec3 localRotation{0.0f};
    Vec3 localScale{1.0f};

private:
    uint32_t id;
    GameObject* parent = nullptr;
    // What a world-transform check reads, beside the local values it compares them with: every
    // WorldMatrix() call checks each object up the chain, so these share as few cache lines as
    // the layout allows.
    struct WorldCheck {
        uint32_t version = 0;
        uint32_t parentVersion = 0;
        // The scene's frozen-transform pass in which the check last ran (0: outside any).
        uint32_t pass = 0;
        const GameObject* parent = nullptr;
        // The local values the cached matrices were made from.
        Vec3 position{0.0f};
        Vec3 rotation{0.0f};
        Vec3 scale{1.0f};
    };
    mutable WorldCheck check;
    Scene& scene;
    // Read with the transform by the physics sync, beside it.
    bool activeSelf = true;
    bool activeInHierarchy = true;

public:
    std::string name;
    std::string tag;
    int32_t layer = 0;

    /// A number unique in the scene for the whole run (physics keys its pairs by it).
    uint32_t Id() const { return id; }
    Scene& GetScene() const { return scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Changes the own active flag; OnActivated / OnDeactivated run synchronously on every
    /// behaviour of the sub-tree whose active-in-hierarchy state changes.
    void SetActive(bool active);

    GameObject* Parent() const { return parent; }
    const std::vector<GameObject*>& Children() const { return children; }
    /// Moves the object under `newParent` (null: the scene root), at the end of its children.
    /// `keepWorld` keeps the world position, rotation and scale; otherwise the local ones stay.
    void SetParent(GameObject* newParent, bool keepWorld);
    /// Makes room for `count` children, so objects that gather children in play (a plate its
    /// pickups) never grow the list then.
    void ReserveChildren(std::size_t count) { children.reserve(count); }
    /// The first direct child with that name, or null.
    GameObject* FindChild(const std::string& childName) const;

    Mat4 LocalMatrix() const;
    /// Kept from the last call while no local transform up the hierarchy changed (a change is
    /// found by comparing the local values, so writing the public fields directly is fine).
    Mat4 WorldMatrix() const {
        Resolve();
        return world;
    }
    /// Changes whenever WorldMatrix() changes (checked on each call); 0 before the first call.
    uint32_t WorldVersion() const { return Resolve(); }
    Vec3 WorldPosition() const;
    void SetWorldPosition(const Vec3& position);
    /// World rotation as Euler angles in degrees.
    Vec3 WorldRotation() const;
    void SetWorldRotation(const Vec3& eulerDegrees);
    /// The product of the scales up the hierarchy (exact without rotated, non-uniform parents).
    Vec3 LossyScale() const;

    /// Attaches a new part of type T, constructed from `args`, and returns it.
    template <typename T, typename... Args>
    T* Add(Args&&... args) {
        auto part = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = part.get();
        Attach(std::move(part));
        return raw;
    }

    /// The first part that is a T (or derives from it), or null.
    template <typename T>
    T* Get() const {
        for (const auto& part : parts)
            if (auto* typed = dynamic_cast<T*>(part.get())) return typed;
        return nullptr;
    }

    /// Like Get, but a missing part is a programming error.
    template <typename T>
    T* Require() const {
        T* found = Get<T>();
        KIV_ASSERT(found != nullptr, "GameObject '%s' has no %s part; add it in the scene builder",
                   name.c_str(), typeid(T).name());
        return found;
    }

    /// Every part that is a T, in the order they were added.
    template <typename T>
    void GetAll(std::vector<T*>& out) const {
        for (const auto& part : parts)
            if (auto* typed = dynamic_cast<T*>(part.get())) out.push_back(typed);
    }

    const std::vector<std::unique_ptr<Component>>& Parts() const { return parts; }
    /// The parts that are behaviours, in the order they were added.
    const std::vector<Behaviour*>& Behaviours() const { return behaviours; }

private:
    void Attach(std::unique_ptr<Component> part);
    /// Brings `check`, `local` and `world` up to date: the parent's first, then this object's
    /// when it or the parent changed. Returns the world version.
    uint32_t Resolve() const;
    /// True when the local values are the ones the cached matrices were made from.
    bool LocalUnchanged() const;
    /// True when this object and every one up its chain still hold the local values, parents
    /// and parent versions of their last resolve, so the cached matrices stand as they are.
    bool ChainUnchanged() const;
    void RefreshActiveInHierarchy();

    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> parts;
    std::vector<Behaviour*> behaviours;  // the parts that are behaviours, in attach order
    mutable Mat4 local{1.0f};  // from check's local values
    mutable Mat4 world{1.0f};
    // What SetWorldRotation takes from the parent, kept for the parent's world version it came
    // from: the inverse of the turn read back from the parent's world matrix.
    struct ParentTurn {
        const GameObject* parent = nullptr;
        uint32_t version = 0;
        Mat4 undo{1.0f};
    };
    mutable ParentTurn parentTurn;
};

}  // namespace Engine
