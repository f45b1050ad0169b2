#pragma once

#include "Kiv/Entity.h"

namespace Kiv::Application {

/// The cross-promotion list of the settings screen.
class ControllerApplications : public Entity {};

}  // namespace Kiv::Application
