#include <gtest/gtest.h>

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
