#include "Scene/WorldTemplates.h"

#include <cmath>

#include "Engine/Physics/Volume.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RectTransform.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Entities/Boost.h"
#include "Kiv/Application/Entities/CharacterDecoration1.h"
#include "Kiv/Application/Entities/CharacterDecoration3.h"
#include "Kiv/Application/TrackGeometry.h"
#include "Kiv/Application/Entities/Coin.h"
#include "Kiv/Application/Entities/Decoration.h"
#include "Kiv/Application/Entities/FinishPlate.h"
#include "Kiv/Application/Entities/JumpDisk.h"
#include "Kiv/Application/Entities/Plate.h"
#include "Kiv/Application/Entities/Streaks.h"
#include "Kiv/Application/Entities/Trampoline.h"
#include "Kiv/Application/Generator.h"
#include "Kiv/Application/Generators/Plate.h"
#include "Scene/PoolWarmer.h"
#include "Scene/Screens/WheelLayout.h"
#include "Scene/SoundPart.h"

namespace Scene {

namespace {

using namespace Kiv::Application;
using Engine::GameObject;
using Engine::MeshKind;
using Engine::Rgba;
using Engine::Vec3;

// A plate is one step of the staircase: 12 forward and 10 down, so its local +z runs along
// that slope, 15.62 long.
const float kPlateTilt = std::atan2(TrackGeometry::kStepDrop, TrackGeometry::kStepForward) * 57.29578f;
// Gems in the world and in the reward bursts share one colour.
constexpr Rgba kGemColour{0.2f, 0.9f, 1.0f, 1.0f};

template <typename T>
T* Element(GameObject* object, Controller* controller) {
    T* element = object->Add<T>();
    element->controller = controller;
    return element;
}

Engine::MeshRenderer* Mesh(GameObject* object, MeshKind kind, Vec3 center, Vec3 size, Rgba colour) {
    auto* mesh = object->Add<Engine::MeshRenderer>(kind);
    mesh->center = center;
    mesh->size = size;
    mesh->material.color = colour;
    return mesh;
}

// A piece of the track: it takes the scheme's colour, alpha 0 included, and stays solid.
Engine::MeshRenderer* TrackMesh(GameObject* object, MeshKind kind, Vec3 center, Vec3 size) {
    Engine::MeshRenderer* mesh = Mesh(object, kind, center, size, Rgba{1, 1, 1, 1});
    mesh->material.opaque = true;
    return mesh;
}

// A plate's slab and its two volumes, one plate long (the plate stretches them over its chain).
void PlateBody(GameObject* object) {
    using namespace TrackGeometry;
    TrackMesh(object, MeshKind::BOX, {0.0f, -0.3f, kPlateLength * 0.5f}, {kPlateWidth, kPlateThickness, kPlateLength});
}
Vec3 VolumeSize() { return {TrackGeometry::kPlateWidth, TrackGeometry::kVolumeHeight, TrackGeometry::kPlateLength}; }
Vec3 SolidCentre() { return {0.0f, -TrackGeometry::kSolidDrop, TrackGeometry::kPlateLength * 0.5f}; }
Vec3 TriggerCentre() { return {0.0f, 0.0f, TrackGeometry::kPlateLength * 0.5f}; }

Engine::BoxVolume* Box(GameObject* object, Vec3 center, Vec3 size, bool trigger, bool enabled = true) {
    auto* volume = object->Add<Engine::BoxVolume>();
    volume->center = center;
    volume->size = size;
    volume->isTrigger = trigger;
    volume->enabled = enabled;
    return volume;
}

// A wrapped present: a red box crossed by two gold ribbons, a gold knot on top. Kept small, so
// one passing close by the camera never covers the score.
void GiftLook(Engine::Scene& scene, GameObject* pickup) {
    GameObject* look = scene.CreateObject("Look", pickup);
    look->localPosition = {0.0f, 1.0f, 0.0f};
    look->localRotation = {0.0f, 45.0f, 0.0f};
    const Rgba red{0.85f, 0.12f, 0.18f, 1.0f}, gold{1.0f, 0.8f, 0.25f, 1.0f};
    Mesh(look, MeshKind::BOX, {0.0f, 0.0f, 0.0f}, Vec3(0.8f), red);
    Mesh(scene.CreateObject("RibbonX", look), MeshKind::BOX, {0.0f, 0.0f, 0.0f}, {0.84f, 0.84f, 0.18f}, gold);
    Mesh(scene.CreateObject("RibbonZ", look), MeshKind::BOX, {0.0f, 0.0f, 0.0f}, {0.18f, 0.84f, 0.84f}, gold);
    Mesh(scene.CreateObject("Knot", look), MeshKind::GEM, {0.0f, 0.5f, 0.0f}, {0.35f, 0.25f, 0.35f}, gold);
}

// A cut gem turned to show the camera its side: the diamond of the gem counter, faceted. Its
// axis leans away from a camera looking down at `cameraTilt`, by as much, less the tilt of the
// plate it sits on.
void GemLook(Engine::Scene& scene, GameObject* pickup, float cameraTilt) {
    GameObject* look = scene.CreateObject("Look", pickup);
    look->localPosition = {0.0f, 1.2f, 0.0f};
    look->localRotation = {cameraTilt - kPlateTilt, 0.0f, 0.0f};
    Mesh(look, MeshKind::GEM, {0.0f, 0.0f, 0.0f}, {1.2f, 1.1f, 1.2f}, kGemColour);
}

// The visible part of an element, a child node the element scales or lifts.
Kiv::Node* Part(Engine::Scene& scene, GameObject* parent, MeshKind kind, Vec3 center, Vec3 size, Rgba colour) {
    GameObject* object = scene.CreateObject("Element", parent);
    Mesh(object, kind, center, size, colour);
    auto* node = object->Add<Kiv::Entity>();
    node->autocreate = true;
    return node;
}

// The templates capture the controller by value: they run long after the builder is gone.
class Templates {
public:
    Templates(Engine::Scene& scene, Controller* controller, float cameraTilt)
        : scene(scene), controller(controller), cameraTilt(cameraTilt) {}

    Kiv::Pool* Pool(const char* name, GameObject* parent, Engine::Prefab prefab) {
        auto* pool = scene.CreateObject(name, parent)->Add<Kiv::Pool>();
        pool->reference = std::move(prefab);
        return pool;
    }

    Engine::Prefab Plate() {
        return [controller = controller](Engine::Scene& s, GameObject* parent) {
            GameObject* object = s.CreateObject("Plate", parent);
            object->tag = "PLATE";
            object->localRotation = {kPlateTilt, 0.0f, 0.0f};
            PlateBody(object);
            auto* plate = Element<Entities::Plate>(object, controller);
            // The solid volume carries the ball; the trigger just above it tells the landing.
            plate->collider1 = Box(object, SolidCentre(), VolumeSize(), false, false);
            plate->collider2 = Box(object, TriggerCentre(), VolumeSize(), true, false);

            GameObject* ramp = s.CreateObject("Trampoline", object);
            ramp->tag = "TRAMPOLINE";
            const float rampMiddle = -TrackGeometry::kRampLength * 0.5f;
            Box(ramp, {0.0f, 0.6f, rampMiddle}, {TrackGeometry::kPlateWidth, 1.2f, TrackGeometry::kRampLength}, true);
            plate->trampoline = Element<Entities::Trampoline>(ramp, controller);
            plate->trampoline->element = Part(s, ramp, MeshKind::WEDGE, {0.0f, 0.45f, rampMiddle},
                                              {TrackGeometry::kPlateWidth, 0.9f, TrackGeometry::kRampLength}, Rgba{1, 1, 1, 1});
            // It takes the scheme's colour like the plate, and its slope and light set it apart.
            plate->trampoline->element->gameObject->Get<Engine::MeshRenderer>()->material.opaque = true;

            GameObject* pad = s.CreateObject("Boost", object);
            pad->tag = "BOOST";
            pad->localPosition = {0.0f, 0.25f, TrackGeometry::kPadCentre};
            // The pad's look sits on a child the scheme colour does not reach: it stays yellow.
            Mesh(s.CreateObject("Look", pad), MeshKind::BOX, {0.0f, 0.0f, 0.0f},
                 {TrackGeometry::kPadWidth, 0.1f, TrackGeometry::kPadLength}, Rgba{1.0f, 0.85f, 0.1f, 1.0f})
                ->material.unlit = true;
            Box(pad, {0.0f, 0.5f, 0.0f}, {TrackGeometry::kPadWidth, 1.5f, TrackGeometry::kPadLength}, true);
            plate->boost = Element<Entities::Boost>(pad, controller);
            // The ramp, the pad and the pickups the generator puts on the plate (a destroyed one
            // stays a child until it is taken again).
            object->ReserveChildren(16);
            return object;
        };
    }

    Engine::Prefab FinishPlate() {
        return [controller = controller](Engine::Scene& s, GameObject* parent) {
            GameObject* object = s.CreateObject("FinishPlate", parent);
            object->tag = "FINISH";
            object->localRotation = {kPlateTilt, 0.0f, 0.0f};
            PlateBody(object);
            auto* plate = Element<Entities::FinishPlate>(object, controller);
            plate->collider1 = Box(object, SolidCentre(), VolumeSize(), false);
            plate->collider2 = Box(object, TriggerCentre(), VolumeSize(), true);
            return object;
        };
    }

    Engine::Prefab JumpDisk() {
        return [controller = controller](Engine::Scene& s, GameObject* parent) {
            GameObject* object = s.CreateObject("JumpDisk", parent);
            object->tag = "JUMPDISK";
            auto* disk = Element<Entities::JumpDisk>(object, controller);
            disk->meshRender = TrackMesh(object, MeshKind::CYLINDER, {0.0f, -0.25f, 0.0f}, {1.0f, 0.5f, 1.0f});
            Box(object, {0.0f, -0.25f, 0.0f}, {1.0f, 0.5f, 1.0f}, false);
            return object;
        };
    }

    // Every pickup plays the one shared `sound` when collected: the pitch ladder climbs across
    // pickups, and hundreds of pooled gems need no voice each.
    Engine::Prefab Pickup(bool gift, Engine::SoundSource* sound) {
        return [controller = controller, gift, sound, tilt = cameraTilt](Engine::Scene& s, GameObject* parent) {
            GameObject* object = s.CreateObject(gift ? "Gift" : "Gem", parent);
            object->tag = "COIN";
            if (gift)
                GiftLook(s, object);
            else
                GemLook(s, object, tilt);
            Box(object, {0.0f, 1.2f, 0.0f}, Vec3(2.0f), true);
            Element<Entities::Coin>(object, controller)->audioSources.coin = sound;
            return object;
        };
    }

    // The seven track styles' side pieces, each its own shape.
    Engine::Prefab Decoration(int style) {
        return [controller = controller, style](Engine::Scene& s, GameObject* parent) {
            static const MeshKind kinds[] = {MeshKind::BOX,  MeshKind::CYLINDER, MeshKind::SPHERE, MeshKind::GEM,
                                             MeshKind::RING, MeshKind::WEDGE,    MeshKind::CYLINDER};
            static const Vec3 sizes[] = {{3, 14, 3}, {3, 10, 3}, {5, 5, 5}, {4, 8, 4}, {6, 6, 1}, {4, 6, 6}, {2, 16, 2}};
            GameObject* object = s.CreateObject("Decoration", parent);
            auto* decoration = Element<Entities::Decoration>(object, controller);
            const Vec3 size = sizes[style - 1];
            decoration->element = Part(s, object, kinds[style - 1], {0.0f, size.y * 0.5f, 0.0f}, size, Rgba{1, 1, 1, 1});
            return object;
        };
    }

    template <typename T>
    Engine::Prefab Simple(const char* name, MeshKind kind, Vec3 size, Rgba colour) {
        return [controller = controller, name, kind, size, colour](Engine::Scene& s, GameObject* parent) {
            GameObject* object = s.CreateObject(name, parent);
            Mesh(object, kind, {0.0f, 0.0f, 0.0f}, size, colour)->material.unlit = true;
            Element<T>(object, controller);
            return object;
        };
    }

    Engine::Prefab Splash() {
        return [controller = controller](Engine::Scene& s, GameObject* parent) {
            GameObject* object = s.CreateObject("Splash", parent);
            auto* piece = Element<Entities::CharacterDecoration3>(object, controller);
            piece->element = Part(s, object, MeshKind::BOX, {0.0f, 0.0f, 0.0f}, {0.3f, 0.3f, 1.2f}, Rgba{1, 1, 1, 1});
            return object;
        };
    }

    // A sprite for the reward popups' bursts; no sprite draws a plain square.
    Engine::Prefab UiIcon(const char* name, const Engine::Sprite* sprite, Rgba colour) {
        return [name, sprite, colour](Engine::Scene& s, GameObject* parent) {
            GameObject* object = s.CreateObject(name, parent);
            object->Add<Engine::RectTransform>()->sizeDelta = {80.0f, 80.0f};
            auto* image = object->Add<Engine::Image>();
            image->sprite = sprite;
            image->color = colour;
            image->raycastTarget = false;
            object->Add<Kiv::Entity>();
            return object;
        };
    }

private:
    Engine::Scene& scene;
    Controller* controller;
    float cameraTilt;
};

}  // namespace

void BuildWorldPools(Engine::Scene& scene, Controller* controller, GameObject* root, GameObject* canvas,
                     Engine::AssetRegistry& assets, float cameraTilt) {
    Templates t(scene, controller, cameraTilt);
    GameObject* world = scene.CreateObject("WorldPools", root);
    Engine::SoundSource* pickupSound = AddSound(scene, world, assets, "coin");
    auto* e = world->Add<Elements>();
    Kiv::Pool** decorations[] = {&e->decoration1, &e->decoration2, &e->decoration3, &e->decoration4,
                                 &e->decoration5, &e->decoration6, &e->decoration7};
    for (int style = 1; style <= 7; ++style) *decorations[style - 1] = t.Pool("decorations", world, t.Decoration(style));
    e->plate = t.Pool("plates", world, t.Plate());
    // Looked up now, not on the frame a run's first slope or winter plate appears.
    for (const int32_t skin : {Entities::Plate::kSlopeTexture, Entities::Plate::kWinterTexture})
        assets.GetTexture(Entities::Plate::SkinTexture(skin));
    e->boost = t.Pool("boosts", world, t.Simple<Entities::Boost>("Boost", MeshKind::BOX, {3, 0.1f, 4}, Rgba{1, 0.85f, 0.1f, 1}));
    e->coin = t.Pool("gems", world, t.Pickup(false, pickupSound));
    e->characterDecoration1 = t.Pool("sparks", world,
                                     t.Simple<Entities::CharacterDecoration1>("Spark", MeshKind::SPHERE, Vec3(0.4f), Rgba{1, 1, 1, 1}));
    // The streaks fly in the main camera's own space.
    GameObject* streakObject = scene.CreateObject("Streaks", controller->cameras.main->gameObject);
    e->streaks = streakObject->Add<Entities::Streaks>();
    e->streaks->field = streakObject->Add<Engine::QuadField>(Entities::Streaks::kCapacity);
    e->characterDecoration3 = t.Pool("splashes", world, t.Splash());
    e->currency = t.Pool("currency", canvas, t.UiIcon("GemIcon", assets.GetSprite("UI/gem"), kGemColour));
    e->wheelParticle = t.Pool("wheelParticles", canvas, WheelParticleTemplate(assets));
    e->finishPlate = t.Pool("finishPlates", world, t.FinishPlate());
    e->chrGift = t.Pool("gifts", world, t.Pickup(true, pickupSound));
    e->jumpDisk = t.Pool("jumpDisks", world, t.JumpDisk());
    controller->elements = e;

    auto* generator = scene.CreateObject("Generator", root)->Add<Generator>();
    generator->controller = controller;
    generator->autocreate = true;
    auto* plates = scene.CreateObject("PlateComponent", generator->gameObject)->Add<Generators::Plate>();
    plates->controller = controller;
    generator->components.plate = plates;
    controller->generator = generator;
}

void WarmWorldPools(Controller& controller) { controller.elements->gameObject->Add<PoolWarmer>()->Start(controller); }

}  // namespace Scene
