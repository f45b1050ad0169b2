#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A group alpha applied to a UI sub-tree; also gates pointer input for the sub-tree.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Engine
