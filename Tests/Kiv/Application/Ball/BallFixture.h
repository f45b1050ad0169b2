#pragma once

#include <cstdint>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Backends/Bullet/BulletPhysicsWorld.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Render/Camera.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Entities/KivChainLightning.h"
#include "Tests/Kiv/Application/World/WorldFixture.h"

namespace Tests {

/// The director reduced to the two end-of-run changes the ball requests.
class BallEnvironment : public WorldEnvironment {
public:
    int loses = 0, wins = 0;
    void OnLose() override { ++loses; }
    void OnWin() override { ++wins; }
};

/// The counter reduced to what the ball tells it.
class BallCounter : public WorldCounter {
public:
    int timeStarts = 0, timeFinishes = 0;
    void OnTimeStart() override { ++timeStarts; }
    void OnTimeFinish() override { ++timeFinishes; }
    void OnCurrency(int32_t value) override { values.currency += value; }
};

/// The missions reduced to the events they are told of.
class BallMissions : public Kiv::Application::ControllerMissions {
public:
    int currency = 0, jumps = 0, boosts = 0;
    void OnStart() override {}
    void OnCurrency(int32_t value) override { currency += value; }
    void OnJump(int32_t value) override { jumps += value; }
    void OnBoost(int32_t value) override { boosts += value; }
};

/// A world scene whose ball is a real physics body (a sphere of radius 0.5, rotation held by
/// code) with its sounds, ring, content node, effects, trails and lightning wired, a camera
/// with a lens, and a Bullet world stepped at 0.02 s the way the frame loop does. The ball is
/// created through OnGame, so every test starts from a fresh run with the given skin.
class BallFixture : public WorldFixture {
public:
    using Character = Kiv::Application::Entities::Character;
    using Emitter = Kiv::Application::Entities::CharacterEmitter;

    BallFixture() {
        physics.SetGravity(Engine::Vec3(0.0f, -30.0f, 0.0f));  // the game scene's gravity
        Engine::GameObject* object = ball->gameObject;
        object->tag = "CHARACTER";
        object->Add<Engine::SphereVolume>()->radius = 0.5f;
        body = object->Add<Engine::PhysicsBody>();
        body->freezeRotation = true;
        body->continuous = true;
        ball->audioSources.plate = object->Add<Engine::SoundSource>();
        ball->audioSources.boost = object->Add<Engine::SoundSource>();
        ball->audioSources.trampoline = object->Add<Engine::SoundSource>();

        lens = Add<Kiv::Node, Engine::Camera>("lens");
        controller->cameras.main = lens;
        ends = Add<BallEnvironment>("director");
        ends->parent = root;
        ends->index.plate = 2004;
        controller->environment = ends;
        tally = Add<BallCounter>("tally");
        controller->counter = tally;
        missions = Add<BallMissions>("missions");
        controller->controllers.mission = missions;

        // A splash piece with its visible part, as the scene builder makes it.
        elements->characterDecoration3->reference = [this](Engine::Scene& s, Engine::GameObject* parent) {
            Engine::GameObject* piece = s.CreateObject("splash", parent);
            auto* entity = piece->Add<Kiv::Application::Entities::CharacterDecoration3>();
            entity->controller = controller;
            Engine::GameObject* look = s.CreateObject("element", piece);
            look->Add<Engine::MeshRenderer>();
            entity->element = look->Add<Kiv::Node>();
            entity->element->autocreate = true;
            return piece;
        };
        ball->content = Add<Kiv::Node>("content");
        ball->decoration = Add<Kiv::Node, Engine::MeshRenderer>("ring");
        Emitter** emitters[] = {&ball->fireParticles, &ball->linghtParticles, &ball->teleParticles,
                                &ball->shuiParticles, &ball->snowParticles, &ball->huaParticles,
                                &ball->teleFollowParticles, &ball->teleHitParticles};
        for (Emitter** emitter : emitters) *emitter = scene.CreateObject("effect", object)->Add<Emitter>();
        ball->trail1 = scene.CreateObject("trail1", object)->Add<Engine::TrailLine>();
        ball->trail2 = scene.CreateObject("trail2", object)->Add<Engine::TrailLine>();
        KivChainLightning** lights[] = {&ball->uvLight1, &ball->uvLight2, &ball->uvLight3};
        for (KivChainLightning** light : lights) {
            *light = scene.CreateObject("light")->Add<KivChainLightning>();
            (*light)->start = object;
        }
    }

    /// Starts the world, switches the lightning off and begins a run with ball skin `skin`.
    void StartRun(int32_t skin = 1001) {
        StartWorld();
        ball->Destroy(false);
        lens->Create(true);
        ball->content->Create(true);
        ends->index.ball = skin;
        for (KivChainLightning* light : {ball->uvLight1, ball->uvLight2, ball->uvLight3}) light->gameObject->SetActive(false);
        controller->state = Kiv::Application::State::GAME;
        ball->OnGame();
    }

    /// A live plate of generator step `index` at `position`, landing volumes spanning `plates`
    /// plates: the upper box is the trigger the ball rests in, the lower one is solid.
    Kiv::Application::Entities::Plate* MakePlate(const Engine::Vec3& position, double speed = 40.0,
                                                 int32_t index = 1, int32_t plates = 1) {
        auto* plate = static_cast<Kiv::Application::Entities::Plate*>(elements->plate->Create());
        plate->gameObject->localPosition = position;
        plate->SetSpeed(speed);
        plate->SetIndex(index);
        plate->EnableColliders(plates);
        plate->collider1->isTrigger = false;
        plate->collider2->isTrigger = true;
        return plate;
    }

    /// One frame of play: the physics steps that fall due, the frames' hooks and tweens, then
    /// the ball's GAME update as the director runs it.
    void Play(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            for (accumulator += kFrame; accumulator >= kStep; accumulator -= kStep) {
                scene.RunPhysicsTicks();
                physics.Step(kStep);
            }
            Run(1);
            if (ball->states.create && controller->state == Kiv::Application::State::GAME) ball->UpdateGame();
        }
    }

    /// A contact naming `other`, as the dispatch passes it.
    static Engine::Contact With(Kiv::Node* other) { return Engine::Contact{other->gameObject, nullptr, nullptr}; }

    static constexpr float kStep = 0.02f;
    Engine::BulletPhysicsWorld physics{scene};
    float accumulator = 0.0f;
    Engine::PhysicsBody* body = nullptr;
    Kiv::Node* lens = nullptr;
    BallEnvironment* ends = nullptr;
    BallCounter* tally = nullptr;
    BallMissions* missions = nullptr;
};

}  // namespace Tests
