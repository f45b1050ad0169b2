/*
 * Turns physics contacts and overlaps into typed handler calls chosen by the other object's tag,
 * so that a subclass such as Character overrides handlers instead of testing tags. The per-frame
 * step refreshes the colour and, during a run, recycles an element that has dropped far enough
 * behind the ball. It leaves the z it read in tickZ, which Coin::Tick uses after calling this
 * step.
 */
#include "Kiv/Application/Entities/Element.h"

#include <string_view>

#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Control.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Entities/Boost.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Entities/Coin.h"
#include "Kiv/Application/Entities/FinishPlate.h"
#include "Kiv/Application/Entities/Plate.h"
#include "Kiv/Application/Entities/Trampoline.h"
#include "Kiv/Node_Color.h"

namespace Kiv::Application::Entities {

namespace {

// False when there is no other object, so the handlers below can call Other without a null test of
// their own.
bool Tagged(const Engine::Contact& contact, std::string_view tag) {
    return contact.other != nullptr && contact.other->tag == tag;
}

// Every template with one of the world tags carries the matching entity; a tagged object
// without it is a scene-builder mistake, stopped with the object's name.
template <typename T>
T* Other(const Engine::Contact& contact) {
    return contact.other->Require<T>();
}

}  // namespace

// At most one handler runs per contact, and a tag not listed here is ignored. The jump disk
// handler gets the contact alone, with no entity looked up.
void Element::OnContactEnter(const Engine::Contact& contact) {
    if (Tagged(contact, "JUMPDISK"))
        OnCollisionEnterWithJumpDisk(contact);
    else if (Tagged(contact, "CHARACTER"))
        OnCollisionEnterWithCharacter(contact, Other<Character>(contact));
    else if (Tagged(contact, "PLATE"))
        OnCollisionEnterWithPlate(contact, Other<Plate>(contact));
    else if (Tagged(contact, "TRAMPOLINE"))
        OnCollisionEnterWithTrampoline(contact, Other<Trampoline>(contact));
}

void Element::OnContactExit(const Engine::Contact& contact) {
    if (Tagged(contact, "CHARACTER"))
        OnCollisionExitWithCharacter(contact, Other<Character>(contact));
    else if (Tagged(contact, "PLATE"))
        OnCollisionExitWithPlate(contact, Other<Plate>(contact));
    else if (Tagged(contact, "TRAMPOLINE"))
        OnCollisionExitWithTrampoline(contact, Other<Trampoline>(contact));
    else if (Tagged(contact, "JUMPDISK"))
        OnCollisionExitWithJumpDisk(contact);
}

void Element::OnContactStay(const Engine::Contact& contact) {
    if (Tagged(contact, "PLATE")) OnCollisionStayWithPlate(contact, Other<Plate>(contact));
}

// BOOST, COIN and FINISH are handled only as overlaps, CHARACTER and JUMPDISK only as contacts;
// PLATE and TRAMPOLINE can arrive either way, through separate handlers.
void Element::OnOverlapEnter(const Engine::Contact& volume) {
    if (Tagged(volume, "PLATE"))
        OnTriggerEnterWithPlate(volume, Other<Plate>(volume));
    else if (Tagged(volume, "TRAMPOLINE"))
        OnTriggerEnterWithTrampoline(volume, Other<Trampoline>(volume));
    else if (Tagged(volume, "BOOST"))
        OnTriggerEnterWithBoost(volume, Other<Boost>(volume));
    else if (Tagged(volume, "COIN"))
        OnTriggerEnterWithCoin(volume, Other<Coin>(volume));
    else if (Tagged(volume, "FINISH"))
        OnTriggerEnterWithFinishPlate(volume, Other<FinishPlate>(volume));
}

void Element::OnOverlapExit(const Engine::Contact& volume) {
    if (Tagged(volume, "PLATE"))
        OnTriggerExitWithPlate(volume, Other<Plate>(volume));
    else if (Tagged(volume, "TRAMPOLINE"))
        OnTriggerExitWithTrampoline(volume, Other<Trampoline>(volume));
    else if (Tagged(volume, "BOOST"))
        OnTriggerExitWithBoost(volume, Other<Boost>(volume));
    else if (Tagged(volume, "COIN"))
        OnTriggerExitWithCoin(volume, Other<Coin>(volume));
    else if (Tagged(volume, "FINISH"))
        OnTriggerExitWithFinishPlate(volume, Other<FinishPlate>(volume));
}

void Element::OnOverlapStay(const Engine::Contact& volume) {
    if (Tagged(volume, "BOOST")) OnTriggerStayWithBoost(volume, Other<Boost>(volume));
}

// The default look follows the control's current colour. Tick calls this every frame, so a
// subclass with its own colours has to override it, as Coin does with an empty body.
void Element::UpdateColor() { Node_Color::SetColor(this, Node_Color::GetColor(controller->control)); }

void Element::Tick() {
    if (!states.create) return;
    // Comes before the state test, so colours keep following outside a run too.
    UpdateColor();
    // Leaving here keeps the old tickZ, which is why Coin::Tick repeats the created and GAME tests
    // before reading it.
    if (controller->state != State::GAME) return;
    const float ball = controller->character->FrameZ();
    tickZ = gameObject->WorldPosition().z;
    // With the ball at z = 100, an element stays while its z is at least 100 - kRecycleDistance;
    // exactly on the limit it still stays.
    if (tickZ >= ball - kRecycleDistance) return;
    // Destroying a node leaves the hierarchy as it is, so the children list is stable here.
    for (Engine::GameObject* child : gameObject->Children())
        if (Node* node = child->Get<Node>()) node->Destroy(true);
    // The element goes after its direct children, so a coin parented to a plate is destroyed along
    // with it. The loop does not descend to deeper levels itself.
    Destroy(true);
}

}  // namespace Kiv::Application::Entities
