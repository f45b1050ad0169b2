/*
 * Builds the sign-in calendar: a cover, a panel with one tile per day and a countdown, and two
 * buttons below. The tiles go into calendar.elements in day order, so day 1 is at index 0, and the
 * calendar drives them from there. Panel content hangs on a single node that the calendar creates,
 * while the buttons belong to the screen and appear separately. The calendar's controller must be
 * set beforehand, since the tiles and the counter copy the pointer.
 */
#include "Scene/Screens/SignInLayout.h"

#include <string>

#include "Kiv/Application/Misc/DisplayPromotionCounter.h"
#include "Kiv/Application/Misc/DisplayPromotionElement.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Kiv/Entities/Text.h"
#include "Scene/Screens/UiKit.h"
#include "Scene/Screens/WideButton.h"
#include "Services/I18NManager.h"

namespace Scene {

namespace {

using Kiv::Application::Misc::DisplayPromotionElement;
using Kiv::Application::Screens::SignIn;

// Six normal tiles fill a grid; the last day uses the wide size, about as wide as the three
// columns together.
constexpr Engine::Vec2 kTileSize{280.0f, 300.0f};
constexpr Engine::Vec2 kWideTileSize{850.0f, 230.0f};
// Channels run from 0 to 1, so the values given out of 255 are divided.
constexpr Engine::Rgba kCheckGreen{0.0f, 145.0f / 255.0f, 95.0f / 255.0f, 1.0f};

// "DAY 3" in the player's language.
std::string DayLabel(int32_t day) {
    // The pattern is looked up while the tile is being built, so the result holds the language of
    // that moment.
    std::string label;
    Kiv::Entities::Text::Fill(I18NManager::Instance().GetValue("DAY ^1"), {std::to_string(day)}, label);
    return label;
}

// The labels a tile swaps between; the tile creates the one its state shows.
Kiv::Entities::Text* TileLabel(UiKit& kit, Engine::GameObject* tile, const char* name, const std::string& text,
                               const char* key, float size, float y, float width) {
    Kiv::Entities::Text* label =
        kit.Label(name, tile, text.c_str(), {.size = size, .key = key}, {.position = {0.0f, y}, .size = {width, 70.0f}});
    label->autocreate = false;
    return label;
}

DisplayPromotionElement* Tile(UiKit& kit, SignIn& calendar, Engine::GameObject* panel, int32_t day, Engine::Vec2 position) {
    // The last day is the special one: it gets the wide tile, a gift and a fixed label in place of
    // a gem and a number.
    const bool wide = day == SignIn::kDays;
    const Engine::Vec2 size = wide ? kWideTileSize : kTileSize;
    const std::string id = "promotion.day." + std::to_string(day);
    auto* tile = kit.ButtonOf<DisplayPromotionElement>(id.c_str(), panel, wide ? "UI/tile_wide" : "UI/panel", UiKit::kWhite,
                                                       {.position = position, .size = size}, [] {});
    tile->controller = calendar.controller;
    tile->index = day;
    // The heading's centre lies 45 below the tile's top edge: 105 for a normal tile of height 300,
    // 70 for the wide one of height 230.
    const float top = size.y * 0.5f - 45.0f;
    tile->text1 = TileLabel(kit, tile->gameObject, "Day", DayLabel(day), "", 42.0f, top, size.x - 16.0f);
    tile->text2 = TileLabel(kit, tile->gameObject, "Today", "TODAY", "TODAY", 32.0f, top, size.x - 16.0f);

    // The prize pieces share one parent, so the tile can hide or show them through decoration1
    // alone.
    Engine::GameObject* prize = kit.Rect("Prize", tile->gameObject, {.position = {0.0f, -25.0f}, .size = {size.x, 150.0f}});
    tile->decoration1 = kit.Node(prize, true);
    if (wide) {
        kit.Picture("Gift", prize, "UI/gift", UiKit::kWhite, {.position = {-310.0f, 0.0f}, .size = {130.0f, 130.0f}});
        kit.Label("Amount", prize, "RANDOM BALL", {.size = 54.0f, .key = "RANDOM BALL"},
                  {.position = {60.0f, 0.0f}, .size = {600.0f, 90.0f}});
    } else {
        kit.Picture("Gem", prize, "UI/gem", {0.75f, 0.95f, 1.0f, 1.0f}, {.position = {0.0f, 15.0f}, .size = {110.0f, 110.0f}});
        // The number comes from the same Reward function that belongs to the tile's class, so the
        // picture follows a change made there.
        const std::string amount = std::to_string(DisplayPromotionElement::Reward(day));
        kit.Label("Amount", prize, amount.c_str(), {.size = 50.0f}, {.position = {0.0f, -75.0f}, .size = {size.x, 70.0f}});
    }

    // The claimed mark: a white disc with a green tick over the prize.
    Engine::GameObject* mark = kit.Picture("Claimed", tile->gameObject, "UI/circle", UiKit::kWhite,
                                           {.position = {wide ? -310.0f : 0.0f, wide ? -25.0f : -10.0f}, .size = {110.0f, 110.0f}});
    // The disc lies exactly over the prize picture. The prize group is 25 below the centre, so the
    // gem at 15 ends up at -10 and the gift at 0 ends up at -25, the two heights chosen for the
    // mark.
    kit.Icon(mark, "UI/check", kCheckGreen, 84.0f);
    tile->decoration2 = kit.Node(mark, false);
    return tile;
}

void BuildTiles(UiKit& kit, SignIn& calendar, Engine::GameObject* panel) {
    for (int32_t day = 1; day < SignIn::kDays; ++day) {
        // Days fill rows of three, from the left. Day 5 gives column 1 and row 1, so its place is
        // x 0, y -70, and it is stored at index 4.
        const int32_t column = (day - 1) % 3;
        const int32_t row = (day - 1) / 3;
        const Engine::Vec2 position{(static_cast<float>(column) - 1.0f) * 290.0f, 250.0f - static_cast<float>(row) * 320.0f};
        calendar.elements[static_cast<size_t>(day - 1)] = Tile(kit, calendar, panel, day, position);
    }
    // The wide tile's place is fixed for two rows above it. With more days a third row would start
    // at y -390 and cover it.
    calendar.elements[SignIn::kDays - 1] = Tile(kit, calendar, panel, SignIn::kDays, {0.0f, -340.0f});
}

}  // namespace

void BuildSignInLayout(UiKit& kit, SignIn& calendar) {
    Engine::GameObject* screen = calendar.gameObject;
    // The cover is made first, so the panel and the buttons are drawn over it.
    kit.Cover(screen, 0.9f);
    Engine::GameObject* panel = kit.Group("Panel", screen, {.position = {0.0f, 60.0f}, .size = {960.0f, 1240.0f}});
    // Title, tiles and countdown are all below this group, so they wait for the calendar to create
    // it.
    calendar.background = kit.Node(panel, false);
    kit.Picture("Card", panel, "UI/card", UiKit::kWhite, {.size = {960.0f, 1240.0f}});
    kit.Label("Title", panel, "DAILY REWARD", {.size = 68.0f, .color = UiKit::kInk, .key = "DAILY REWARD"},
              {.position = {0.0f, 520.0f}, .size = {900.0f, 110.0f}});
    BuildTiles(kit, calendar, panel);

    // The countdown ticks only while the calendar creates it.
    Engine::GameObject* holder = kit.Rect("Countdown", panel, {.position = {0.0f, -550.0f}, .size = {920.0f, 70.0f}});
    auto* counter = holder->Add<Kiv::Application::Misc::DisplayPromotionCounter>();
    counter->controller = calendar.controller;
    counter->text = kit.Label("Text", holder, "", {.size = 42.0f, .color = UiKit::kInk, .bold = false}, {.size = {920.0f, 70.0f}});
    calendar.counter = counter;

    // The handlers keep a reference to the calendar, which must outlive these buttons.
    calendar.buttons.btnDouble = WideButton(kit, screen, "promotion.OnDouble", "DOUBLE", UiKit::kGold, true,
                                            [&calendar] { calendar.OnDouble(); });
    calendar.buttons.close = WideButton(kit, screen, "promotion.OnClose", "CLOSE", UiKit::kAccent, false,
                                        [&calendar] { calendar.OnClose(); });
}

}  // namespace Scene
