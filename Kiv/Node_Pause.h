#pragma once

namespace Kiv {
class Node;
}

namespace Kiv::Node_Pause {

/// Freezes the node: saves its body velocities, stops simulating the body and pauses its
/// sequences. A second Pause does nothing.
void Pause(Node* node);
/// Thaws a frozen node: restores the saved velocities, simulates again and resumes its
/// sequences. Does nothing on a node that is not frozen.
void Resume(Node* node);

}  // namespace Kiv::Node_Pause
