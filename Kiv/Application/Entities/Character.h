#pragma once

#include <cstdint>
#include <string>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Render/TrailLine.h"
#include "Kiv/Application/Entities/Ball.h"
#include "Kiv/Application/Entities/CharacterEffType.h"
#include "Kiv/Application/Entities/CharacterEmitter.h"
#include "Kiv/Audio/State.h"

class KivChainLightning;

namespace Kiv::Application::Entities {

/// The player's ball (tag "CHARACTER"). Physics moves it under gravity and resolves its
/// contacts with solid volumes; the ball adds its forward speed and that speed's decay in the
/// air, the trampoline push, its spin, its ground / air state with the landing ring, splash and
/// vibration, the lose test, its skin and the flight effects of some skins, and its reactions
/// to plates, trampolines, boosts, gems, jump disks and the finish plate. Sideways steering
/// belongs to Control, which sets the x position every frame. Scene references other than the
/// sounds may be left null; the ball then skips that effect.
class Character : public Ball {
public:
    struct AudioSources {
        Engine::SoundSource* boost = nullptr;
        Engine::SoundSource* plate = nullptr;
        Engine::SoundSource* trampoline = nullptr;
    };
    struct AudioSourcesStates {
        /// The gem pick-up pitch ladder: +0.02 per gem in quick succession.
        Audio::State coin;
    };

    /// Frames in the air after which the flight effect starts (flyTime reaches this + 1).
    static constexpr int32_t kBurnFrames = 70;
    /// The forward push a trampoline adds at its strongest (fading with `trampoline`).
    static constexpr double kTrampolinePush = 80.0;

    AudioSources audioSources;
    AudioSourcesStates audioSourcesStates;
    /// Follows the ball's position but not its spin; the landing splash is parented to it.
    Node* content = nullptr;
    /// The landing ring, shown for a moment at each landing.
    Node* decoration = nullptr;
    /// Flight effects of the skin families (visual; huaParticles is never selected).
    CharacterEmitter* fireParticles = nullptr;
    CharacterEmitter* linghtParticles = nullptr;
    CharacterEmitter* teleParticles = nullptr;
    CharacterEmitter* shuiParticles = nullptr;
    CharacterEmitter* snowParticles = nullptr;
    CharacterEmitter* huaParticles = nullptr;
    /// Set for the LIGHT and TELEPORT families; nothing reads it.
    bool needLove = false;
    /// The TELEPORT family's always-on follower and its landing burst (visual).
    CharacterEmitter* teleFollowParticles = nullptr;
    CharacterEmitter* teleHitParticles = nullptr;
    /// The ball's two trails, hidden while a flight effect burns (visual).
    Engine::TrailLine* trail1 = nullptr;
    Engine::TrailLine* trail2 = nullptr;
    /// Lightning strikes of the LIGHT family at the end of a burning flight.
    KivChainLightning* uvLight1 = nullptr;
    KivChainLightning* uvLight2 = nullptr;
    KivChainLightning* uvLight3 = nullptr;
    /// Spin decay, degrees per frame per frame: a landed spin of ~25 deg/frame fades in ~1 s.
    double rotationDecreaseFactor = 0.4;
    /// Forward speed lost per frame in the air (units/s per frame): 6 units/s per second.
    double speedDecreaseFactor = 0.1;
    /// Forward speed at the start of a run; the first chains run at about 35 units/s.
    double speedStart = 35.0;
    /// Lowest forward speed in the air; after a trampoline the ball cruises at this plus the
    /// fading push, which carries it the ~40 units to the next chain.
    double speedMin = 30.0;
    /// Forward speed, units per second.
    double speed = 0.0;
    /// Spin, degrees per frame.
    double rotation = 0.0;
    /// Trampoline push weight: 1 right after a trampoline, 0.01 less per GAME frame; only its
    /// part in [0, 1] acts.
    double trampoline = 0.0;
    /// On a plate or a disk.
    bool ground = false;
    /// A boost pad was taken since the last landing (true for a new ball).
    bool boost = false;
    /// The finish plate was reached in this run.
    bool hasEnd = false;
    /// The flight effect is playing.
    bool hasBurn = false;
    /// Frames in the air; 0 on the ground.
    int32_t flyTime = 0;
    /// The effects of the current skin; null when the skin has none.
    CharacterEmitter* followParticles = nullptr;
    CharacterEmitter* flyParticles = nullptr;
    CharacterEmitter* hitParticles = nullptr;
    EffType effType = EffType::NONE;
    /// Set by OnCreate, so OnGame can tell whether creating the ball ran it.
    bool hasCreate = false;
    /// The texture resource the ball shows ("Balls/<skin>").
    std::string texture;

    // Contacts.
    void OnTriggerEnterWithPlate(const Engine::Contact& volume, Plate* plate) override;
    void OnTriggerExitWithPlate(const Engine::Contact& volume, Plate* plate) override;
    void OnCollisionEnterWithJumpDisk(const Engine::Contact& contact) override;
    void OnCollisionExitWithJumpDisk(const Engine::Contact& contact) override;
    void OnTriggerEnterWithTrampoline(const Engine::Contact& volume, Trampoline* other) override;
    void OnTriggerEnterWithBoost(const Engine::Contact& volume, Boost* other) override;
    void OnTriggerEnterWithCoin(const Engine::Contact& volume, Coin* coin) override;
    void OnTriggerEnterWithFinishPlate(const Engine::Contact& volume, FinishPlate* plate) override;
    void OnTriggerExitWithFinishPlate(const Engine::Contact& volume, FinishPlate* plate) override;
    void OnCollisionStayWithPlate(const Engine::Contact&, Plate*) override {}
    void OnCollisionEnterWithPlate(const Engine::Contact&, Plate*) override {}
    void OnCollisionExitWithPlate(const Engine::Contact&, Plate*) override {}
    void OnCollisionEnterWithTrampoline(const Engine::Contact&, Trampoline*) override {}
    void OnCollisionExitWithTrampoline(const Engine::Contact&, Trampoline*) override {}
    void OnTriggerExitWithCoin(const Engine::Contact&, Coin*) override {}
    void OnTriggerExitWithTrampoline(const Engine::Contact&, Trampoline*) override {}
    void OnTriggerExitWithBoost(const Engine::Contact&, Boost*) override {}
    void OnTriggerStayWithBoost(const Engine::Contact&, Boost*) override {}

    /// Landing (true) or take-off (false): every landing and take-off ends a burning flight;
    /// a take-off starts counting flyTime and stops the splash; a landing clears `boost`,
    /// vibrates, shows the ring, starts the splash and lets the camera effects snap back.
    virtual void OnGround(bool ground);
    virtual void OnMenu() {}
    /// Creates the ball with its physics held (nothing calls it).
    virtual void OnReady();
    /// A fresh ball at the origin with `speedStart` and a spin; the camera eases to 60 degrees.
    virtual void OnGame();
    /// Shrinks away over 0.1 s, then is destroyed.
    virtual void OnLose();
    /// The ball's world z, read once a frame: every live element compares itself with it in
    /// its per-frame step, and the ball moves forward only in the physics and tween stages.
    float FrameZ() const;
    /// A boost pad was taken since the last landing (the speed streaks turn yellow).
    virtual bool GetBoost() { return boost; }
    /// The environment's ball skin and its effect family.
    virtual void UpdateTexture();
    /// Every GAME frame: forward velocity, trampoline push, spin or air decay, lose test.
    virtual void UpdateGame();
    /// Spins the ball about the world x axis by the current spin, then lets the spin decay.
    virtual void UpdateRotation();
    /// Moves `content` to the ball's world position.
    virtual void UpdateContent();
    /// Plays the flight effect and hides the trails, once per flight.
    virtual void StartBurn();
    /// Ends the flight count and a burning flight: lightning (LIGHT), the hit effect, trails.
    virtual void StopFlyBurn();

    /// A new ball: every run value reset, physics on, at the origin, with its skin.
    void OnCreate() override;
    /// Stops and hides the current skin's effects.
    void OnDestroy() override;
    /// Element step; then, unless frozen, spin, content and the flight count.
    void Tick() override;

private:
    mutable int64_t frameZAt = -1;
    mutable float frameZ = 0.0f;

    /// True when the ball lies too far below the plates around its z (LoseTest).
    bool Fallen() const;
    /// Every live plate of generator step `index` stops its tweens (its side motion).
    void StopStep(int32_t index) const;
    void SpawnSplash();
    void StopEffects();
};

}  // namespace Kiv::Application::Entities
