/*
 * Records whether an effect is playing and, on request, passes the same order down the object's
 * whole subtree.
 */
#include "Kiv/Application/Entities/CharacterEmitter.h"

#include "Engine/Scene/GameObject.h"

namespace Kiv::Application::Entities {

namespace {
void SetBelow(const Engine::GameObject& object, bool play) {
    for (Engine::GameObject* child : object.Children()) {
        if (auto* emitter = child->Get<CharacterEmitter>()) {
            if (play) {
                // Passes false because SetBelow descends by itself; true would walk the deeper
                // levels again and count their plays more than once.
                emitter->Play(false);
            } else {
                emitter->Stop(false);
            }
        }
        // Runs even when the child has no emitter, so deeper ones are still reached.
        SetBelow(*child, play);
    }
}
}  // namespace

void CharacterEmitter::Play(bool withChildren) { SetPlaying(true, withChildren); }

void CharacterEmitter::Stop(bool withChildren) { SetPlaying(false, withChildren); }

void CharacterEmitter::SetPlaying(bool play, bool withChildren) {
    playing = play;
    if (play) ++plays;
    if (withChildren) SetBelow(*gameObject, play);
}

}  // namespace Kiv::Application::Entities
