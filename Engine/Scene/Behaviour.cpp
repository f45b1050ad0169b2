/*
 * Tells whether a behaviour is live; one without an object is not.
 */
#include "Engine/Scene/Behaviour.h"

#include "Engine/Scene/GameObject.h"

namespace Engine {

bool Behaviour::IsLive() const { return enabled && gameObject != nullptr && gameObject->ActiveInHierarchy(); }

}  // namespace Engine
