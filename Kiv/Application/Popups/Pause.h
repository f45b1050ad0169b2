#pragma once

#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Application::Popups {

/// The pause popup: resume, restart or back home.
class Pause : public Popup {};

}  // namespace Kiv::Application::Popups
