/*
 * Shows the prize icon of a wheel sector. Creation and each refresh run the same path: hide all
 * three icons, check the prize kind against the store, then show the icon that matches.
 */
#include "Kiv/Application/Entities/DisplayWheelElement.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"

namespace Kiv::Application::Entities {

namespace {

using Type = Misc::DisplayWheel::Type;

void Hide(Node* icon) {
    if (icon != nullptr) icon->Destroy(true);
}

void Show(Node* icon) {
    if (icon != nullptr) icon->Create(true);
}

}  // namespace

void DisplayWheelElement::OnCreate() {
    Entity::OnCreate();
    UpdateStates();
}

void DisplayWheelElement::OnDestroy() {
    Entity::OnDestroy();
    Hide(states.currency);
    Hide(states.plate);
    Hide(states.ball);
}

void DisplayWheelElement::UpdateStates() {
    // The kind may have changed since the last call, so the old icon must go first.
    Hide(states.currency);
    Hide(states.plate);
    Hide(states.ball);
    if (type == Type::BALL || type == Type::PLATE) {
        const auto kind = type == Type::BALL ? Misc::Item::Type::BALL : Misc::Item::Type::PLATE;
        // Written before the switch: a BALL sector with a count of 0 shows the gem icon in this
        // same call.
        if (controller->controllers.store->GetCurrencyItemsCount(kind, false) <= 0) type = Type::CURRENCY;
    }
    switch (type) {
        case Type::CURRENCY: Show(states.currency); break;
        case Type::BALL: Show(states.ball); break;
        case Type::PLATE: Show(states.plate); break;
        // A sector without a prize kind keeps all three icons hidden.
        case Type::NONE: break;
    }
}

}  // namespace Kiv::Application::Entities
