/*
 * Builds the settings page from small helpers: switch rows, round social buttons, wide buttons and
 * the tile for another application. BuildSettingLayout calls them from top to bottom and stores
 * each result in the screen's fields, which the screen uses to drive the page. The screen's
 * controller must be set beforehand, because the social buttons and the tile copy the pointer
 * during building. The click handlers refer back to the screen, so it must outlive the page's
 * buttons.
 */
#include "Scene/Screens/SettingLayout.h"

#include "Engine/Input/UIButton.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Misc/DisplayApplication.h"
#include "Kiv/Application/Misc/SocialButton.h"
#include "Kiv/Application/Misc/SwitchButton.h"
#include "Kiv/Application/Screens/SettingUI.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/ButtonDirectory.h"
#include "Scene/Screens/PagePieces.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

using Kiv::Application::Screens::SettingUI;

// The middle of the top edge.
constexpr Engine::Vec2 kTop{0.5f, 1.0f};
// White at 8 percent opacity, so the backdrop's colour shows through the cards.
constexpr Engine::Rgba kCard{1.0f, 1.0f, 1.0f, 0.08f};

// A button of a derived type T on a picture that takes the touches.
template <typename T>
T* CustomButton(UiKit& kit, const char* id, Engine::GameObject* parent, const char* sprite, const Engine::Rgba& color,
                const Place& place, Engine::Action onClick) {
    // The id serves twice: as the object's name and as the id under which Wire connects the
    // finished component to its action.
    Engine::GameObject* object = kit.Picture(id, parent, sprite, color, place);
    object->Get<Engine::Image>()->raycastTarget = true;
    object->Add<Engine::UIButton>();
    return kit.Wire(id, object->Add<T>(), std::move(onClick));
}

// The key is the object's name, the text it starts with and the translation key at once, so it
// suits labels whose English words are their key.
Kiv::Entities::Text* LeftLabel(UiKit& kit, Engine::GameObject* parent, const char* key, float size, const Place& place,
                               Engine::TextAlignment alignment = Engine::TextAlignment::LEFT) {
    Kiv::Entities::Text* text = kit.Label(key, parent, key, {.size = size, .key = key}, place);
    text->gameObject->Get<Engine::UIText>()->alignment = alignment;
    return text;
}

// A row on its own card: the setting's icon and name at the left, its switch at the right with
// the state's word before it. `label` is the card's node, so hiding it hides the whole row.
Kiv::Application::Misc::SwitchButton* SwitchRow(UiKit& kit, Engine::GameObject* page, const char* id, const char* key,
                                                const char* icon, float y, Kiv::Entities::Text*& label, Engine::Action onClick) {
    Engine::GameObject* row = kit.Picture(key, page, "UI/panel", kCard, {.position = {0.0f, y}, .size = {960.0f, 130.0f}});
    // The card carries a Text component although it has no words of its own. It acts as the row's
    // node, and the caller receives it through `label`. It creates itself by default; a caller
    // that wants the row hidden switches that off afterwards.
    label = row->Add<Kiv::Entities::Text>();
    label->autocreate = true;
    kit.Picture("Icon", row, icon, UiKit::kWhite, {.anchor = {0.0f, 0.5f}, .position = {80.0f, 0.0f}, .size = {80.0f, 80.0f}});
    // Measured from the card's left edge, the icon covers 40 to 120 and the name starts at 150.
    LeftLabel(kit, row, key, 56.0f, {.anchor = {0.0f, 0.5f}, .position = {370.0f, 0.0f}, .size = {440.0f, 90.0f}});
    // The switch is anchored to the right edge and covers 750 to 920 of the card's 960 units. The
    // word before it ends at 735, 15 units short of the track.
    auto* toggle = CustomButton<Kiv::Application::Misc::SwitchButton>(
        kit, id, row, "UI/switch", UiKit::kWhite,
        {.anchor = {1.0f, 0.5f}, .position = {-125.0f, 0.0f}, .size = {170.0f, 90.0f}}, std::move(onClick));
    Engine::GameObject* object = toggle->gameObject;
    // The knob is built in the middle of the track; its node goes to the switch so that the switch
    // can move it to either side.
    toggle->element = kit.Node(kit.Picture("Knob", object, "UI/circle", UiKit::kWhite, {.size = {76.0f, 76.0f}}), true);
    // The state's word sits left of the track, inside the switch so it goes with it.
    const Place word{.anchor = {0.0f, 0.5f}, .position = {-150.0f, 0.0f}, .size = {270.0f, 80.0f}};
    toggle->text1 = LeftLabel(kit, object, "ON", 40.0f, word, Engine::TextAlignment::RIGHT);
    toggle->text2 = LeftLabel(kit, object, "OFF", 40.0f, word, Engine::TextAlignment::RIGHT);
    // The switch shows one word at a time, and the screen decides whether the row is there.
    toggle->text1->autocreate = false;
    toggle->text2->autocreate = false;
    return toggle;
}

Kiv::Entities::Button* SocialRound(UiKit& kit, Engine::GameObject* page, const char* id, const char* icon, float x,
                                   const char* key, Engine::Action onClick) {
    // The object is a SocialButton but is returned as a plain Button. BuildSettingLayout relies on
    // the real type when it casts back to set the controller.
    auto* button = CustomButton<Kiv::Application::Misc::SocialButton>(
        kit, id, page, "UI/disc", UiKit::kWhite, {.position = {x, -10.0f}, .size = {170.0f, 170.0f}}, std::move(onClick));
    // The index holds the stored key of this button's one-time reward, so two buttons must not
    // share one key.
    button->index = key;
    kit.Icon(button->gameObject, icon, UiKit::kInk, 96.0f);
    // The reward badge drops from above the button onto its top edge.
    Engine::GameObject* holder = kit.Rect("BadgeHolder", button->gameObject, {.position = {0.0f, 150.0f}, .size = {0.0f, 0.0f}});
    // The holder sits 150 above the button's centre, which is 65 above the edge of the 170 high
    // disc. The badge is a separate group below that holder, so its own movement is measured from
    // there.
    Engine::GameObject* badge = kit.Group("Badge", holder, {.size = {180.0f, 64.0f}});
    kit.Picture("Pill", badge, "UI/button", UiKit::kAccent, {.size = {180.0f, 64.0f}});
    // The amount is fixed text here and does not follow a change of the reward's value elsewhere.
    kit.Label("Amount", badge, "+50", {.size = 40.0f}, {.position = {-26.0f, 0.0f}, .size = {100.0f, 56.0f}});
    kit.Picture("Gem", badge, "UI/gem", UiKit::kWhite, {.position = {52.0f, 0.0f}, .size = {44.0f, 44.0f}});
    // The badge does not create itself; the button gets its node and brings it in when needed.
    button->background = kit.Node(badge, false);
    return button;
}

// A local helper with an icon and a free height on the page. It differs from the WideButton in
// WideButton.h that other layouts use, which takes no icon or height.
Kiv::Entities::Button* WideButton(UiKit& kit, Engine::GameObject* page, const char* id, const char* key, const char* icon,
                                  float y, Engine::Action onClick) {
    Kiv::Entities::Button* button = kit.Button(id, page, "UI/bar", UiKit::kWhite,
                                               {.position = {0.0f, y}, .size = {820.0f, 120.0f}}, std::move(onClick));
    kit.Picture("Icon", button->gameObject, icon, UiKit::kInk, {.anchor = {0.0f, 0.5f}, .position = {70.0f, 0.0f}, .size = {72.0f, 72.0f}});
    kit.Label("Label", button->gameObject, key, {.size = 38.0f, .color = UiKit::kInk, .key = key},
              {.position = {40.0f, 0.0f}, .size = {700.0f, 90.0f}});
    return button;
}

void BuildApplication(UiKit& kit, SettingUI& more, Engine::GameObject* page) {
    // The action is left empty, so this layout attaches no code to a tap on the tile.
    auto* tile = CustomButton<Kiv::Application::Misc::DisplayApplication>(
        kit, "more.application", page, "UI/card", kCard, {.position = {0.0f, -720.0f}, .size = {820.0f, 190.0f}}, {});
    // The tile stays absent until something creates it, so the page also works without an
    // application to show.
    tile->autocreate = false;
    tile->controller = more.controller;
    Engine::GameObject* object = tile->gameObject;
    tile->icon = kit.Node(kit.Picture("AppIcon", object, "", UiKit::kWhite,
                                      {.anchor = {0.0f, 0.5f}, .position = {105.0f, 0.0f}, .size = {128.0f, 128.0f}}),
                          true);
    // Both lines of text use a box from 210 to 790 along the 820 wide tile, clear of the icon,
    // which ends at 169.
    LeftLabel(kit, object, "MORE GAMES", 40.0f, {.anchor = {0.0f, 0.5f}, .position = {500.0f, 40.0f}, .size = {580.0f, 60.0f}});
    tile->text = kit.Label("Name", object, "^1", {.size = 58.0f, .color = UiKit::kGold},
                           {.anchor = {0.0f, 0.5f}, .position = {500.0f, -30.0f}, .size = {580.0f, 80.0f}});
    // LeftLabel cannot build this one, since it uses a single string as name, text and key, while
    // here the text is the slot ^1 for the application's name. The alignment is therefore set by
    // hand.
    tile->text->gameObject->Get<Engine::UIText>()->alignment = Engine::TextAlignment::LEFT;
    more.application = tile;
}

}  // namespace

void BuildSettingLayout(UiKit& kit, SettingUI& more) {
    Engine::GameObject* page = more.gameObject;
    more.background = BuildBackdrop(kit, page, "Background", true);

    // The holder fixes the resting place, 265 below the top edge, so the header inside it can be
    // moved relative to that point.
    Engine::GameObject* headerHolder = kit.Rect("HeaderHolder", page, {.anchor = kTop, .position = {0.0f, -265.0f}});
    more.decoration1 = kit.Node(kit.Picture("Header", headerHolder, "UI/white", {1.0f, 1.0f, 1.0f, 0.06f},
                                            {.size = {1080.0f, 360.0f}}),
                                true);

    // A little left of the middle, clear of the close button in every language.
    Engine::GameObject* top = kit.Rect("Top", page, {.anchor = kTop, .position = {-60.0f, 0.0f}});
    // The title has no offset of its own and starts centred on the top edge, until something moves
    // it down.
    more.texts.title = kit.Label("Title", top, "SETTINGS", {.size = 76.0f, .key = "SETTINGS"}, {.size = {720.0f, 130.0f}});
    more.buttons.close = BuildCornerClose(kit, page, "more.OnClose", [&more] { more.OnClose(); });

    // The rows are 130 high and 150 apart (520, 370, 220), which leaves gaps of 20. SwitchRow also
    // fills the row's field in texts, so each call sets two fields.
    more.buttons.sound = SwitchRow(kit, page, "more.OnSound", "SOUND", "UI/sound", 520.0f, more.texts.sound,
                                   [&more] { more.OnSound(); });
    more.buttons.music = SwitchRow(kit, page, "more.OnMusic", "MUSIC", "UI/music", 370.0f, more.texts.music,
                                   [&more] { more.OnMusic(); });
    more.buttons.vibration = SwitchRow(kit, page, "more.OnVibration", "VIBRATION", "UI/vibration", 220.0f,
                                       more.texts.vibration, [&more] { more.OnVibration(); });
    // Shown only where the device can vibrate.
    more.buttons.vibration->autocreate = false;
    // The row and its switch are separate nodes, so both flags have to be off. With just one off,
    // either an empty row or a lone switch would be created.
    more.texts.vibration->autocreate = false;

    // Each social button pairs its handler with its own reward key; keep the two together when
    // reordering.
    more.buttons.facebook = SocialRound(kit, page, "more.OnFacebook", "UI/bubble", -260.0f, kFacebookRewardKey,
                                        [&more] { more.OnFacebook(); });
    more.buttons.twitter = SocialRound(kit, page, "more.OnTwitter", "UI/heart", 0.0f, kTwitterRewardKey,
                                       [&more] { more.OnTwitter(); });
    more.buttons.instagram = SocialRound(kit, page, "more.OnInstagram", "UI/camera", 260.0f, kInstagramRewardKey,
                                         [&more] { more.OnInstagram(); });
    // The cast is unchecked and holds because SocialRound builds a SocialButton in each of these
    // three cases. A button made by another helper must not join this list.
    for (Kiv::Entities::Button* social : {more.buttons.facebook, more.buttons.twitter, more.buttons.instagram})
        static_cast<Kiv::Application::Misc::SocialButton*>(social)->controller = more.controller;

    // The wide buttons are 120 high and 140 apart. The last one ends at -540, and the tile below
    // starts at -625.
    more.buttons.services = WideButton(kit, page, "more.OnServices", "GAME SERVICES", "UI/trophy", -200.0f,
                                       [&more] { more.OnServices(); });
    more.buttons.restore = WideButton(kit, page, "more.OnRestore", "RESTORE PURCHASES", "UI/restore", -340.0f,
                                      [&more] { more.OnRestore(); });
    more.buttons.ad = WideButton(kit, page, "more.OnMediations", "WATCH AN AD", "UI/video", -480.0f,
                                 [&more] { more.OnMediations(); });
    BuildApplication(kit, more, page);
}

}  // namespace Scene
