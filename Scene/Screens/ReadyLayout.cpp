/*
 * Builds the steering hint of the ready screen as one group of pictures and labels, and hands its
 * node to the screen.
 */
#include "Scene/Screens/ReadyLayout.h"

#include "Kiv/Application/Screens/GameReady.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

void BuildReadyLayout(UiKit& kit, Kiv::Application::Screens::GameReady& ready) {
    // The children are placed from the group's centre, so moving the group moves the whole hint.
    // "DRAG TO STEER" at -70 ends up 450 below the middle of the screen.
    Engine::GameObject* hint = kit.Group("Tutorial", ready.gameObject, {.position = {0.0f, -380.0f}, .size = {900.0f, 400.0f}});
    // The screen creates the hint when it shows.
    ready.tutorial = kit.Node(hint, false);
    // One soft white is shared by the arrows, the ring and the tap line, which leaves the finger
    // brightest.
    const Engine::Rgba soft{1.0f, 1.0f, 1.0f, 0.8f};
    kit.Picture("Left", hint, "UI/arrow_left", soft, {.position = {-220.0f, 80.0f}, .size = {110.0f, 110.0f}});
    kit.Picture("Finger", hint, "UI/circle", UiKit::kWhite, {.position = {0.0f, 80.0f}, .size = {120.0f, 120.0f}});
    kit.Picture("Ring", hint, "UI/ring", soft, {.position = {0.0f, 80.0f}, .size = {200.0f, 200.0f}});
    kit.Picture("Right", hint, "UI/arrow_right", soft, {.position = {220.0f, 80.0f}, .size = {110.0f, 110.0f}});
    kit.Label("Steer", hint, "DRAG TO STEER", {.size = 60.0f, .key = "DRAG TO STEER", .shadow = true},
              {.position = {0.0f, -70.0f}, .size = {900.0f, 90.0f}});
    kit.Label("Tap", hint, "TAP TO PLAY", {.size = 44.0f, .color = soft, .bold = false, .key = "TAP TO PLAY", .shadow = true},
              {.position = {0.0f, -150.0f}, .size = {900.0f, 70.0f}});
}

}  // namespace Scene
