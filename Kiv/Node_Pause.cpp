/*
 * Freezes and thaws a node, using pause.state to ignore repeated calls and pause to carry
 * velocities between the two.
 */
#include "Kiv/Node_Pause.h"

#include "Kiv/Node.h"
#include "Kiv/Node_Physics.h"

namespace Kiv::Node_Pause {

void Pause(Node* node) {
    if (node->pause.state) return;
    node->pause.state = true;
    // Read before simulation stops, so the stored values are those of the moving body.
    node->pause.velocity = Node_Physics::GetVelocity(node);
    node->pause.angularVelocity = Node_Physics::GetAngularVelocity(node);
    Node_Physics::SetSimulate(node, false);
    node->PauseTweens();
}

void Resume(Node* node) {
    if (!node->pause.state) return;
    node->pause.state = false;
    Node_Physics::SetVelocity(node, node->pause.velocity);
    Node_Physics::SetAngularVelocity(node, node->pause.angularVelocity);
    Node_Physics::SetSimulate(node, true);
    node->ResumeTweens();
}

}  // namespace Kiv::Node_Pause
