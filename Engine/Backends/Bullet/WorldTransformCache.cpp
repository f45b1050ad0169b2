/*
 * Keeps one world matrix per object id, which a lookup composes again only when something it was
 * built from differs. Lookups settle the parent chain first, and each recomputed entry takes a new
 * version number, which is how a parent's change reaches its children. BeginStep has to come
 * before a step's lookups, as it sizes the table.
 */
#include "Engine/Backends/Bullet/WorldTransformCache.h"

#include "Engine/Scene/GameObject.h"

namespace Engine {

void WorldTransformCache::BeginStep(std::size_t objectCount) {
    // Object ids run from 1 to the object count; growing happens only while the scene grows.
    if (entries.size() < objectCount + 1) entries.resize(objectCount + 1);
    ++step;
}

const WorldTransformCache::Entry& WorldTransformCache::Resolve(const GameObject& object) { return Check(object); }

WorldTransformCache::Entry& WorldTransformCache::Check(const GameObject& object) {
    KIV_ASSERT(object.Id() < entries.size(),
               "WorldTransformCache: object '%s' is newer than the step; call BeginStep first", object.name.c_str());
    Entry& entry = entries[object.Id()];
    if (entry.checkedInStep == step) return entry;
    entry.checkedInStep = step;
    const GameObject* parent = object.Parent();
    // The parent is checked first, so its entry is current when this one compares against it.
    const uint32_t parentVersion = parent != nullptr ? Check(*parent).version : 0;
    // A moved parent shows as a version mismatch: an entry built from parent version 5 is
    // recomputed once the parent has 9, though its own local values are the same.
    const bool same = entry.version != 0 && entry.parent == parent && entry.parentVersion == parentVersion &&
                      entry.position == object.localPosition && entry.rotation == object.localRotation &&
                      entry.scale == object.localScale;
    if (!same) Recompute(entry, object);
    return entry;
}

// Recomputes even after Check, which returns early for an entry already checked in this step and
// would miss the values just written.
uint32_t WorldTransformCache::Refresh(const GameObject& object) {
    Entry& entry = Check(object);
    Recompute(entry, object);
    return entry.version;
}

void WorldTransformCache::Recompute(Entry& entry, const GameObject& object) {
    const GameObject* parent = object.Parent();
    // When only the parent changed, the stored local matrix is reused and the cost is one matrix
    // product.
    const bool localChanged = entry.version == 0 || entry.position != object.localPosition ||
                              entry.rotation != object.localRotation || entry.scale != object.localScale;
    if (localChanged) {
        entry.position = object.localPosition;
        entry.rotation = object.localRotation;
        entry.scale = object.localScale;
        entry.local = object.LocalMatrix();
    }
    entry.parent = parent;
    if (parent != nullptr) {
        const Entry& parentEntry = entries[parent->Id()];
        entry.parentVersion = parentEntry.version;
        entry.world = parentEntry.world * entry.local;
    } else {
        entry.parentVersion = 0;
        entry.world = entry.local;
    }
    entry.version = nextVersion++;
}

}  // namespace Engine
