/*
 * Drives the ball through a run. UpdateGame sets the velocity from speed and the fading trampoline
 * push and looks for a fall, while Tick turns the ball, carries content along and counts the
 * flight. Plate, jump disk, trampoline and finish contacts go through OnGround, which starts or
 * ends the splash loop and restarts the flight count that leads to StartBurn. UpdateTexture
 * chooses the effect emitters that the burn methods play and stop. A run ends in LOSE from
 * UpdateGame or in GAMEWIN from the finish plate, and hasEnd keeps a fall from being reported
 * after the finish was touched.
 */
#include "Kiv/Application/Entities/Character.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformMath.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/CharacterDecoration3.h"
#include "Kiv/Application/Entities/Coin.h"
#include "Kiv/Application/Entities/FinishPlate.h"
#include "Kiv/Application/Entities/KivChainLightning.h"
#include "Kiv/Application/Entities/LoseTest.h"
#include "Kiv/Application/Entities/Plate.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Math.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Node_Physics.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Platform/Application.h"
#include "Kiv/Pool.h"
#include "Kiv/Tweener_Camera.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Scale.h"
#include "Kiv/Vibration.h"

namespace Kiv::Application::Entities {

namespace {

// The ball's own looping splash sequence and the camera's field-of-view effects share these
// names so that a take-off, a landing or a boost can find and stop or hurry them.
constexpr const char* kSplash = "animation";
constexpr const char* kCameraBoost = "animation.boost";
constexpr const char* kCameraTrampoline = "animation.trampoline";
// The camera's resting field of view.
constexpr double kField = 60.0;

// Accepts null because a skin may leave emitters unset: FIRE, for one, fills only flyParticles.
void Show(Engine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject->SetActive(shown);
}

void Stop(CharacterEmitter* emitter) {
    if (emitter == nullptr) return;
    emitter->Stop();
    Show(emitter, false);
}

// The camera's boost or trampoline effect eases back much faster once the ball lands.
void Hurry(Node* camera, const char* name) {
    // With no effect of that name running the test fails and nothing happens. At time scale 10 the
    // 5 s return of a boost takes at most half a second.
    if (Engine::Sequence effect = camera->GetTween(name)) effect.SetTimeScale(10.0f);
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------

void Character::OnCreate() {
    hasEnd = false;
    needLove = false;
    hasCreate = true;
    flyTime = 0;
    // Only forgotten here, not stopped: stopping is the work of OnDestroy. UpdateTexture, called
    // last, fills these pointers and effType again for the current skin, so it has to stay below
    // this reset.
    followParticles = flyParticles = hitParticles = nullptr;
    effType = EffType::NONE;
    Node_Physics::SetSimulate(this, true);
    hasBurn = false;
    rotation = 0.0;
    trampoline = 0.0;
    ground = false;
    boost = true;
    speed = 0.0;
    Node_Scale::SetScale(this, 1.0);
    Node_Position::SetPosition(this, 0.0, 0.0, 0.0);
    Node_Rotation::SetRotation(this, 0.0, 0.0, 0.0);
    UpdateTexture();
}

void Character::OnDestroy() { StopEffects(); }

void Character::OnReady() {
    // OnCreate turns the simulation on, so switching it off has to come after Create.
    Create(true);
    Node_Physics::DisableSimulations(this);
}

void Character::OnGame() {
    // Serves as a probe: OnCreate sets it to true, so if it is still false after Create, no new
    // life was started.
    hasCreate = false;
    Create(true);
    if (!hasCreate) {
        // The ball was already alive (a run left half-way): start it over as a new ball.
        Destroy(true);
        Create(true);
    }
    Node_Physics::EnableSimulations(this);
    // Speed and rotation are set after Create because OnCreate zeroes both.
    speed = speedStart;
    rotation = 20.0;
    Node* camera = controller->cameras.main;
    camera->Sequence({Tweener_Camera::Field(camera, 1.5, kField).SetEase(Engine::Ease::OUT_SINE)});
}

void Character::OnLose() {
    // Destroy waits until the ball has shrunk to nothing, so it does not vanish at full size; the
    // effects are stopped then, through OnDestroy.
    Sequence({Tweener_Scale::Scale(this, 0.1, 0.0), Tweener_Misc::Finish(this, [this] { Destroy(true); })});
}

void Character::UpdateTexture() {
    // Scenes without the director (steering and counter rigs) show skin 0 with no effect.
    const int32_t skin = controller->environment != nullptr ? controller->environment->index.ball : 0;
    texture = "Balls/" + std::to_string(skin);
    Node_Misc::SetTexture(this, texture);
    // Has to run before the switch assigns new pointers, since the previous skin's emitters can be
    // reached only through the old ones.
    StopEffects();
    effType = EffTypeOf(skin);
    switch (effType) {
        case EffType::LIGHT:
            flyParticles = linghtParticles;
            needLove = true;
            break;
        case EffType::FIRE:
            flyParticles = fireParticles;
            break;
        case EffType::TELEPORT:
            flyParticles = teleParticles;
            followParticles = teleFollowParticles;
            hitParticles = teleHitParticles;
            needLove = true;
            break;
        case EffType::SHUI:
            flyParticles = shuiParticles;
            break;
        case EffType::SNOW:
            flyParticles = snowParticles;
            break;
        default:
            break;
    }
    Show(flyParticles, true);
    Show(followParticles, true);
    Show(hitParticles, true);
    // The follow effect plays from the start, while the other two are merely made visible: the fly
    // effect waits for StartBurn and the hit effect for the landing that ends a burn.
    if (followParticles != nullptr) followParticles->Play(true);
}

void Character::StopEffects() {
    Stop(flyParticles);
    Stop(followParticles);
    Stop(hitParticles);
}

// --- Movement --------------------------------------------------------------------------------

void Character::UpdateGame() {
    const Engine::Vec3 v = Node_Physics::GetVelocity(this);
    // The sideways velocity is kept and the forward one is overwritten, so speed and trampoline
    // alone decide how fast the ball advances. With trampoline at 0.5, half of kTrampolinePush is
    // added forward and 0.005 is taken from the vertical velocity.
    Node_Physics::SetVelocity(this, v.x, v.y + Math::Lerp(0.0, -0.01, trampoline),
                              speed + Math::Lerp(0.0, kTrampolinePush, trampoline));
    trampoline -= 0.01;
    // On the ground the spin follows the real forward velocity, so 40 gives a rotation of 20, and
    // speed stays as it is. In the air speed drains down to speedMin and the spin is left to fade
    // in UpdateRotation.
    if (ground)
        rotation = Node_Physics::GetVelocityZ(this) * 0.5;
    else
        speed = Math::Max(speedMin, speed - speedDecreaseFactor);
    // Once a finish plate has decided the win, the ball sinking away is not a fall.
    if (!hasEnd && Fallen()) controller->ChangeState(State::LOSE, 0);
}

float Character::FrameZ() const {
    // The position is read once per frame and reused, so a move made after the first call shows up
    // here only in the next frame.
    const int64_t frame = Platform::Application::FrameCount();
    if (frameZAt != frame) {
        frameZAt = frame;
        frameZ = gameObject->WorldPosition().z;
    }
    return frameZ;
}

// Plates of both pools go into one LoseTest before it is asked for a result. Only y and z are
// passed on, so how far the ball is to the side plays no part.
bool Character::Fallen() const {
    const Engine::Vec3 ball = gameObject->WorldPosition();
    // Finish plates count too: past the level distance they are the only plates, and a ball that
    // misses them must still be lost rather than fall for ever.
    LoseTest test(ball.y, ball.z);
    // Nothing moves during the scan: the plates' shared parents are checked once, not per plate.
    const Engine::Scene::FrozenTransforms frozen(gameObject->GetScene());
    for (const Pool* plates : {controller->elements->plate, controller->elements->finishPlate}) {
        for (int32_t i = 0; i < plates->Count(); ++i) {
            const Engine::Vec3 plate = plates->Element(i)->gameObject->WorldPosition();
            test.Plate(plate.y, plate.z);
        }
    }
    return test.Fallen();
}

void Character::UpdateRotation() {
    // A negative rotation counts as 0, so the ball stops turning instead of rolling backwards,
    // although the field itself goes on falling until UpdateGame sets it on the ground.
    const float angle = static_cast<float>(Math::Max(0.0, rotation));
    // The turn is combined as matrices because adding it to the Euler x angle would give a
    // different turn once the other angles are not zero.
    const Engine::Mat4 turned = Engine::TransformMath::RotationMatrix(Engine::Vec3(angle, 0.0f, 0.0f)) *
                                Engine::TransformMath::RotationMatrix(gameObject->WorldRotation());
    gameObject->SetWorldRotation(Engine::TransformMath::EulerFromMatrix(turned));
    rotation -= rotationDecreaseFactor;
}

void Character::UpdateContent() {
    // Copies the position but not the rotation, so whatever hangs under content travels with the
    // ball without spinning with it.
    if (content != nullptr) content->gameObject->SetWorldPosition(gameObject->WorldPosition());
}

void Character::Tick() {
    Element::Tick();
    if (!states.create || pause.state) return;
    UpdateRotation();
    UpdateContent();
    // 0 means no flight is counted. OnGround(false) starts at 1, so the burn begins after
    // kBurnFrames ticks; later ticks call StartBurn again, which returns at once through hasBurn.
    // A paused ball does not count.
    if (flyTime >= 1) {
        flyTime += 1;
        if (flyTime >= kBurnFrames + 1) StartBurn();
    }
}

void Character::OnGround(bool onGround) {
    ground = onGround;
    // Runs for landings and take-offs alike and zeroes flyTime, so it must come before the
    // take-off branch sets it to 1.
    StopFlyBurn();
    if (!onGround) {
        flyTime = 1;
        StopTween(kSplash);
        return;
    }
    // Landing uses up the flag, so the trampoline's extra 10 goes only to a ball that was created
    // or touched a boost pad since its last landing.
    boost = false;
    Vibration::Vibrate(Vibration::Style::LIGHT);
    // A ring still showing from a landing moments ago is left to finish. Growth and fade are
    // separate sequences so that they run side by side for 0.13 s.
    if (decoration != nullptr && !decoration->states.create) {
        Node* ring = decoration->Create(true);
        Node_Scale::SetScale(ring, 0.2);
        Node_Color::SetFade(ring, 1.0);
        ring->Sequence({Tweener_Scale::Scale(ring, 0.13, 2.0)});
        ring->Sequence({Tweener_Color::Fade(ring, 0.13, 0.1), Tweener_Misc::Finish(ring, [ring] { ring->Destroy(true); })});
    }
    // Spawns a splash piece every 0.05 s, about 20 a second, until a take-off stops the loop by
    // its name.
    Sequence({Tweener_Delay::Delay(this, 0.05), Tweener_Misc::Finish(this, [this] { SpawnSplash(); }),
              Tweener_Misc::Loops(this), Tweener_Misc::Name(this, kSplash)});
    Hurry(controller->cameras.main, kCameraBoost);
    Hurry(controller->cameras.main, kCameraTrampoline);
}

void Character::SpawnSplash() {
    auto* piece = static_cast<CharacterDecoration3*>(controller->elements->characterDecoration3->Create());
    const double dx = Math::Random(-0.25, 0.25);
    const double dy = -1.0;
    Node_Misc::SetParent(piece, content, false);
    Node* element = piece->element;
    // Pieces come from a pool, so an earlier tween is stopped before scale, position and rotation
    // are set.
    element->StopTweens(false);
    Node_Scale::SetScale(element, 0.5, Math::Random(1.0, 3.0), 1.0);
    Node_Position::SetPosition(element, 0.0, 0.0, 0.5);
    // Lines the piece up with its path: straight down gives -90 + 90 = 0 degrees, and dx 0.25
    // gives about -76 + 90 = 14 degrees.
    Node_Rotation::SetRotation(element, 0.0, 0.0, Math::Rad2Deg(Math::Atan2(dy, dx)) + 90.0);
    element->Sequence({Tweener_Move::MoveBy(element, 1.0, 10.0 * dx, 10.0 * dy, 0.0),
                       Tweener_Misc::Finish(element, [piece] { piece->Destroy(true); })});
}

void Character::StartBurn() {
    if (hasBurn) return;
    // Set even for a skin without a fly effect, which keeps its trails visible; with an effect,
    // the trails are hidden while it plays.
    hasBurn = true;
    if (flyParticles == nullptr) return;
    flyParticles->Play(true);
    Show(trail1, false);
    Show(trail2, false);
}

void Character::StopFlyBurn() {
    flyTime = 0;
    // Without a burn only the count is reset, so the lightning and the hit effect appear only
    // after a flight long enough to burn.
    if (!hasBurn) return;
    if (effType == EffType::LIGHT) {
        for (KivChainLightning* light : {uvLight1, uvLight2, uvLight3})
            if (light != nullptr) light->StartLight(this);
    }
    hasBurn = false;
    if (flyParticles != nullptr) flyParticles->Stop();
    if (hitParticles != nullptr) hitParticles->Play(true);
    Show(trail1, true);
    Show(trail2, true);
}

// --- Contacts --------------------------------------------------------------------------------

void Character::StopStep(int32_t index) const {
    // Stops the tweens of every ordinary plate that shares the index, not just the one touched.
    // The finish plate's index is looked up in this pool too.
    const Pool* plates = controller->elements->plate;
    for (int32_t i = 0; i < plates->Count(); ++i) {
        auto* plate = static_cast<Plate*>(plates->Element(i));
        if (plate->GetIndex() == index) plate->StopTweens(false);
    }
}

void Character::OnTriggerEnterWithPlate(const Engine::Contact&, Plate* plate) {
    // Coming down within 0.1 of an edge (or past it) hops the ball back up a little instead of
    // letting it roll off the side at once. The plate's volumes are 6 local units wide.
    const float half = 3.0f * Node_Scale::GetScaleX(plate);
    // At scale 1 half is 3: for a plate at x 0, a ball beyond about 2.9 on either side gets the
    // hop.
    const float x = plate->gameObject->WorldPosition().x;
    const float ballX = gameObject->WorldPosition().x;
    if (x - half + 0.1f >= ballX || x + half - 0.1f <= ballX) Node_Physics::SetVelocityY(this, 10.0);
    // Replaces the speed instead of adding to it, so what a boost or a flight left over ends with
    // the landing.
    speed = plate->GetSpeed();
    OnGround(true);
    StopStep(plate->GetIndex());
    // The counter ignores this when no flight is being counted, so rolling from plate to plate
    // pays no bonus.
    controller->counter->OnTimeFinish();
    Audio::Sound.Play(audioSources.plate, -1.0, -1.0);
}

void Character::OnTriggerExitWithPlate(const Engine::Contact&, Plate*) { OnGround(false); }

void Character::OnCollisionEnterWithJumpDisk(const Engine::Contact&) {
    // Unlike a trampoline, the disk leaves speed alone and starts no bonus count in the counter.
    Node_Physics::SetVelocityY(this, 120.0);
    OnGround(true);
}

void Character::OnCollisionExitWithJumpDisk(const Engine::Contact&) { OnGround(false); }

void Character::OnTriggerEnterWithTrampoline(const Engine::Contact&, Trampoline*) {
    OnGround(false);
    if (boost) speed += 10.0;
    const Engine::Vec3 v = Node_Physics::GetVelocity(this);
    // The lift grows with the square of the speed and must be worked out before speed is zeroed
    // below: 30 adds 9 upwards, and 40, the same ball with its boost, adds 16.
    Node_Physics::SetVelocity(this, v.x, v.y + speed * speed / 100.0, v.z);
    // From here the forward push comes from `trampoline`, fading over 100 frames.
    trampoline = 1.0;
    speed = 0.0;
    Node* camera = controller->cameras.main;
    // A boost effect still running keeps the camera, as two sequences would otherwise both drive
    // the field of view.
    if (!camera->GetTween(kCameraBoost)) {
        camera->Sequence({Tweener_Camera::Field(camera, 0.3, 70.0).SetEase(Engine::Ease::IN_SINE),
                          Tweener_Camera::Field(camera, 2.0, kField).SetEase(Engine::Ease::IN_OUT_SINE),
                          Tweener_Misc::Name(camera, kCameraTrampoline)});
    }
    controller->counter->OnTimeStart();
    controller->controllers.mission->OnJump(1);
    Audio::Sound.Play(audioSources.trampoline, -1.0, -1.0);
}

void Character::OnTriggerEnterWithBoost(const Engine::Contact&, Boost*) {
    speed += 20.0;
    boost = true;
    Node* camera = controller->cameras.main;
    // Clears any other camera sequence first, so the boost takes over from a trampoline effect or
    // the easing begun in OnGame.
    camera->StopTweens(false);
    camera->Sequence({Tweener_Camera::Field(camera, 0.3, 80.0).SetEase(Engine::Ease::IN_SINE),
                      Tweener_Camera::Field(camera, 5.0, kField).SetEase(Engine::Ease::IN_OUT_SINE),
                      Tweener_Misc::Name(camera, kCameraBoost)});
    controller->controllers.mission->OnBoost(1);
    Audio::Sound.Play(audioSources.boost, -1.0, -1.0);
}

void Character::OnTriggerEnterWithCoin(const Engine::Contact&, Coin* coin) {
    coin->Destroy(true);
    controller->counter->OnCurrency(1);
    controller->controllers.mission->OnCurrency(1);
    Audio::Sound.Play(coin->audioSources.coin, 1.0, audioSourcesStates.coin.Update(0.02));
}

void Character::OnTriggerEnterWithFinishPlate(const Engine::Contact&, FinishPlate* plate) {
    Node_Physics::SetVelocityY(this, -10.0);
    speed = 0.0;
    OnGround(true);
    // Later touches stop here; otherwise a second sequence would ask for GAMEWIN again.
    if (hasEnd) return;
    hasEnd = true;
    // The ball sinks away forward; the win follows once it is gone, 1.6 s after the touch.
    Node_Physics::DisableSimulations(this);
    // Move is given absolute targets, so the drop of 60 and the advance of 100 are added to the
    // position held at the touch.
    const Engine::Vec3 p = Node_Position::GetPosition(this);
    Tweener_Move::Move(this, 1.0, p.x, p.y - 60.0, p.z + 100.0).SetEase(Engine::Ease::IN_SINE);
    StopStep(plate->GetIndex());
    controller->counter->OnTimeFinish();
    Audio::Sound.Play(audioSources.plate, -1.0, -1.0);
    Sequence({Tweener_Delay::Delay(this, 0.6), Tweener_Misc::Finish(this, [this] {
                  controller->elements->finishPlate->Clear();
                  controller->ChangeState(State::GAMEWIN, 0);
              })});
}

void Character::OnTriggerExitWithFinishPlate(const Engine::Contact&, FinishPlate*) { OnGround(false); }

}  // namespace Kiv::Application::Entities
