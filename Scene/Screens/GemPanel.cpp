/*
 * Builds the gem pill and ties its number to the player's gem count. A CounterReadout on the
 * label's own object holds the text and a function that fetches the current value.
 */
#include "Scene/Screens/GemPanel.h"

#include "Engine/Render/UIText.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/CounterReadout.h"

namespace Scene {

Kiv::Entity* BuildGemPanel(UiKit& kit, Engine::GameObject* parent, Kiv::Application::Controller* controller,
                           const Place& place) {
    Engine::GameObject* panel = kit.Picture("Currency", parent, "UI/button", UiKit::kShade, place);
    kit.Picture("Gem", panel, "UI/gem", UiKit::kWhite, {.anchor = {0.0f, 0.5f}, .position = {60.0f, 0.0f}, .size = {80.0f, 80.0f}});
    // Measured from the pill's left edge, the gem covers 20 to 100 and this box 100 to 280, so
    // left alignment keeps the digits beside the gem however many there are.
    Kiv::Entities::Text* gems = kit.Label("Value", panel, "^1", {.size = 64.0f},
                                          {.anchor = {0.0f, 0.5f}, .position = {190.0f, 0.0f}, .size = {180.0f, 90.0f}});
    gems->gameObject->Get<Engine::UIText>()->alignment = Engine::TextAlignment::LEFT;
    auto* readout = gems->gameObject->Add<CounterReadout>();
    readout->text = gems;
    // Goes through the controller at each read, so the counter must be set before the first one.
    readout->read = [controller] { return controller->counter->values.currency; };
    return kit.Node(panel, true);
}

}  // namespace Scene
