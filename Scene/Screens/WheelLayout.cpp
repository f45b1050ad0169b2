/*
 * Builds the lucky wheel screen and a template for its particles. BuildWheelLayout lays the cover,
 * then the header, the wheel, the countdown and two spin buttons, and stores the parts in the
 * screen's fields for it to drive. The wheel is a fixed holder with a separate disc inside; the
 * sectors are children of the disc, so turning the disc carries them along while rim, hub and
 * pointer stay put. The screen's game object and controller must be set first, because the
 * controller pointer is copied into the wheel, its sectors and the counter.
 */
#include "Scene/Screens/WheelLayout.h"

#include <array>
#include <string>

#include "Engine/Render/AssetRegistry.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Kiv/Application/Entities/DisplayWheelElement.h"
#include "Kiv/Application/Entities/WheelParticle.h"
#include "Kiv/Application/Misc/DisplayWheel.h"
#include "Kiv/Application/Misc/DisplayWheelCounter.h"
#include "Kiv/Application/Screens/GameWheel.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/SceneValues.h"
#include "Scene/Screens/UiKit.h"
#include "Scene/Screens/WideButton.h"
#include "Services/I18NManager.h"

namespace Scene {

namespace {

using Kiv::Application::Entities::DisplayWheelElement;
using Kiv::Application::Misc::DisplayWheel;
using Kiv::Application::Screens::GameWheel;

constexpr Engine::Vec2 kTop{0.5f, 1.0f};
constexpr Engine::Vec2 kTopLeft{0.0f, 1.0f};
constexpr Engine::Vec2 kBottom{0.5f, 0.0f};
// The other wheel sizes derive from this: the disc is 820 across, the inner circle 836, the rim
// 880 and the holder 900. That leaves 22 units of gold showing around the inner circle.
constexpr float kRadius = 410.0f;
// Indexed by sector number, so the list needs one colour per sector; changing kSectors means
// changing this table too.
constexpr std::array<Engine::Rgba, DisplayWheel::kSectors> kSectorColours{{
    {0.96f, 0.36f, 0.38f, 1.0f}, {1.0f, 0.68f, 0.22f, 1.0f}, {0.98f, 0.85f, 0.3f, 1.0f}, {0.38f, 0.8f, 0.45f, 1.0f},
    {0.22f, 0.72f, 0.82f, 1.0f}, {0.3f, 0.48f, 0.9f, 1.0f},  {0.58f, 0.38f, 0.88f, 1.0f}, {0.9f, 0.4f, 0.72f, 1.0f},
}};

// A prize icon on a sector, shown only for its kind.
Kiv::Entity* PrizeIcon(UiKit& kit, Engine::GameObject* sector, const char* name, const char* sprite, const Engine::Rgba& colour) {
    // The offset counts from the middle of the sector, which lies 205 units from the disc's
    // centre, so the icon sits 295 units out and turns with its sector.
    Engine::GameObject* icon = kit.Picture(name, sector, sprite, colour, {.position = {0.0f, 90.0f}, .size = {120.0f, 120.0f}});
    return kit.Node(icon, false);
}

DisplayWheelElement* Sector(UiKit& kit, Engine::GameObject* disc, int32_t i, const WheelSectorValues& value,
                            Kiv::Application::Controller* controller) {
    // Pivoted at the disc's centre and turned so that it opens 45 i degrees counter-clockwise
    // from the pointer.
    Engine::GameObject* object = kit.Picture(("Sector" + std::to_string(i)).c_str(), disc, "UI/wheel_segment",
                                             kSectorColours[static_cast<size_t>(i)],
                                             {.size = {kRadius, kRadius}, .pivot = {0.5f, 0.0f}});
    // Sector 0 stays under the pointer; with 45 degrees per sector, sector 2 is turned by 90 and
    // points left.
    object->localRotation = {0.0f, 0.0f, static_cast<float>(DisplayWheel::kSectorAngle * i)};
    auto* sector = object->Add<DisplayWheelElement>();
    sector->controller = controller;
    // A plain cast without a range check, so the scene value has to be one of the wheel's types.
    sector->type = static_cast<DisplayWheel::Type>(value.type);
    sector->parameter = value.parameter;

    // Gem and amount share one parent, so a single node shows or hides both. The three prize looks
    // are built whatever the type is, and none is created here; the sector picks from its states.
    Engine::GameObject* gems = kit.Rect("Gems", object, {.position = {0.0f, 90.0f}, .size = {200.0f, 200.0f}});
    kit.Picture("Gem", gems, "UI/gem", {0.75f, 0.95f, 1.0f, 1.0f}, {.position = {0.0f, 20.0f}, .size = {96.0f, 96.0f}});
    const std::string amount = std::to_string(value.parameter);
    kit.Label("Amount", gems, amount.c_str(), {.size = 48.0f, .color = UiKit::kWhite}, {.position = {0.0f, -55.0f}, .size = {200.0f, 60.0f}});
    sector->states.currency = kit.Node(gems, false);
    sector->states.ball = PrizeIcon(kit, object, "Ball", "UI/prize_ball", UiKit::kWhite);
    sector->states.plate = PrizeIcon(kit, object, "Plate", "UI/prize_plate", UiKit::kWhite);
    return sector;
}

void BuildWheel(UiKit& kit, GameWheel& screen, Engine::GameObject* root, const WheelValues& values) {
    Engine::GameObject* holder = kit.Rect("Wheel", root, {.size = {2.0f * kRadius + 80.0f, 2.0f * kRadius + 80.0f}});
    auto* wheel = holder->Add<DisplayWheel>();
    wheel->controller = screen.controller;
    screen.wheel = wheel;
    kit.Picture("Rim", holder, "UI/circle", UiKit::kGold, {.size = {2.0f * kRadius + 60.0f, 2.0f * kRadius + 60.0f}});
    kit.Picture("Inner", holder, "UI/circle", UiKit::kInk, {.size = {2.0f * kRadius + 16.0f, 2.0f * kRadius + 16.0f}});
    Engine::GameObject* disc = kit.Rect("Disc", holder, {.size = {2.0f * kRadius, 2.0f * kRadius}});
    // Created at once, unlike the header and the cover, which wait for the screen. This is the
    // node the wheel holds for the disc, not for the holder around it.
    wheel->background = kit.Node(disc, true);
    // Slot i must hold sector i, as the index also sets the angle and the colour; values.sectors
    // therefore needs at least kSectors entries.
    for (int32_t i = 0; i < DisplayWheel::kSectors; ++i)
        wheel->elements[static_cast<size_t>(i)] = Sector(kit, disc, i, values.sectors[static_cast<size_t>(i)], screen.controller);
    Engine::GameObject* hub = kit.Picture("Hub", holder, "UI/circle", UiKit::kGold, {.size = {150.0f, 150.0f}});
    kit.Icon(hub, "UI/star", UiKit::kWhite, 100.0f);
    // A child of the holder, so it does not turn with the disc. Centred at y 430 and 130 high, it
    // reaches from 365 to 495 and overlaps the outer 45 units of the sector at the top.
    kit.Picture("Pointer", holder, "UI/wheel_pointer", UiKit::kWhite, {.position = {0.0f, kRadius + 20.0f}, .size = {130.0f, 130.0f}});
    wheel->audioSources.action = kit.Sound(holder, "trampoline");
    wheel->audioSources.complete = kit.Sound(holder, "win");
}

void BuildHeader(UiKit& kit, GameWheel& screen, Engine::GameObject* root) {
    // The top pivot hangs the header down from the screen's edge. The ribbon, 170 high and centred
    // 245 below that edge, covers 160 to 330.
    Engine::GameObject* header = kit.Rect("Header", root, {.anchor = kTop, .size = {1080.0f, 400.0f}, .pivot = {0.5f, 1.0f}});
    kit.Picture("Ribbon", header, "UI/button", UiKit::kAccent, {.anchor = kTop, .position = {0.0f, -245.0f}, .size = {700.0f, 170.0f}});
    screen.decoration = kit.Node(header, false);
    // Placed under the root and not under the header, so the screen can move the title separately
    // from the ribbon.
    screen.texts.title = kit.Label("Title", root, "LUCKY WHEEL", {.size = 60.0f, .key = "LUCKY WHEEL"},
                                   {.anchor = kTop, .size = {660.0f, 160.0f}});
    // Label has switched autocreate on; clearing it leaves the moment of creation to the screen.
    // The close button below gets the same treatment.
    screen.texts.title->autocreate = false;
    Kiv::Entities::Button* close = kit.Button("wheel.OnClose", root, "UI/circle", UiKit::kShade,
                                              {.anchor = kTopLeft, .size = {120.0f, 120.0f}}, [&screen] { screen.OnClose(); });
    close->autocreate = false;
    kit.Icon(close->gameObject, "UI/cross", UiKit::kWhite, 70.0f);
    screen.buttons.close = close;
}

void BuildCountdown(UiKit& kit, GameWheel& screen, Engine::GameObject* root) {
    Engine::GameObject* holder = kit.Group("Countdown", root, {.anchor = kBottom, .size = {1000.0f, 80.0f}});
    auto* counter = holder->Add<Kiv::Application::Misc::DisplayWheelCounter>();
    counter->controller = screen.controller;
    // The template is translated once here: the countdown fills its numbers in every frame.
    const std::string pattern = I18NManager::Instance().GetValue("FREE SPIN IN ^1:^2:^3");
    // No key is given, so no LocalizationText is attached that could replace the numbers. As the
    // translation is taken while building, the language has to be chosen before this runs.
    counter->text = kit.Label("Text", holder, pattern.c_str(), {.size = 42.0f, .color = UiKit::kGold}, {.size = {1000.0f, 80.0f}});
    screen.counter = counter;
}

}  // namespace

// The click handlers keep a reference to the screen, so it must live as long as its buttons do.
void BuildWheelLayout(UiKit& kit, GameWheel& screen, const WheelValues& values) {
    Engine::GameObject* root = screen.gameObject;
    screen.background = kit.Node(kit.Cover(root, 0.94f), false);
    BuildHeader(kit, screen, root);
    BuildWheel(kit, screen, root, values);
    BuildCountdown(kit, screen, root);
    screen.buttons.action1 = WideButton(kit, root, "wheel.OnAction1", "FREE SPIN", UiKit::kAccent, false,
                                        [&screen] { screen.OnAction1(); });
    screen.buttons.action2 = WideButton(kit, root, "wheel.OnAction2", "SPIN AGAIN", UiKit::kGold, true,
                                        [&screen] { screen.OnAction2(); });
}

// The sprites are looked up once and the returned function keeps bare pointers to them, so the
// registry must hold them for as long as particles are spawned. Both go to WheelParticle, and the
// image gets no sprite here.
Engine::Prefab WheelParticleTemplate(Engine::AssetRegistry& assets) {
    const Engine::Sprite* sparkle = assets.GetSprite("Effects/sparkle");
    const Engine::Sprite* glow = assets.GetSprite("Effects/particle");
    return [sparkle, glow](Engine::Scene& scene, Engine::GameObject* parent) {
        Engine::GameObject* object = scene.CreateObject("WheelParticle", parent);
        object->Add<Engine::RectTransform>()->sizeDelta = {128.0f, 128.0f};
        auto* image = object->Add<Engine::Image>();
        image->color = {1.0f, 0.92f, 0.6f, 1.0f};
        // Particles must not take touches meant for the buttons they pass over.
        image->raycastTarget = false;
        object->Add<Kiv::Application::Entities::WheelParticle>()->sprites = {sparkle, glow};
        return object;
    };
}

}  // namespace Scene
