#include "Kiv/Application/Screens/SignIn.h"

#include "Kiv/Times.h"

namespace Kiv::Application::Screens {

bool SignIn::State() const { return Times::HoursElapsedSince("promotion.time", 24); }

}  // namespace Kiv::Application::Screens
