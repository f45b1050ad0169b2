/*
 * Builds the demo scene out of small helpers that each create an object, attach its component and
 * return it for further set-up. BuildDemoScene makes the animator first, because BuildWorld and
 * BuildUi both hand it objects to move, and starts pending behaviours last, once their pointers
 * are filled in. The step constants are shared by the visible staircase and by DemoBall, which
 * computes its path from them instead of testing for collisions.
 */
#include "App/DemoScene.h"

#include <string>

#include "App/DemoAnimator.h"
#include "App/DemoBall.h"
#include "App/DemoButton.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Input/UIButton.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/PolyLine.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TrailLine.h"
#include "Engine/Render/UIText.h"
#include "Engine/Scene/Scene.h"

namespace App {

using namespace Engine;

namespace {

// Must be at least 2: DemoBall takes its hop number modulo kSteps - 1, which would be a division
// by zero with a single step.
constexpr int kSteps = 14;
// Passed to DemoBall as well as used for placing the boxes, so the ball keeps landing on the steps
// when either size is changed.
constexpr float kStepDrop = 1.5f;
constexpr float kStepLength = 4.0f;
// Serves as both fog colour and camera background, so distant steps fade into the sky instead of
// standing out against it.
const Rgba kSky{0.56f, 0.66f, 0.82f, 1.0f};

// Callers reach the new object through the returned mesh's gameObject. A null texture leaves the
// look to the colour alone, as with the gem and the ring.
MeshRenderer* AddMesh(Scene& scene, const char* name, MeshKind kind, Vec3 position, Vec3 scale, const Texture* texture,
                      Rgba color = {1, 1, 1, 1}, GameObject* parent = nullptr) {
    GameObject* object = scene.CreateObject(name, parent);
    object->localPosition = position;
    object->localScale = scale;
    auto* mesh = object->Add<MeshRenderer>(kind);
    mesh->material.mainTexture = texture;
    mesh->material.color = color;
    return mesh;
}

// A UI object laid out at `anchor` (min = max) with its pivot there too.
RectTransform* AddRect(Scene& scene, const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = scene.CreateObject(name, parent);
    auto* rect = object->Add<RectTransform>();
    // With the pivot on the anchor, a position reads as an offset from that edge or corner: the
    // panel, anchored at (0.5, 1) with y -60, has its top edge 60 units below the canvas top.
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = Vec3(position, 0.0f);
    rect->sizeDelta = size;
    return rect;
}

// The rectangle comes from AddRect and the picture is added to that same object, so children
// placed under the image are laid out against its rectangle.
Image* AddImage(Scene& scene, const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                const Sprite* sprite, Rgba color) {
    auto* image = AddRect(scene, name, parent, anchor, position, size)->gameObject->Add<Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

UIText* AddText(Scene& scene, const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size, const char* text,
                float fontSize, Rgba color, bool bold) {
    auto* label = AddRect(scene, name, parent, anchor, position, size)->gameObject->Add<UIText>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return label;
}

// Does not start the sound. The music is played by its caller, while the landing and click sounds
// wait for DemoBall and DemoButton to trigger them.
SoundSource* AddSound(GameObject* object, AssetRegistry& assets, const char* clip, float volume, bool loop) {
    auto* sound = object->Add<SoundSource>();
    sound->clip = assets.GetClip(clip);
    sound->volume = volume;
    sound->loop = loop;
    return sound;
}

void BuildWorld(Scene& scene, AssetRegistry& assets, const Clock& clock, DemoAnimator& animator) {
    auto* settings = scene.CreateObject("Lighting")->Add<RenderSettings>();
    settings->fogColor = kSky;
    settings->fogStart = 18.0f;
    // The last step's centre is at (0, -19.5, 52), about 67 units from the camera, so the
    // staircase ends just before the fog's far limit.
    settings->fogEnd = 70.0f;
    settings->ambientColor = Rgba{0.5f, 0.5f, 0.55f, 1};
    settings->lightColor = Rgba{0.7f, 0.68f, 0.6f, 1};
    settings->lightDirection = Vec3(0.4f, -1.0f, 0.5f);

    GameObject* cameraObject = scene.CreateObject("Camera");
    cameraObject->localPosition = Vec3(0.0f, 8.0f, -9.0f);
    cameraObject->localRotation = Vec3(32.0f, 0.0f, 0.0f);
    auto* camera = cameraObject->Add<Camera>();
    camera->backgroundColor = kSky;
    AddSound(cameraObject, assets, "Music/menu", 0.4f, true)->Play();

    // Sized by kSteps, so the two change together: a larger kSteps without new numbers would leave
    // zeros here and request the texture "Plates/0".
    static const int kPlates[kSteps] = {2001, 2005, 3003, 1004, 2026, 4002, 5003, 2013, 3007, 1008, 2027, 4005, 5009, 2020};
    for (int i = 0; i < kSteps; ++i) {
        // Each box is as long as the spacing between steps, so neighbours meet edge to edge in z:
        // step 1 sits at y -1.5 and z 4, spanning z 2 to 6.
        AddMesh(scene, "Step", MeshKind::BOX, Vec3(0.0f, -static_cast<float>(i) * kStepDrop, static_cast<float>(i) * kStepLength),
                Vec3(6.0f, 1.0f, kStepLength), assets.GetTexture("Plates/" + std::to_string(kPlates[i])));
    }

    // The scale of 1.2 matches the radius of 0.6 that DemoBall adds to keep the ball resting on a
    // step; change both together. The zero position is only a placeholder, since DemoBall sets the
    // position on every tick.
    MeshRenderer* ball = AddMesh(scene, "Ball", MeshKind::SPHERE, Vec3(0.0f), Vec3(1.2f), assets.GetTexture("Balls/1003"));
    auto* roll = ball->gameObject->Add<DemoBall>(clock, kStepDrop, kStepLength, kSteps);
    roll->landing = AddSound(ball->gameObject, assets, "Sounds/plate", 0.8f, false);
    auto* trail = ball->gameObject->Add<TrailLine>();
    // Equal to DemoBall::kHop, so the trail covers about one hop behind the ball.
    trail->time = 0.5f;
    trail->startWidth = 0.9f;
    trail->endWidth = 0.0f;
    trail->startColor = Rgba{1.0f, 1.0f, 1.0f, 0.8f};
    trail->endColor = Rgba{0.6f, 0.8f, 1.0f, 0.0f};
    trail->minVertexDistance = 0.1f;

    // Has no parent, like the ball, because DemoBall copies the ball's localPosition into this
    // object. Under a differently placed parent the sparks would appear away from the landing
    // point.
    GameObject* sparkObject = scene.CreateObject("Sparks");
    auto* sparks = sparkObject->Add<ParticleEmitter>(96);
    sparks->burst = 40;
    // With no steady rate, sparks come from the burst alone, which DemoBall sets off by calling
    // Play whenever the hop number changes.
    sparks->rate = 0.0f;
    sparks->duration = 0.05f;
    sparks->lifetimeMin = 0.4f;
    sparks->lifetimeMax = 0.9f;
    sparks->speedMin = 3.0f;
    sparks->speedMax = 7.0f;
    sparks->sizeMin = 0.15f;
    sparks->sizeMax = 0.35f;
    sparks->endSizeFactor = 0.3f;
    sparks->startColor = Rgba{1.0f, 0.75f, 0.1f, 1.0f};
    sparks->endColor = Rgba{0.9f, 0.15f, 0.05f, 0.0f};
    sparks->gravity = Vec3(0.0f, -9.0f, 0.0f);
    sparks->spreadAngle = 70.0f;
    // Smoke rings out with the sparks: a child emitter played along with its parent.
    auto* smoke = scene.CreateObject("Smoke", sparkObject)->Add<ParticleEmitter>(32);
    smoke->burst = 12;
    smoke->rate = 0.0f;
    smoke->duration = 0.05f;
    smoke->lifetimeMin = 0.6f;
    smoke->lifetimeMax = 1.0f;
    smoke->speedMin = 0.5f;
    smoke->speedMax = 1.5f;
    smoke->sizeMin = 0.6f;
    smoke->sizeMax = 0.9f;
    // Smoke grows to twice its size while fading out, whereas the sparks shrink to 0.3 of theirs.
    smoke->endSizeFactor = 2.0f;
    smoke->startColor = Rgba{0.95f, 0.95f, 1.0f, 0.5f};
    smoke->endColor = Rgba{0.9f, 0.9f, 1.0f, 0.0f};
    smoke->spreadAngle = 90.0f;
    roll->sparks = sparks;

    MeshRenderer* gem = AddMesh(scene, "Gem", MeshKind::GEM, Vec3(3.8f, 1.2f, 6.0f), Vec3(1.2f), nullptr, Rgba{0.3f, 0.95f, 0.6f, 1});
    AddMesh(scene, "Ring", MeshKind::RING, Vec3(3.8f, -0.3f, 6.0f), Vec3(2.0f), nullptr, Rgba{1.0f, 1.0f, 1.0f, 0.7f});
    AddMesh(scene, "Pillar", MeshKind::CYLINDER, Vec3(-4.6f, -3.0f, 9.0f), Vec3(1.2f, 6.0f, 1.2f), assets.GetTexture("Plates/4003"));
    AddMesh(scene, "Ramp", MeshKind::WEDGE, Vec3(-3.8f, -7.5f, 20.0f), Vec3(2.0f, 1.5f, 3.0f), assets.GetTexture("Plates/2010"));
    AddMesh(scene, "Sign", MeshKind::QUAD, Vec3(4.2f, -3.0f, 14.0f), Vec3(3.0f), assets.GetTexture("Balls/3001"));
    // The animator overwrites only localRotation.y, so a spinner keeps its position and its other
    // angles.
    animator.spinners.push_back(gem->gameObject);

    GameObject* starObject = scene.CreateObject("Star");
    starObject->localPosition = Vec3(-3.2f, 2.2f, 4.0f);
    auto* star = starObject->Add<SpriteRenderer>();
    star->sprite = assets.GetSprite("UI/star");
    star->size = Vec2(1.4f);
    star->color = Rgba{1.0f, 0.85f, 0.2f, 1};
    animator.spinners.push_back(starObject);

    GameObject* titleObject = scene.CreateObject("Title");
    titleObject->localPosition = Vec3(0.0f, -2.0f, 24.0f);
    auto* title = titleObject->Add<TextMesh>();
    title->text = "STAIRFALL";
    title->characterSize = 2.0f;
    title->color = Rgba{1.0f, 1.0f, 1.0f, 0.9f};

    // No points are set here: the animator supplies them on its first tick, between the two ends
    // given below.
    auto* bolt = scene.CreateObject("Bolt")->Add<PolyLine>();
    bolt->width = 0.18f;
    bolt->startColor = Rgba{0.7f, 0.9f, 1.0f, 1.0f};
    bolt->endColor = Rgba{0.4f, 0.6f, 1.0f, 0.6f};
    bolt->material.additive = true;
    animator.bolt = bolt;
    animator.boltFrom = Vec3(-2.5f, 6.0f, 12.0f);
    animator.boltTo = Vec3(-1.5f, -4.5f, 18.0f);
}

void BuildUi(Scene& scene, AssetRegistry& assets, DemoAnimator& animator) {
    GameObject* canvas = scene.CreateObject("Canvas");
    auto* full = canvas->Add<RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta stretch the canvas rectangle over its
    // whole parent, so the anchors of its children refer to the full area.
    full->anchorMin = Vec2(0.0f);
    full->anchorMax = Vec2(1.0f);
    full->sizeDelta = Vec2(0.0f);

    Image* panel = AddImage(scene, "Panel", canvas, Vec2(0.5f, 1.0f), Vec2(0.0f, -60.0f), Vec2(960.0f, 330.0f),
                            assets.GetSprite("UI/panel"), Rgba{0.08f, 0.1f, 0.2f, 0.72f});
    panel->gameObject->Add<CanvasGroup>()->alpha = 0.95f;
    // Covers 30 to 170 units below the panel's top. The second text covers 40 to 160 above the
    // bottom of the 330-unit panel, so the two meet without overlapping.
    AddText(scene, "Hello", panel->gameObject, Vec2(0.5f, 1.0f), Vec2(0.0f, -30.0f), Vec2(900.0f, 140.0f), "Привет, мир", 96.0f,
            Rgba{1, 1, 1, 1}, true);
    AddText(scene, "Light", panel->gameObject, Vec2(0.5f, 0.0f), Vec2(0.0f, 40.0f), Vec2(900.0f, 120.0f), "Işık ğüşiöç İ", 76.0f,
            Rgba{1.0f, 0.86f, 0.3f, 1}, false);

    static const char* kIcons[] = {"UI/lock", "UI/star", "UI/gem",   "UI/gear",  "UI/home",       "UI/play",
                                   "UI/pause", "UI/check", "UI/cross", "UI/gift", "UI/arrow_left", "UI/arrow_right"};
    // The bound must match the number of names in kIcons. A pitch of 86 for 80-unit icons leaves
    // gaps of 6, and the last icon starts at 30 + 11 * 86 = 976.
    for (int i = 0; i < 12; ++i) {
        AddImage(scene, "Icon", canvas, Vec2(0.0f, 1.0f), Vec2(30.0f + static_cast<float>(i) * 86.0f, -420.0f), Vec2(80.0f),
                 assets.GetSprite(kIcons[i]), Rgba{1.0f, 1.0f, 1.0f, 0.95f});
    }

    AddImage(scene, "Dial", canvas, Vec2(0.0f, 0.0f), Vec2(50.0f, 60.0f), Vec2(260.0f), assets.GetSprite("UI/ring"),
             Rgba{1.0f, 1.0f, 1.0f, 0.8f});
    // Shares its centre with the dial: 80 + 100 = 180 across and 90 + 100 = 190 up, the same as 50
    // + 130 and 60 + 130.
    Image* fill = AddImage(scene, "Fill", canvas, Vec2(0.0f, 0.0f), Vec2(80.0f, 90.0f), Vec2(200.0f), assets.GetSprite("UI/circle"),
                           Rgba{1.0f, 0.55f, 0.15f, 0.95f});
    fill->fillMethod = Image::FillMethod::RADIAL;
    // Only a starting value; the animator replaces it on its first tick.
    fill->fillAmount = 0.7f;
    fill->raycastTarget = false;
    animator.radial = fill;
    // Sparkles drift out of the dial's fill: particles drawn in the UI, in canvas units.
    auto* sparkles = AddRect(scene, "Sparkles", fill->gameObject, Vec2(0.5f), Vec2(0.0f), Vec2(0.0f))
                         ->gameObject->Add<ParticleEmitter>(64);
    sparkles->looping = true;
    sparkles->rate = 24.0f;
    sparkles->lifetimeMin = 0.6f;
    sparkles->lifetimeMax = 1.2f;
    sparkles->speedMin = 60.0f;
    // A sparkle at this speed living the full 1.2 s covers about 192 units, well past the fill's
    // radius of 100, which carries it out of the dial.
    sparkles->speedMax = 160.0f;
    sparkles->sizeMin = 14.0f;
    sparkles->sizeMax = 28.0f;
    sparkles->endSizeFactor = 0.2f;
    sparkles->spreadAngle = 180.0f;
    sparkles->worldSpace = false;
    sparkles->startColor = Rgba{1.0f, 0.95f, 0.5f, 1.0f};
    sparkles->endColor = Rgba{1.0f, 0.5f, 0.2f, 0.0f};
    sparkles->Play();

    Image* backing = AddImage(scene, "PreviewBack", canvas, Vec2(1.0f, 0.0f), Vec2(-50.0f, 60.0f), Vec2(260.0f),
                              assets.GetSprite("UI/circle"), Rgba{0.1f, 0.12f, 0.25f, 0.6f});
    // Centred on the backing, whose 260 units leave a rim of 35 around the 190-unit ball.
    RectTransform* preview = AddRect(scene, "Preview", backing->gameObject, Vec2(0.5f), Vec2(0.0f), Vec2(190.0f));
    auto* ballPreview = preview->gameObject->Add<MeshRenderer>(MeshKind::SPHERE);
    ballPreview->inUi = true;
    ballPreview->material.mainTexture = assets.GetTexture("Balls/3006");
    animator.spinners.push_back(preview->gameObject);

    // Its lower edge is at 380, which clears the dial and the preview backing, both ending at 60 +
    // 260 = 320.
    Image* buttonImage = AddImage(scene, "Button", canvas, Vec2(0.5f, 0.0f), Vec2(0.0f, 380.0f), Vec2(520.0f, 190.0f),
                                  assets.GetSprite("UI/button"), Rgba{1, 1, 1, 1});
    buttonImage->gameObject->Add<UIButton>()->isDefault = true;
    auto* button = buttonImage->gameObject->Add<DemoButton>();
    // Has to be set before the behaviour is initialized, because DemoButton::Initialize writes its
    // resting colour through this pointer, replacing the white given above.
    button->image = buttonImage;
    // Required as well: each click rewrites the label's text without testing the pointer. The
    // click sound, by contrast, may be left null.
    button->label = AddText(scene, "Label", buttonImage->gameObject, Vec2(0.5f), Vec2(0.0f), Vec2(500.0f, 170.0f), "PLAY", 84.0f,
                            Rgba{1, 1, 1, 1}, true);
    button->click = AddSound(buttonImage->gameObject, assets, "Sounds/click", 1.0f, false);
}

}  // namespace

// The clock is kept by reference in the animator and the ball, so it must outlive the scene's
// behaviours.
void BuildDemoScene(Scene& scene, AssetRegistry& assets, const Clock& clock) {
    auto* animator = scene.CreateObject("Animator")->Add<DemoAnimator>(clock);
    BuildWorld(scene, assets, clock, *animator);
    BuildUi(scene, assets, *animator);
    // Comes after both builders so that initialization finds the image and other pointers already
    // connected.
    scene.InitializePending();
}

}  // namespace App
