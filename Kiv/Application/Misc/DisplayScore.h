#pragma once

#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Misc {

/// The best-score panel of the result screen: the best score in gold, pulsing white while the
/// run has just beaten it.
class DisplayScore : public Entity {
public:
    Node* icon = nullptr;
    /// "^1": the best score.
    Kiv::Entities::Text* text = nullptr;

    void OnCreate() override;
};

}  // namespace Kiv::Application::Misc
