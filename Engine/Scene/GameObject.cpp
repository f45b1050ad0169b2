#include "Engine/Scene/GameObject.h"

#include <algorithm>
#include <cstring>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformMath.h"

namespace Engine {

GameObject::GameObject(Scene& owner, uint32_t objectId, std::string objectName)
    : id(objectId), scene(owner), name(std::move(objectName)) {}

void GameObject::Attach(std::unique_ptr<Component> part) {
    part->gameObject = this;
    Component* raw = part.get();
    parts.push_back(std::move(part));
    if (Behaviour* behaviour = scene.Register(raw)) behaviours.push_back(behaviour);
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf && (parent == nullptr || parent->activeInHierarchy);
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    scene.SetActive(*this, now);
    // Hooks may change the hierarchy further; walk copies of the lists as they are now.
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count && activeInHierarchy == now; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (!behaviour->enabled) continue;
        if (now)
            behaviour->OnActivated();
        else
            behaviour->OnDeactivated();
    }
    if (activeInHierarchy != now) return;  // a hook flipped this object back; that call already walked down
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshActiveInHierarchy();
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent) return;
    for (GameObject* p = newParent; p != nullptr; p = p->parent)
        KIV_ASSERT(p != this, "GameObject '%s': cannot become a child of its own descendant '%s'", name.c_str(),
                   newParent->name.c_str());
    const Mat4 world = WorldMatrix();
    if (parent != nullptr)
        parent->children.erase(std::find(parent->children.begin(), parent->children.end(), this));
    else
        scene.RemoveRoot(this);
    parent = newParent;
    if (parent != nullptr)
        parent->children.push_back(this);
    else
        scene.AddRoot(this);
    if (keepWorld) {
        const Mat4 local = parent != nullptr ? glm::inverse(parent->WorldMatrix()) * world : world;
        TransformMath::Decompose(local, localPosition, localRotation, localScale);
    }
    RefreshActiveInHierarchy();
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (GameObject* child : children)
        if (child->name == childName) return child;
    return nullptr;
}

Mat4 GameObject::LocalMatrix() const { return TransformMath::Compose(localPosition, localRotation, localScale); }

namespace {

// Bit for bit, so a cached matrix is exactly what composing again would give (-0 and NaN included).
// Compared as integers, without branches: the check runs hundreds of times a frame, and a call
// to the library's memcmp costs more than the compare itself.
bool SameBits(const Vec3& a, const Vec3& b) {
    uint32_t x[3], y[3];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    return ((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2])) == 0;
}

}  // namespace

bool GameObject::LocalUnchanged() const {
    return check.version != 0 && SameBits(check.position, localPosition) && SameBits(check.rotation, localRotation) &&
           SameBits(check.scale, localScale);
}

bool GameObject::ChainUnchanged() const {
    for (const GameObject* object = this;; object = object->parent) {
        const WorldCheck& seen = object->check;
        if (!object->LocalUnchanged() || seen.parent != object->parent) return false;
        if (object->parent == nullptr) return seen.parentVersion == 0;
        if (seen.parentVersion != object->parent->check.version) return false;
    }
}

uint32_t GameObject::Resolve() const {
    // While transforms are frozen, one check an object is enough: nothing can have moved since.
    const uint32_t pass = scene.FrozenPass();
    if (pass != 0 && check.pass == pass) return check.version;
    // Most objects and their chains are still: one walk up finds that without the calls below.
    if (pass == 0 && ChainUnchanged()) return check.version;
    check.pass = pass;
    const uint32_t parentVersion = parent != nullptr ? parent->Resolve() : 0;
    const bool localSame = LocalUnchanged();
    if (localSame && check.parent == parent && check.parentVersion == parentVersion) return check.version;
    if (!localSame) {
        // An object that only slides (a moving plate) keeps its turn and scale: the matrix takes
        // the new position alone, exactly as composing it again would give it.
        const bool slid =
            check.version != 0 && SameBits(check.rotation, localRotation) && SameBits(check.scale, localScale);
        check.position = localPosition;
        check.rotation = localRotation;
        check.scale = localScale;
        if (slid)
            local[3] = Vec4(localPosition, 1.0f);
        else
            local = LocalMatrix();
    }
    world = parent != nullptr ? parent->world * local : local;
    check.parent = parent;
    check.parentVersion = parentVersion;
    // 0 means "never computed"; a wrapped counter skips it.
    if (++check.version == 0) check.version = 1;
    return check.version;
}

Vec3 GameObject::WorldPosition() const {
    if (parent == nullptr) return localPosition;
    parent->Resolve();
    return Vec3(parent->world * Vec4(localPosition, 1.0f));
}

void GameObject::SetWorldPosition(const Vec3& position) {
    localPosition = parent != nullptr ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(position, 1.0f)) : position;
}

Vec3 GameObject::WorldRotation() const {
    Vec3 position, rotation, scale;
    TransformMath::Decompose(WorldMatrix(), position, rotation, scale);
    return rotation;
}

void GameObject::SetWorldRotation(const Vec3& eulerDegrees) {
    if (parent == nullptr) {
        localRotation = eulerDegrees;
        return;
    }
    // A moving body sets its turn every step under a parent that mostly stands still: the
    // parent's turn is read back (a decomposition and a rotation matrix) only when it changed.
    const uint32_t version = parent->WorldVersion();
    if (parentTurn.parent != parent || parentTurn.version != version) {
        Vec3 parentPosition, parentRotation, parentScale;
        TransformMath::Decompose(parent->world, parentPosition, parentRotation, parentScale);
        parentTurn = ParentTurn{parent, version, glm::transpose(TransformMath::RotationMatrix(parentRotation))};
    }
    const Mat4 local = parentTurn.undo * TransformMath::RotationMatrix(eulerDegrees);
    localRotation = TransformMath::EulerFromMatrix(local);
}

Vec3 GameObject::LossyScale() const { return parent != nullptr ? parent->LossyScale() * localScale : localScale; }

}  // namespace Engine
