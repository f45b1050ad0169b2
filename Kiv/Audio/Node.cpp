/*
 * Hangs the object under its assigned parent when the node starts.
 */
#include "Kiv/Audio/Node.h"

#include "Kiv/Node_Misc.h"

namespace Kiv::Audio {

void Node::OnStart() { Node_Misc::SetParent(this, parent, false); }

}  // namespace Kiv::Audio
