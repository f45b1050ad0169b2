/*
 * Sets the icon spinning at creation; the text is not written here.
 */
#include "Kiv/Application/Misc/DisplayCurrency.h"

#include "Kiv/Application/Screens/Motion.h"

namespace Kiv::Application::Misc {

void DisplayCurrency::OnCreate() { Motion::Spin(icon); }

}  // namespace Kiv::Application::Misc
