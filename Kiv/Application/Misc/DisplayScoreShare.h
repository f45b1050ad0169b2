#pragma once

#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Misc {

/// A best-score label kept up to date every frame.
class DisplayScoreShare : public Entity {
public:
    Node* icon = nullptr;
    /// "^1": the best score.
    Kiv::Entities::Text* text = nullptr;

    void Tick() override;
};

}  // namespace Kiv::Application::Misc
