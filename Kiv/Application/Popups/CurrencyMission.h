#pragma once

#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Application::Popups {

/// The mission panel's reward popup: pays a completed mission.
class CurrencyMission : public Popup {};

}  // namespace Kiv::Application::Popups
