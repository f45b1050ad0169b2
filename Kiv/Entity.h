#pragma once

#include "Kiv/Node.h"

namespace Kiv::Application {
class Controller;
}

namespace Kiv {

/// The game's base of scene objects: a node that knows the application controller.
class Entity : public Node {
public:
    /// Wired in the scene description; never changed by code.
    Application::Controller* controller = nullptr;
};

}  // namespace Kiv
