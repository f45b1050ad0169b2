/*
 * Builds a button of fixed size at the bottom edge of its parent, with a label and, for a rewarded
 * video, a mark at its left.
 */
#include "Scene/Screens/WideButton.h"

#include <utility>

#include "Engine/Render/CanvasGroup.h"
#include "Kiv/Entities/Button.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {
constexpr float kWidth = 560.0f;
constexpr float kHeight = 130.0f;
constexpr float kVideoIndent = 90.0f;
}  // namespace

Kiv::Entities::Button* WideButton(UiKit& kit, Engine::GameObject* parent, const char* id, const char* key,
                                  const Engine::Rgba& color, bool video, Engine::Action onClick) {
    Kiv::Entities::Button* button = kit.Button(id, parent, "UI/button", color,
                                               {.anchor = {0.5f, 0.0f}, .size = {kWidth, kHeight}}, std::move(onClick));
    button->autocreate = false;
    button->gameObject->Add<Engine::CanvasGroup>();
    const float indent = video ? kVideoIndent : 0.0f;
    // The label loses the whole indent in width and moves by half of it, which for a centred
    // rectangle takes the room from the left alone: 430 wide at x 45 with the mark, 520 at x 0
    // without.
    kit.Label("Label", button->gameObject, key, {.size = 48.0f, .key = key},
              {.position = {indent * 0.5f, 0.0f}, .size = {kWidth - 40.0f - indent, 100.0f}});
    if (video)
        kit.Picture("Video", button->gameObject, "UI/play", UiKit::kWhite,
                    {.anchor = {0.0f, 0.5f}, .position = {75.0f, 0.0f}, .size = {60.0f, 60.0f}});
    return button;
}

}  // namespace Scene
