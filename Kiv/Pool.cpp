/*
 * Keeps live and free nodes in one list, split at parameters.index, the position of the last live
 * one. Create moves that boundary up and copies the template only when the list has run out;
 * Destroy swaps a node behind the boundary and lowers it. Clear, Pause and Resume walk the whole
 * list and pick nodes by their create state instead.
 */
#include "Kiv/Pool.h"

#include <utility>

#include "Engine/Core/Fatal.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Kiv/Node.h"
#include "Kiv/Node_Pause.h"

namespace Kiv {

Node* Pool::Create() {
    parameters.index += 1;
    parameters.count += 1;
    // With capacity 2 and both elements live, index has just gone from 1 to 2, past the end of the
    // list, so a third element is made at position 2.
    if (parameters.index >= parameters.capacity) CreateElement();
    return Element()->Create(true);
}

void Pool::CreateElement() {
    Engine::GameObject* copy = gameObject->GetScene().Instantiate(reference, gameObject);
    Node* node = copy->Get<Node>();
    KIV_ASSERT(node != nullptr, "Pool '%s': its template '%s' has no Node behaviour on its top object",
               gameObject->name.c_str(), copy->name.c_str());
    elements.push_back(node);
    node->states.pool = true;
    node->pool = this;
    // Capacity still equals the new element's position here, so it has to be read before it grows.
    node->poolIndex = parameters.capacity;
    parameters.capacity += 1;
}

void Pool::Warm(int32_t capacity) {
    while (parameters.capacity < capacity) {
        CreateElement();
        // What a node's first frame does to one that is neither created nor autocreate.
        elements.back()->Destroy(false);
    }
}

void Pool::Destroy(int32_t index) {
    if (parameters.index < 0) return;
    // The last live node fills the gap: with 0..3 live, releasing 1 swaps positions 1 and 3,
    // rewrites both poolIndex values and leaves 0..2 live.
    Swap(index, parameters.index);
    Element(index)->poolIndex = index;
    Element(parameters.index)->poolIndex = parameters.index;
    parameters.count -= 1;
    parameters.index -= 1;
}

Node* Pool::Element(int32_t index) const {
    KIV_ASSERT(index >= 0 && index < static_cast<int32_t>(elements.size()), "Pool '%s': Element(%d) outside 0..%d",
               gameObject->name.c_str(), index, static_cast<int32_t>(elements.size()) - 1);
    return elements[static_cast<std::size_t>(index)];
}

void Pool::Clear() {
    for (Node* node : elements) {
        if (!node->states.create) continue;
        // The pool state is off just for the Destroy call, and index is counted down here instead,
        // one step per created node.
        node->states.pool = false;
        node->Destroy(false);
        node->states.pool = true;
        parameters.index -= 1;
    }
    parameters.count = 0;
}

void Pool::Swap(int32_t index1, int32_t index2) {
    const int32_t last = static_cast<int32_t>(elements.size()) - 1;
    KIV_ASSERT(index1 >= 0 && index1 <= last && index2 >= 0 && index2 <= last, "Pool '%s': Swap(%d, %d) outside 0..%d",
               gameObject->name.c_str(), index1, index2, last);
    std::swap(elements[static_cast<std::size_t>(index1)], elements[static_cast<std::size_t>(index2)]);
}

void Pool::Pause() {
    for (Node* node : elements)
        if (node->states.create) Node_Pause::Pause(node);
}

void Pool::Resume() {
    for (Node* node : elements)
        if (node->states.create) Node_Pause::Resume(node);
}

}  // namespace Kiv
