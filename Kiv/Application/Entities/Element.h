#pragma once

#include "Engine/Scene/Contact.h"
#include "Kiv/Entity.h"

namespace Kiv::Application::Entities {

class Boost;
class Character;
class Coin;
class FinishPlate;
class Plate;
class Trampoline;

/// Base of every object of the 3D world. Turns the engine's contact and overlap hooks into
/// typed handlers chosen by the other object's tag ("CHARACTER", "PLATE", "TRAMPOLINE",
/// "JUMPDISK", "BOOST", "COIN", "FINISH"; whole, case-sensitive strings; any other tag is
/// ignored), recolours itself every frame and, during GAME, returns to its pool once the ball is
/// more than `kRecycleDistance` units ahead of it. Every typed handler does nothing here; the
/// ball overrides the ones it needs. The entity argument is the one on the other object.
class Element : public Entity {
public:
    /// How far behind the ball (in world z) an element lives on during GAME.
    static constexpr float kRecycleDistance = 100.0f;

    void OnContactEnter(const Engine::Contact& contact) override;
    void OnContactExit(const Engine::Contact& contact) override;
    /// A solid contact with a jump disk names no entity.
    virtual void OnCollisionEnterWithJumpDisk(const Engine::Contact&) {}
    virtual void OnCollisionExitWithJumpDisk(const Engine::Contact&) {}
    void OnContactStay(const Engine::Contact& contact) override;
    /// The other object's trigger volume was entered / left / is still overlapped.
    void OnOverlapEnter(const Engine::Contact& volume) override;
    void OnOverlapExit(const Engine::Contact& volume) override;
    void OnOverlapStay(const Engine::Contact& volume) override;
    virtual void OnTriggerStayWithBoost(const Engine::Contact&, Boost*) {}
    virtual void OnTriggerEnterWithPlate(const Engine::Contact&, Plate*) {}
    virtual void OnTriggerEnterWithTrampoline(const Engine::Contact&, Trampoline*) {}
    virtual void OnTriggerEnterWithBoost(const Engine::Contact&, Boost*) {}
    virtual void OnTriggerEnterWithCoin(const Engine::Contact&, Coin*) {}
    virtual void OnTriggerExitWithPlate(const Engine::Contact&, Plate*) {}
    virtual void OnTriggerEnterWithFinishPlate(const Engine::Contact&, FinishPlate*) {}
    virtual void OnTriggerExitWithTrampoline(const Engine::Contact&, Trampoline*) {}
    virtual void OnTriggerExitWithBoost(const Engine::Contact&, Boost*) {}
    virtual void OnTriggerExitWithCoin(const Engine::Contact&, Coin*) {}
    virtual void OnTriggerExitWithFinishPlate(const Engine::Contact&, FinishPlate*) {}
    virtual void OnCollisionStayWithPlate(const Engine::Contact&, Plate*) {}
    virtual void OnCollisionEnterWithCharacter(const Engine::Contact&, Character*) {}
    virtual void OnCollisionEnterWithPlate(const Engine::Contact&, Plate*) {}
    virtual void OnCollisionEnterWithTrampoline(const Engine::Contact&, Trampoline*) {}
    virtual void OnCollisionExitWithCharacter(const Engine::Contact&, Character*) {}
    virtual void OnCollisionExitWithPlate(const Engine::Contact&, Plate*) {}
    virtual void OnCollisionExitWithTrampoline(const Engine::Contact&, Trampoline*) {}
    /// Every frame: takes the Control node's colour (the colour scheme). Kinds that keep or pick
    /// their own colour override it.
    virtual void UpdateColor();

    void OnVisible() override {}
    void OnInvisible() override {}
    /// Every frame while created: UpdateColor, then the recycling behind the ball (GAME only),
    /// which also destroys the nodes of the direct children (the pickups on a plate).
    void Tick() override;

protected:
    /// The world z the recycling test of the running Tick read (during GAME, while created).
    float tickZ = 0.0f;
};

}  // namespace Kiv::Application::Entities
