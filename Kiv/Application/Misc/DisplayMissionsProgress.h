#pragma once

#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Misc {

/// The mission panel's progress bar: at each creation it shows the progress committed before the
/// last game, then fills to the progress after it (or empties, when a limited mission ran out of
/// games) while its counter follows.
class DisplayMissionsProgress : public Entity {
public:
    /// "^1/^2": the value and the goal.
    Kiv::Entities::Text* text = nullptr;
    Node* background = nullptr;
    /// The bar whose fill shows the progress.
    Node* foreground = nullptr;

    void OnCreate() override;

private:
    double start = 0.0;
    double current = 0.0;
    double complete = 0.0;
};

}  // namespace Kiv::Application::Misc
