/*
 * Builds the home screen piece by piece under the screen's own object and fills the Home fields
 * through which the screen later shows, animates and recolours them. Clicks go straight back into
 * Home's handlers, while the best score and the gems are fetched from the controller's counter by
 * readouts. The click functions hold a reference to the Home object, so it must outlive its
 * buttons.
 */
#include "Scene/Screens/HomeLayout.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Screens/Home.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/CounterReadout.h"
#include "Scene/Screens/GemPanel.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

using Kiv::Application::Controller;
using Kiv::Application::Screens::Home;

constexpr Engine::Vec2 kTop{0.5f, 1.0f};
constexpr Engine::Vec2 kTopLeft{0.0f, 1.0f};
constexpr Engine::Vec2 kBottom{0.5f, 0.0f};

// The title flies in to 200 units below this point (and its shadow 210 below).
constexpr float kTitleHolderY = 140.0f;

// Attaches a readout to the text's own object, giving it the text to write and the function that
// supplies the number. The text should hold a ^1 for the number, as the best score does.
void Readout(Kiv::Entities::Text* text, Engine::Function<int32_t(), 16> read) {
    auto* readout = text->gameObject->Add<CounterReadout>();
    readout->text = text;
    readout->read = read;
}

// A fading title line: the group fades, the text inside keeps its own colour.
Kiv::Entity* TitleLine(UiKit& kit, const char* name, Engine::GameObject* holder, const Engine::Rgba& color) {
    Engine::GameObject* group = kit.Group(name, holder, {.size = {1060.0f, 200.0f}});
    // Unlike the other labels here, the name carries no translation key. The shadow and the title
    // both come from this call, so their wording and size cannot drift apart.
    kit.Label("Text", group, "STAIRFALL", {.size = 160.0f, .color = color}, {.size = {1060.0f, 200.0f}});
    return kit.Node(group, true);
}

void BuildTitle(UiKit& kit, Home& home, Engine::GameObject* screen) {
    // The holder sits 140 above the top edge. A line's box is 200 high and centred on it, so it
    // covers 40 to 240 above the edge and starts out of sight.
    Engine::GameObject* holder = kit.Rect("TitleHolder", screen, {.anchor = kTop, .position = {0.0f, kTitleHolderY}});
    // The shadow first, so the title draws over it.
    home.nameShade = TitleLine(kit, "NameShade", holder, UiKit::kShade);
    home.title = TitleLine(kit, "Title", holder, UiKit::kWhite);
}

void BuildScore(UiKit& kit, Home& home, Engine::GameObject* screen, Controller* controller) {
    Engine::GameObject* panel =
        kit.Group("Score", screen, {.anchor = kTop, .position = {0.0f, -640.0f}, .size = {600.0f, 200.0f}});
    // The caption and the number sit in one group, so the screen can move or fade the best score
    // as a whole through this node.
    home.score = kit.Node(panel, true);
    kit.Label("BestLabel", panel, "BEST", {.size = 46.0f, .color = UiKit::kGold, .key = "BEST", .shadow = true},
              {.position = {0.0f, 55.0f}, .size = {600.0f, 60.0f}});
    Kiv::Entities::Text* best =
        kit.Label("BestValue", panel, "^1", {.size = 96.0f, .shadow = true}, {.position = {0.0f, -30.0f}, .size = {600.0f, 120.0f}});
    // Captures the controller pointer and follows it at each read, so a new best score shows
    // without rebuilding the screen.
    Readout(best, [controller] { return controller->counter->values.score.best; });
}

void BuildCurrency(UiKit& kit, Home& home, Engine::GameObject* screen, Controller* controller) {
    // The pill is 300 wide and centred 190 from the left edge, so it covers 40 to 340.
    home.currency = BuildGemPanel(kit, screen, controller,
                                  {.anchor = kTopLeft, .position = {190.0f, -100.0f}, .size = {300.0f, 110.0f}});
}

void BuildStart(UiKit& kit, Home& home, Engine::GameObject* screen) {
    Kiv::Entities::Button* start = kit.Button("menu.OnStart", screen, "UI/circle", UiKit::kAccent,
                                              {.size = {340.0f, 340.0f}},
                                              [&home] { home.OnStartGame(); });
    UiKit::MakeDefault(*start);
    // At 400 across, the ring stands out 30 beyond the 340 button on every side. As a child of the
    // button it follows the button's movement and scale.
    kit.Picture("Ring", start->gameObject, "UI/ring", {1.0f, 1.0f, 1.0f, 0.35f}, {.size = {400.0f, 400.0f}});
    kit.Picture("Icon", start->gameObject, "UI/play", UiKit::kWhite, {.position = {12.0f, 0.0f}, .size = {190.0f, 190.0f}});
    // Hangs on the screen and not on the hint group below, so hiding the steering hint leaves this
    // line in place.
    kit.Label("TapToPlay", screen, "TAP TO PLAY", {.size = 64.0f, .key = "TAP TO PLAY", .shadow = true},
              {.position = {0.0f, -230.0f}, .size = {900.0f, 90.0f}});

    // The arrows are anchored to the group's two ends, with centres 40 inside them. In a 700 wide
    // group that puts them at -310 and 310 with inner edges at -275 and 275, which leaves 25 on
    // each side of the 500 wide text. Narrowing the group moves the arrows towards the text.
    Engine::GameObject* hint = kit.Group("Tutorial", screen, {.position = {0.0f, -315.0f}, .size = {700.0f, 80.0f}});
    home.tutorial = kit.Node(hint, true);
    const Engine::Rgba soft{1.0f, 1.0f, 1.0f, 0.75f};
    kit.Picture("Left", hint, "UI/arrow_left", soft, {.anchor = {0.0f, 0.5f}, .position = {40.0f, 0.0f}, .size = {70.0f, 70.0f}});
    kit.Picture("Right", hint, "UI/arrow_right", soft, {.anchor = {1.0f, 0.5f}, .position = {-40.0f, 0.0f}, .size = {70.0f, 70.0f}});
    kit.Label("Text", hint, "DRAG TO STEER", {.size = 42.0f, .color = soft, .bold = false, .key = "DRAG TO STEER", .shadow = true},
              {.size = {500.0f, 70.0f}});
}

// One game-type choice: a soft pill with its label and the underline of the chosen type.
Kiv::Entities::Text* GameTypeChoice(UiKit& kit, Engine::GameObject* screen, const char* id, const char* key, float x,
                                    Home& home, void (Home::*choose)()) {
    // The handler arrives as a member pointer and is copied into the click function, so one
    // builder serves both game types.
    Kiv::Entities::Button* button = kit.Button(id, screen, "UI/button", {1.0f, 1.0f, 1.0f, 0.12f},
                                               {.position = {x, -460.0f}, .size = {320.0f, 120.0f}},
                                               [&home, choose] { (home.*choose)(); });
    // Returns the label and not the button, because the screen recolours the text to show which
    // type is chosen.
    return kit.Label("Label", button->gameObject, key, {.size = 54.0f, .key = key}, {.size = {320.0f, 120.0f}});
}

void BuildGameTypes(UiKit& kit, Home& home, Engine::GameObject* screen) {
    home.txtNormal = GameTypeChoice(kit, screen, "menu.OnPlay", "NORMAL", -180.0f, home, &Home::OnPlay);
    home.txtEndless = GameTypeChoice(kit, screen, "menu.OnEndless", "ENDLESS", 180.0f, home, &Home::OnEndless);
    // Each underline shares its pill's x of -180 or 180 and lies 18 below the pill, whose lower
    // edge is at -520. Both start not created, so neither type is marked until the screen picks
    // one.
    home.normalLine = kit.Node(kit.Picture("NormalLine", screen, "UI/button", UiKit::kAccent,
                                           {.position = {-180.0f, -545.0f}, .size = {180.0f, 14.0f}}),
                               false);
    home.endlessLine = kit.Node(kit.Picture("EndlessLine", screen, "UI/button", UiKit::kAccent,
                                            {.position = {180.0f, -545.0f}, .size = {180.0f, 14.0f}}),
                                false);
    // The label colours for the chosen type and the other one: full white against white at 45
    // percent.
    home.selColor = UiKit::kWhite;
    home.unSelColor = {1.0f, 1.0f, 1.0f, 0.45f};
}

// A round button of the bottom bar, grown in by the screen (so it starts at scale 0).
Kiv::Entities::Button* BarButton(UiKit& kit, Engine::GameObject* bar, const char* id, const char* icon, float x,
                                 Engine::Action onClick) {
    Kiv::Entities::Button* button = kit.Button(id, bar, "UI/circle", UiKit::kWhite,
                                               {.anchor = kBottom, .position = {x, 280.0f}, .size = {160.0f, 160.0f}},
                                               std::move(onClick));
    kit.Icon(button->gameObject, icon, UiKit::kInk, 90.0f);
    button->gameObject->localScale = Engine::Vec3(0.0f);
    return button;
}

void BuildBottomBar(UiKit& kit, Home& home, Engine::GameObject* screen) {
    // The pivot on the lower edge makes the bar stand on the bottom of the screen and reach 450
    // up. The buttons are placed from that same edge, with centres at 280 and upper edges at 360,
    // so they stay inside it.
    Engine::GameObject* bar =
        kit.Rect("Buttom", screen, {.anchor = kBottom, .size = {1080.0f, 450.0f}, .pivot = {0.5f, 0.0f}});
    home.buttom = kit.Node(bar, true);
    // The centres are 220 apart and each button is 160 wide, which leaves gaps of 60. The field
    // names do not all match the actions: btnSound, for one, holds the gear button that runs
    // OnMore. Follow the handler and the id, not the field.
    home.buttons.btnShop = BarButton(kit, bar, "menu.OnStore", "UI/gift", -330.0f, [&home] { home.OnStore(); });
    home.buttons.btnFacebook = BarButton(kit, bar, "menu.OnFacebook", "UI/check", -110.0f, [&home] { home.OnFacebook(); });
    home.buttons.btnPraise = BarButton(kit, bar, "menu.OnRate", "UI/star", 110.0f, [&home] { home.OnRate(); });
    home.buttons.btnSound = BarButton(kit, bar, "menu.OnMore", "UI/gear", 330.0f, [&home] { home.OnMore(); });
}

}  // namespace

// The controller is passed on as a plain pointer that the readouts keep, so home.controller must
// be set before this call; assigning it afterwards would not reach them.
void BuildHomeLayout(UiKit& kit, Home& home) {
    Engine::GameObject* screen = home.gameObject;
    BuildTitle(kit, home, screen);
    BuildScore(kit, home, screen, home.controller);
    BuildCurrency(kit, home, screen, home.controller);
    BuildStart(kit, home, screen);
    BuildGameTypes(kit, home, screen);
    BuildBottomBar(kit, home, screen);
}

}  // namespace Scene
