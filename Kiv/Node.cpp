#include "Kiv/Node.h"

#include "Engine/Scene/GameObject.h"
#include "Kiv/Node_Physics.h"
#include "Kiv/Pool.h"

namespace Kiv {

void Node::Initialize() {
    Base::Initialize();
    OnStart();
}

void Node::Begin() {
    if (states.create || autocreate)
        Create(true);
    else
        Destroy(false);
}

void Node::OnDeactivated() { StopTweens(false); }

Node* Node::Create(bool action) {
    if (states.create) return this;
    states.create = true;
    heldByPool = states.pool;
    gameObject->SetActive(true);
    if (action) {
        Node_Physics::SetVelocity(this, Engine::Vec3(0.0f));
        Node_Physics::SetAngularVelocity(this, Engine::Vec3(0.0f));
        OnCreate();
    }
    return this;
}

void Node::Destroy(bool action) {
    if (!states.create && action) return;
    states.create = false;
    gameObject->SetActive(false);
    // A pooled node that is not live (destroyed before its first frame) must not be released
    // again: that would move a free element into the live part of the pool.
    const bool release = heldByPool;
    heldByPool = false;
    if (states.pool && release) pool->Destroy(poolIndex);
    if (action) {
        StopTweens(true);
        OnDestroy();
    }
}

}  // namespace Kiv
