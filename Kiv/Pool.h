#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Prefab.h"

namespace Kiv {

class Node;

/// A growable pool of copies of one template. Live elements sit at positions 0..index, free
/// ones after them, and each element's poolIndex equals its position. Released elements are
/// reused before new ones are made; nothing is ever freed.
class Pool : public Engine::Behaviour {
public:
    struct Parameters {
        int32_t count = 0;
        int32_t index = -1;
        int32_t capacity = 0;
    };

    /// The template copied to make new elements (scene description).
    Engine::Prefab reference;
    Parameters parameters;

    /// Takes a free element (making one when none is free) and creates it with Create(true).
    Node* Create();
    /// Moves the live element at `index` to the free part. Called by Node::Destroy only.
    void Destroy(int32_t index);
    /// Makes one more element from the template, not yet created.
    void CreateElement();
    /// Makes free elements until the pool holds `capacity`, each left inactive and unstarted as
    /// a destroyed element is, so play up to that many live ones makes (and allocates) nothing.
    void Warm(int32_t capacity);
    void DestroyElement() {}
    /// The last live element.
    Node* Element() const { return Element(parameters.index); }
    Node* Element(int32_t index) const;
    int32_t Count() const { return parameters.count; }
    const std::vector<Node*>& GetElements() const { return elements; }
    const Engine::Prefab& GetReference() const { return reference; }
    /// Destroys every live element without hooks; the elements stay for reuse.
    void Clear();
    /// Exchanges two list positions (poolIndex untouched).
    void Swap(int32_t index1, int32_t index2);
    /// Freezes / thaws every live element.
    virtual void Pause();
    virtual void Resume();

private:
    std::vector<Node*> elements;
};

}  // namespace Kiv
