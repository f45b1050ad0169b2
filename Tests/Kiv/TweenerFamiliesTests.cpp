/*
 * Runs tweens of several families on nodes with different components and checks the end values. A
 * tween is built for a node, handed to that node's Sequence, and carried out as frames pass. Which
 * component it changes depends on what the node has.
 */
#include <gtest/gtest.h>

#include "Kiv/Tweener_Camera.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Progress.h"
#include "Kiv/Tweener_Rotate.h"
#include "Kiv/Tweener_Size.h"
#include "Support/NodeFixture.h"

using Tests::NodeFixture;

TEST(TweenerFamilies, EachReachesItsPart) {
    NodeFixture f;
    // The panel has both an image and a canvas group so that Fade has a choice: the group's alpha
    // goes to 0 while the image keeps 1.
    auto* panel = f.Make<Tests::CountingNode, Engine::RectTransform, Engine::Image, Engine::CanvasGroup>();
    auto* eye = f.Make<Tests::CountingNode, Engine::Camera>();
    panel->Create(true);
    eye->Create(true);
    panel->Sequence({Kiv::Tweener_Size::Size(panel, 0.1, 300, 200)});
    panel->Sequence({Kiv::Tweener_Progress::Progress(panel, 0.1, 0.25)});
    panel->Sequence({Kiv::Tweener_Color::Fade(panel, 0.1, 0.0)});
    eye->Sequence({Kiv::Tweener_Camera::Field(eye, 0.1, 70)});
    // With a camera and no image on the node, Color changes the camera's background.
    eye->Sequence({Kiv::Tweener_Color::Color(eye, 0.1, 1, 0, 0, 1)});
    f.Frames(10);
    EXPECT_EQ(panel->components.rectTransform->sizeDelta, Engine::Vec2(300, 200));
    EXPECT_FLOAT_EQ(panel->components.imageRenderer->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(panel->components.canvasRenderer->alpha, 0.0f);  // the group, not the image
    EXPECT_FLOAT_EQ(panel->components.imageRenderer->color.a, 1.0f);
    EXPECT_FLOAT_EQ(eye->components.camera->fieldOfView, 70.0f);
    EXPECT_EQ(eye->components.camera->backgroundColor, (Engine::Rgba{1, 0, 0, 1}));
}

TEST(TweenerFamilies, FadeAndColorWithoutAPartAppendNothing) {
    NodeFixture f;
    auto* bare = f.Make();
    // With no component to act on, the result tests as false.
    EXPECT_FALSE(Kiv::Tweener_Color::Fade(bare, 0.1, 0.5));
    EXPECT_FALSE(Kiv::Tweener_Color::Color(bare, 0.1, 1, 1, 1, 1));
}

TEST(TweenerFamilies, RelativeMovesAndTurnsAddUp) {
    NodeFixture f;
    auto* node = f.Make();
    node->Create(true);
    node->Sequence({Kiv::Tweener_Move::MoveBy(node, 0.2, 1, 0, 0)});
    // Both moves act on the same position, each adding its own offset, so neither may overwrite
    // the other: the end is (1, 2).
    node->Sequence({Kiv::Tweener_Move::MoveBy(node, 0.1, 0, 2, 0)});
    node->Sequence({Kiv::Tweener_Rotate::RotateBy(node, 0.1, 720)});
    f.Frames(20);
    EXPECT_NEAR(node->gameObject->localPosition.x, 1.0f, 1e-5f);
    EXPECT_NEAR(node->gameObject->localPosition.y, 2.0f, 1e-5f);
    // Two full turns stay 720 and are not wrapped round to 0.
    EXPECT_NEAR(node->gameObject->localRotation.z, 720.0f, 1e-3f);
}
