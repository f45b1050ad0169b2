/*
 * Checks a node's life cycle together with the tween sequences and velocities that depend on it.
 * Create and Destroy act on states.create, so repeating either does not run its hook again.
 * Sequences are collected in the node's sequences list, where they can be found or stopped by name
 * and are affected by deactivation and Destroy. Time advances only through Frames, and the counts
 * used correspond to 60 frames a second: 0.5 s is 30 frames and 0.1 s is 6.
 */
#include <gtest/gtest.h>

#include "Engine/Tween/TweenEngine.h"
#include "Kiv/Node_Pause.h"
#include "Kiv/Node_Physics.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"
#include "Support/NodeFixture.h"

using Tests::CountingNode;
using Tests::NodeFixture;

TEST(Node, CreateTwiceRunsOnCreateAndZeroesVelocitiesOnce) {
    NodeFixture f;
    auto* node = f.Make<CountingNode, Engine::PhysicsBody>();
    EXPECT_EQ(node->starts, 1);
    node->components.rigidBody->velocity = {1, 2, 3};
    // The first Create clears the velocity. The second returns the same node but skips both the
    // hook and the clearing, so a body already moving is not stopped.
    node->Create(true);
    EXPECT_EQ(node->components.rigidBody->velocity, Engine::Vec3(0));
    node->components.rigidBody->velocity = {4, 5, 6};
    EXPECT_EQ(node->Create(true), node);
    EXPECT_EQ(node->creates, 1);
    EXPECT_EQ(node->components.rigidBody->velocity, Engine::Vec3(4, 5, 6));
}

TEST(Node, DestroyRules) {
    NodeFixture f;
    auto* never = f.Make();
    // Destroying a node that was never created still hides it, but the destroy hook does not run.
    never->Destroy(false);
    EXPECT_FALSE(never->gameObject->ActiveSelf());
    EXPECT_EQ(never->destroys, 0);

    auto* node = f.Make();
    node->Create(true);
    node->Destroy(true);
    node->Destroy(true);
    EXPECT_EQ(node->destroys, 1);
    EXPECT_FALSE(node->states.create);
}

TEST(Node, FirstFrameCreatesAutocreateNodesAndHidesTheRest) {
    NodeFixture f;
    auto* automatic = f.Make();
    // The flag has to be set before the first frame runs, because that is when the node is either
    // created or hidden.
    automatic->autocreate = true;
    auto* plain = f.Make();
    f.Frames(1);
    EXPECT_TRUE(automatic->states.create);
    EXPECT_EQ(automatic->creates, 1);
    EXPECT_FALSE(plain->gameObject->ActiveSelf());
    EXPECT_EQ(plain->destroys, 0);
}

TEST(Node, ButtonAnimationSurvivesDeactivationButNotDestroy) {
    NodeFixture f;
    auto* node = f.Make();
    node->Create(true);
    // The Name step labels the whole sequence, and the label "button.animation" is what spares it
    // when the object is deactivated. The unnamed delay is stopped.
    node->Sequence({Kiv::Tweener_Scale::Scale(node, 1.0, 2.0), Kiv::Tweener_Misc::Name(node, "button.animation")});
    const Engine::Sequence press = node->sequences.back();
    node->Sequence({Kiv::Tweener_Delay::Delay(node, 5.0)});
    const Engine::Sequence other = node->sequences.back();
    f.Frames(1);

    node->gameObject->SetActive(false);
    EXPECT_TRUE(press.IsActive());
    EXPECT_FALSE(other.IsActive());

    node->gameObject->SetActive(true);
    node->Destroy(true);
    EXPECT_FALSE(press.IsActive());
}

TEST(Node, GetTweenByNameFindsTheNewestPlayingOne) {
    NodeFixture f;
    auto* node = f.Make();
    node->Sequence({Kiv::Tweener_Delay::Delay(node, 5.0), Kiv::Tweener_Misc::Name(node, "pulse")});
    Engine::Sequence first = node->sequences.back();
    node->Sequence({Kiv::Tweener_Delay::Delay(node, 5.0), Kiv::Tweener_Misc::Name(node, "pulse")});
    Engine::Sequence second = node->sequences.back();
    first.Pause();
    // Paused sequences are passed over, so only the second qualifies; once both are paused the
    // lookup finds none. StopTween still removes both, whether playing or not.
    EXPECT_EQ(node->GetTween("pulse"), second);
    second.Pause();
    EXPECT_FALSE(node->GetTween("pulse"));
    node->StopTween("pulse");
    EXPECT_TRUE(node->sequences.empty());
}

TEST(Node, DelayWaitsExactlyItsTime) {
    NodeFixture f;
    auto* node = f.Make();
    node->Create(true);
    int calls = 0;
    node->Sequence({Kiv::Tweener_Delay::Delay(node, 0.5, 0.5), Kiv::Tweener_Misc::Finish(node, [&] { ++calls; })});
    f.Frames(1);  // the sequence starts on the frame after it was made
    // After the starting frame, 29 frames are one short of 0.5 s, so Finish must not have run; the
    // 30th completes the delay.
    f.Frames(29);
    EXPECT_EQ(calls, 0);
    f.Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST(Node, ScaleStepsPlayOneAfterTheOther) {
    NodeFixture f;
    auto* node = f.Make();
    node->Create(true);
    node->Sequence({Kiv::Tweener_Scale::Scale(node, 0.1, 1.2), Kiv::Tweener_Scale::Scale(node, 0.1, 1.0)});
    f.Frames(1 + 6);
    EXPECT_NEAR(node->gameObject->localScale.x, 1.2f, 1e-4f);
    // Three of the second step's six frames put it partway from 1.2 back to 1.0, so the scale lies
    // strictly between them. Steps playing together would not pass through these values.
    f.Frames(3);
    EXPECT_GT(node->gameObject->localScale.x, 1.0f);
    EXPECT_LT(node->gameObject->localScale.x, 1.2f);
    f.Frames(3);
    EXPECT_NEAR(node->gameObject->localScale.x, 1.0f, 1e-4f);
}

TEST(NodePause, ResumeRestoresTheExactVelocities) {
    NodeFixture f;
    auto* node = f.Make<CountingNode, Engine::PhysicsBody>();
    Kiv::Node_Physics::SetVelocity(node, 0.1f, -3.25f, 55.2f);
    Kiv::Node_Physics::SetAngularVelocity(node, 1.5f, 0.0f, -2.0f);
    Kiv::Node_Pause::Pause(node);
    // A second Pause must not save the state of the already halted body over the velocities kept
    // by the first.
    Kiv::Node_Pause::Pause(node);
    EXPECT_TRUE(node->components.rigidBody->isKinematic);
    // Clearing the velocity while paused shows that Resume restores its saved copy instead of
    // leaving what the body holds.
    Kiv::Node_Physics::SetVelocity(node, 0, 0, 0);
    Kiv::Node_Pause::Resume(node);
    EXPECT_FALSE(node->components.rigidBody->isKinematic);
    EXPECT_EQ(Kiv::Node_Physics::GetVelocity(node), Engine::Vec3(0.1f, -3.25f, 55.2f));
    EXPECT_EQ(Kiv::Node_Physics::GetAngularVelocity(node), Engine::Vec3(1.5f, 0.0f, -2.0f));
}
