#pragma once

#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Application::Popups {

/// The timed present's reward popup.
class CurrencyPresent : public Popup {};

}  // namespace Kiv::Application::Popups
