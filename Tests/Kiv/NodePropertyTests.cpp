/*
 * Checks the free helper functions that read and write a node's colour, position, rotation, size
 * and physics through whichever engine parts the node carries. Each test builds nodes with chosen
 * parts, calls a setter, and then looks at the part itself or at the matching getter. Getters and
 * setters are not always mirror images, and several tests hold those differences in place. Bare
 * nodes show the fallback values returned when the needed part is absent.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Scene.h"
#include "Kiv/Material_Color.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Physics.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Size.h"

namespace {

// A scene object carrying a framework behaviour, with the parts each test asks for.
struct Fixture {
    Engine::Scene scene;
    // Parts go on before the behaviour and initialisation runs last, so the returned node's
    // components already point at its parts. With no template arguments the fold does nothing and
    // the node is bare.
    template <typename... Parts>
    Kiv::Base* Make() {
        Engine::GameObject* object = scene.CreateObject("node");
        (object->Add<Parts>(), ...);
        auto* base = object->Add<Kiv::Base>();
        scene.InitializePending();
        return base;
    }
};

}  // namespace

TEST(NodeColor, FadePrefersTheFadeGroup) {
    Fixture f;
    // The node carries both a fade group and an image, so it shows which of them the setter and
    // the getter choose.
    Kiv::Base* panel = f.Make<Engine::CanvasGroup, Engine::Image>();
    Kiv::Node_Color::SetFade(panel, 0.3);
    EXPECT_FLOAT_EQ(panel->components.canvasRenderer->alpha, 0.3f);
    EXPECT_FLOAT_EQ(panel->components.imageRenderer->color.a, 1.0f);
    // Reading goes the other way round: the image comes before the fade group.
    EXPECT_FLOAT_EQ(Kiv::Node_Color::GetFade(panel), 1.0f);
}

TEST(NodeColor, SetColorReachesEveryPart) {
    Fixture f;
    Kiv::Base* node = f.Make<Engine::SpriteRenderer, Engine::UIText>();
    const Engine::Rgba red{1, 0, 0, 1};
    Kiv::Node_Color::SetColor(node, red);
    EXPECT_EQ(node->components.spriteRenderer->color, red);
    EXPECT_EQ(node->components.text->color, red);
    EXPECT_EQ(Kiv::Node_Color::GetColor(node), red);
    // A node with nothing to colour reports opaque black.
    EXPECT_EQ(Kiv::Node_Color::GetColor(f.Make<>()), (Engine::Rgba{0, 0, 0, 1}));
}

TEST(MaterialColor, AlphaIsAlwaysOpaque) {
    Engine::Material material;
    // The alpha of 0.5 passed in is dropped and 1 is stored.
    Kiv::Material_Color::SetColor(&material, Engine::Rgba{1, 0, 0, 0.5f});
    EXPECT_EQ(material.color, (Engine::Rgba{1, 0, 0, 1}));
}

TEST(NodePosition, SingleComponentSetters) {
    Fixture f;
    Kiv::Base* world = f.Make<>();
    world->gameObject->localPosition = {1, 2, 3};
    Kiv::Node_Position::SetPositionX(world, 5);
    EXPECT_EQ(world->gameObject->localPosition, Engine::Vec3(5, 2, 3));

    Kiv::Base* ui = f.Make<Engine::RectTransform>();
    // With a layout rectangle, positions go to anchoredPosition. The stored z of 7 survives both
    // setters and is visible through GetPositionZ, yet GetPosition reports z as 0.
    ui->components.rectTransform->anchoredPosition = {10, 20, 7};
    Kiv::Node_Position::SetPositionX(ui, 5);
    EXPECT_EQ(Kiv::Node_Position::GetPosition(ui), Engine::Vec3(5, 20, 0));
    EXPECT_FLOAT_EQ(Kiv::Node_Position::GetPositionZ(ui), 7.0f);
    Kiv::Node_Position::SetPosition(ui, 1.0, 2.0);
    EXPECT_EQ(ui->components.rectTransform->anchoredPosition, Engine::Vec3(1, 2, 7));
}

TEST(NodeRotation, SingleAngleFormResetsTheOthers) {
    Fixture f;
    Kiv::Base* node = f.Make<>();
    Kiv::Node_Rotation::SetRotation(node, 10, 20, 30);
    // A single angle is the turn about z; the earlier 10 and 20 are cleared, not kept.
    Kiv::Node_Rotation::SetRotation(node, 45.0);
    EXPECT_EQ(Kiv::Node_Rotation::GetRotation(node), Engine::Vec3(0, 0, 45));
}

TEST(NodeSize, ScaledSizesUseTheXScale) {
    Fixture f;
    Kiv::Base* node = f.Make<Engine::RectTransform>();
    node->components.rectTransform->sizeDelta = {100, 50};
    node->gameObject->localScale = {2, 3, 1};
    // Height is multiplied by the x scale as well: 50 * 2 = 100, not 50 * 3 = 150. Width is 100 *
    // 2 = 200.
    EXPECT_FLOAT_EQ(Kiv::Node_Size::GetHeightScaled(node), 100.0f);
    EXPECT_FLOAT_EQ(Kiv::Node_Size::GetWidthScaled(node), 200.0f);
    Kiv::Node_Size::SetSize(node, 30, 40);
    EXPECT_EQ(node->components.rectTransform->sizeDelta, Engine::Vec2(30, 40));
    EXPECT_FLOAT_EQ(Kiv::Node_Size::GetWidth(f.Make<>()), 0.0f);
}

TEST(NodePhysics, VelocityFormsAndSimulation) {
    Fixture f;
    Kiv::Base* body = f.Make<Engine::PhysicsBody>();
    Kiv::Node_Physics::SetVelocity(body, 1, 2, 3);
    Kiv::Node_Physics::SetVelocityY(body, 9);
    EXPECT_EQ(Kiv::Node_Physics::GetVelocity(body), Engine::Vec3(1, 9, 3));
    // Simulation is the opposite of the kinematic flag, so switching it off sets isKinematic.
    Kiv::Node_Physics::SetSimulate(body, false);
    EXPECT_TRUE(body->components.rigidBody->isKinematic);
    EXPECT_FALSE(Kiv::Node_Physics::GetSimulate(body));

    Kiv::Base* flat = f.Make<Engine::PhysicsBody2D>();
    // A 2D body has no z velocity, so the 6 is lost and reads back as 0.
    Kiv::Node_Physics::SetVelocity(flat, Engine::Vec3(4, 5, 6));
    EXPECT_EQ(Kiv::Node_Physics::GetVelocity(flat), Engine::Vec3(4, 5, 0));
    Kiv::Node_Physics::SetAngularVelocity(flat, 2.0f);
    // The single spin of a 2D body is reported in all three components.
    EXPECT_EQ(Kiv::Node_Physics::GetAngularVelocity(flat), Engine::Vec3(2, 2, 2));

    Kiv::Base* none = f.Make<>();
    // Without a body the setter does nothing, and the getters answer zero and false.
    Kiv::Node_Physics::SetVelocity(none, 1, 1, 1);
    EXPECT_EQ(Kiv::Node_Physics::GetVelocity(none), Engine::Vec3(0));
    EXPECT_FALSE(Kiv::Node_Physics::GetSimulate(none));
}
