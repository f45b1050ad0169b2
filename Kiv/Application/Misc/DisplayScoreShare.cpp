/*
 * Rewrites the label from the counter's values on each tick, so a new best needs no notification.
 */
#include "Kiv/Application/Misc/DisplayScoreShare.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Entities/Text.h"

namespace Kiv::Application::Misc {

void DisplayScoreShare::Tick() { text->SetData({controller->counter->values.score.best}); }

}  // namespace Kiv::Application::Misc
