#include <gtest/gtest.h>

#include <functional>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformMath.h"

namespace {

void ExpectNear(const Engine::Vec3& actual, const Engine::Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

Engine::Vec3 Rotate(const Engine::Vec3& euler, const Engine::Vec3& v) {
    return Engine::Vec3(Engine::TransformMath::RotationMatrix(euler) * Engine::Vec4(v, 0.0f));
}

}  // namespace

TEST(TransformMath, RotationConventions) {
    // Positive x tips forward down; positive z turns +x towards +y; positive y turns forward to the right.
    ExpectNear(Rotate({90, 0, 0}, {0, 0, 1}), {0, -1, 0});
    ExpectNear(Rotate({0, 0, 90}, {1, 0, 0}), {0, 1, 0});
    ExpectNear(Rotate({0, 90, 0}, {0, 0, 1}), {1, 0, 0});
    // z applies first, then x, then y: (x=90, z=90) takes +x to +y, then tips +y towards +z.
    ExpectNear(Rotate({90, 0, 90}, {1, 0, 0}), {0, 0, 1});
}

TEST(TransformMath, EulerRoundTrip) {
    const Engine::Vec3 cases[] = {{10, 20, 30}, {0, 0, 0}, {45, 300, 170}, {300, 10, 350}, {89, 40, 0}};
    for (const auto& euler : cases) {
        const Engine::Vec3 back = Engine::TransformMath::EulerFromMatrix(Engine::TransformMath::RotationMatrix(euler));
        ExpectNear(Rotate(back, {0.3f, 0.5f, 0.8f}), Rotate(euler, {0.3f, 0.5f, 0.8f}));
    }
}

TEST(GameObject, WorldTransformAndReparenting) {
    Engine::Scene scene;
    auto* parent = scene.CreateObject("parent");
    parent->localPosition = {10, 0, 0};
    parent->localRotation = {0, 90, 0};
    parent->localScale = Engine::Vec3(2.0f);
    auto* child = scene.CreateObject("child", parent);
    child->localPosition = {0, 0, 1};
    ExpectNear(child->WorldPosition(), {12, 0, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});

    child->SetParent(nullptr, true);
    ExpectNear(child->WorldPosition(), {12, 0, 0});
    ExpectNear(child->localScale, {2, 2, 2});
    ExpectNear(child->localRotation, {0, 90, 0});

    child->SetParent(parent, false);
    ExpectNear(child->localPosition, {12, 0, 0});

    child->SetWorldPosition({0, 5, 0});
    ExpectNear(child->WorldPosition(), {0, 5, 0});
    child->SetWorldRotation({0, 0, 0});
    ExpectNear(child->WorldRotation(), {0, 0, 0});
    EXPECT_DEATH(parent->SetParent(child, false), "descendant");
}

TEST(GameObject, WorldMatrixFollowsLocalChangesUpTheHierarchy) {
    Engine::Scene scene;
    auto* top = scene.CreateObject("top");
    auto* mid = scene.CreateObject("mid", top);
    auto* leaf = scene.CreateObject("leaf", mid);
    leaf->localPosition = {0, 0, 1};
    ExpectNear(leaf->WorldPosition(), {0, 0, 1});
    const uint32_t version = leaf->WorldVersion();
    EXPECT_EQ(leaf->WorldVersion(), version);  // nothing changed: the same matrix

    // Fields written directly, two levels up, after the matrices were cached.
    top->localRotation = {0, 90, 0};
    ExpectNear(leaf->WorldPosition(), {1, 0, 0});
    EXPECT_NE(leaf->WorldVersion(), version);
    mid->localScale = Engine::Vec3(3.0f);
    ExpectNear(Engine::Vec3(leaf->WorldMatrix()[3]), {3, 0, 0});

    // A new parent with the same local values still counts as a change.
    auto* other = scene.CreateObject("other");
    other->localPosition = {0, 7, 0};
    const uint32_t before = leaf->WorldVersion();
    leaf->SetParent(other, false);
    EXPECT_NE(leaf->WorldVersion(), before);
    ExpectNear(Engine::Vec3(leaf->WorldMatrix()[3]), {0, 7, 1});

    // The cached matrix is exactly the composed one.
    top->localPosition = {1.5f, -2.25f, 3.0f};
    top->localRotation = {12.0f, 34.0f, 56.0f};
    mid->localPosition = {0.1f, 0.2f, 0.3f};
    const Engine::Mat4 composed = top->LocalMatrix() * mid->LocalMatrix();
    EXPECT_EQ(mid->WorldMatrix(), composed);
}

// A sibling resolved first brings the shared parents up to date, so when the other leaf is
// asked, nothing up its chain differs from its cache any more except the versions.
TEST(GameObject, MovesSeenThroughParentsAnotherChildResolvedFirst) {
    Engine::Scene scene;
    auto* top = scene.CreateObject("top");
    auto* mid = scene.CreateObject("mid", top);
    auto* first = scene.CreateObject("first", mid);
    auto* second = scene.CreateObject("second", mid);
    second->localPosition = {0, 0, 1};
    ExpectNear(first->WorldPosition(), {0, 0, 0});
    ExpectNear(Engine::Vec3(second->WorldMatrix()[3]), {0, 0, 1});

    top->localPosition = {5, 0, 0};
    ExpectNear(Engine::Vec3(first->WorldMatrix()[3]), {5, 0, 0});
    ExpectNear(Engine::Vec3(second->WorldMatrix()[3]), {5, 0, 1});

    mid->localScale = Engine::Vec3(2.0f);
    ExpectNear(Engine::Vec3(first->WorldMatrix()[3]), {5, 0, 0});
    ExpectNear(second->WorldPosition(), {5, 0, 2});
    ExpectNear(Engine::Vec3(second->WorldMatrix()[3]), {5, 0, 2});
}

// Inside a frozen pass each object is checked once: moves made before it are seen by every
// object of the chain, and moves made after it closes are seen again.
TEST(GameObject, FrozenTransformsSeeMovesMadeBeforeAndAfterThePass) {
    Engine::Scene scene;
    auto* top = scene.CreateObject("top");
    auto* left = scene.CreateObject("left", top);
    auto* right = scene.CreateObject("right", top);
    left->localPosition = {-1, 0, 0};
    right->localPosition = {1, 0, 0};
    ExpectNear(left->WorldPosition(), {-1, 0, 0});
    for (int round = 1; round <= 2; ++round) {
        top->localPosition = {0, static_cast<float>(round), 0};
        const Engine::Scene::FrozenTransforms frozen(scene);
        // The shared parent is checked through the first child, then taken as it is.
        ExpectNear(Engine::Vec3(left->WorldMatrix()[3]), {-1, static_cast<float>(round), 0});
        ExpectNear(Engine::Vec3(right->WorldMatrix()[3]), {1, static_cast<float>(round), 0});
        EXPECT_EQ(right->WorldVersion(), right->WorldVersion());
    }
    EXPECT_EQ(scene.FrozenPass(), 0u);
    top->localPosition = {0, 5, 0};
    ExpectNear(right->WorldPosition(), {1, 5, 0});
}

// An object that only slides takes the new position into its cached matrix; a turn or a new
// scale after the slide is composed again in full. Each must equal composing from scratch.
TEST(GameObject, SlidesTurnsAndScalesGiveTheComposedMatrix) {
    Engine::Scene scene;
    auto* plate = scene.CreateObject("plate");
    plate->localRotation = {39.8f, 0.0f, 0.0f};
    plate->WorldMatrix();
    const auto composed = [&] { return plate->LocalMatrix(); };
    plate->localPosition = {-0.2f, -1625.9353f, 850.0f};
    EXPECT_EQ(plate->WorldMatrix(), composed());
    plate->localPosition.x = 0.3f;
    EXPECT_EQ(plate->WorldMatrix(), composed());
    plate->localRotation.y = 15.0f;
    EXPECT_EQ(plate->WorldMatrix(), composed());
    plate->localScale = {2.0f, 1.0f, 0.5f};
    EXPECT_EQ(plate->WorldMatrix(), composed());
}

// A world turn set under a parent takes the parent's turn as it is at that call: after the
// parent (or a grandparent) turns, or the object moves to another parent, the next call reads
// it again.
TEST(GameObject, WorldRotationSetUnderATurningParentFollowsItsTurn) {
    Engine::Scene scene;
    auto* top = scene.CreateObject("top");
    auto* mid = scene.CreateObject("mid", top);
    auto* other = scene.CreateObject("other");
    auto* leaf = scene.CreateObject("leaf", mid);
    other->localRotation = {0, 0, 30};
    const Engine::Vec3 wanted{10, 20, 0};
    struct Step {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"first call", [] {}},
        {"parent still", [] {}},
        {"parent turned", [&] { mid->localRotation = {0, 45, 0}; }},
        {"grandparent turned", [&] { top->localRotation = {15, 0, 0}; }},
        {"parent turned back", [&] { mid->localRotation = {0, 0, 0}; }},
        {"moved to another parent", [&] { leaf->SetParent(other, false); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        leaf->SetWorldRotation(wanted);
        ExpectNear(leaf->WorldRotation(), wanted);
    }
}
