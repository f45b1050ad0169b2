#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Marks a UI object as a button: the top-most interactable one under the pointer receives
/// the pointer entries (see PointerReceiver).
class UIButton : public Component {
public:
    bool interactable = true;
    /// Space and Enter press this button when no other button has the focus (the top-most
    /// default button shown wins).
    bool isDefault = false;
};

}  // namespace Engine
