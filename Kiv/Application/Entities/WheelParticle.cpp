/*
 * Gives the particle a randomly picked sprite; the list must be filled before SetSprite runs.
 */
#include "Kiv/Application/Entities/WheelParticle.h"

#include "Kiv/List_Random.h"
#include "Kiv/Node_Misc.h"

namespace Kiv::Application::Entities {

void WheelParticle::SetSprite() { Node_Misc::SetSprite(this, List_Random::Random(sprites)); }

}  // namespace Kiv::Application::Entities
