/*
 * Builds the store page: two scrolling lists, the pools that make their tiles and separators, the
 * header and footer, and the buttons. The lists are built first and the covering pieces after
 * them, because later objects are drawn on top. The layout does not fill the lists; it gives each
 * pool a function that builds one item on demand. Those functions outlive the build and therefore
 * hold pointers to the assets, the directory and the controller, which must live as long as the
 * pools. Once tiles have their items, NameStoreTiles registers them under readable names.
 */
#include "Scene/Screens/StoreLayout.h"

#include <string>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Input/UIButton.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Misc/DisplayStoreElement.h"
#include "Kiv/Application/Misc/DisplayStoreElementState.h"
#include "Kiv/Application/Misc/DisplayStoreSeparator.h"
#include "Kiv/Application/Screens/Store.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Pool.h"
#include "Kiv/ScrollView.h"
#include "Scene/ButtonDirectory.h"
#include "Scene/Screens/GemPanel.h"
#include "Scene/Screens/PagePieces.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

using Kiv::Application::Controller;
using Kiv::Application::Misc::DisplayStoreElement;
using Kiv::Application::Misc::DisplayStoreElementState;
using Kiv::Application::Misc::DisplayStoreSeparator;
using Kiv::Application::Screens::Store;

constexpr Engine::Vec2 kTop{0.5f, 1.0f};
constexpr Engine::Vec2 kBottom{0.5f, 0.0f};
// White at 10 percent opacity, the colour of a tile's card.
constexpr Engine::Rgba kCard{1.0f, 1.0f, 1.0f, 0.1f};

// The lists' window on the canvas (y from the centre) and where each list's first row shows.
constexpr float kWindowTop = 590.0f;
constexpr float kWindowBottom = -700.0f;
// A row's centre. A tile 250 high placed here reaches up to 585, just inside the window's top at
// 590.
constexpr float kFirstRowY = 460.0f;
// The tile and its full-size badges share this size, so a change keeps them aligned.
constexpr Engine::Vec2 kTileSize{200.0f, 250.0f};

// A badge: a fading group holding its pieces, driven by a DisplayStoreElementState.
DisplayStoreElementState* Badge(UiKit& kit, Engine::GameObject* tile, const char* name, const Place& place,
                                Controller* controller) {
    // The state component sits on the group itself, so it acts on the pieces the caller adds
    // below.
    auto* badge = kit.Group(name, tile, place)->Add<DisplayStoreElementState>();
    badge->controller = controller;
    return badge;
}

// A badge of a locked tile: a lock over an icon with the badge's number.
DisplayStoreElementState* PriceBadge(UiKit& kit, Engine::GameObject* tile, const char* name, const char* icon,
                                     const Engine::Rgba& tint, Controller* controller) {
    // The group lies 60 below the tile's centre. The lock is 125 above the group, which puts it 65
    // above the tile's centre, over the preview's place.
    DisplayStoreElementState* badge = Badge(kit, tile, name, {.position = {0.0f, -60.0f}, .size = {190.0f, 90.0f}}, controller);
    Engine::GameObject* group = badge->gameObject;
    kit.Picture("Lock", group, "UI/lock", {1.0f, 1.0f, 1.0f, 0.55f}, {.position = {0.0f, 125.0f}, .size = {100.0f, 100.0f}});
    kit.Picture("Icon", group, icon, tint, {.anchor = {0.0f, 0.5f}, .position = {30.0f, 0.0f}, .size = {48.0f, 48.0f}});
    Kiv::Entities::Text* text = kit.Label("Value", group, "^1", {.size = 44.0f},
                                          {.anchor = {0.0f, 0.5f}, .position = {124.0f, 0.0f}, .size = {144.0f, 70.0f}});
    // The number starts right after the icon and grows to the right, so its length does not shift
    // the two apart.
    text->gameObject->Get<Engine::UIText>()->alignment = Engine::TextAlignment::LEFT;
    badge->text = text;
    return badge;
}

// A skin preview: a mesh drawn in the interface, filling its rectangle (as deep as it is
// wide), squashed by `scale`.
Kiv::Entity* Preview(UiKit& kit, Engine::GameObject* tile, const char* name, Engine::MeshKind kind,
                     const Engine::Vec3& scale, float size) {
    Engine::GameObject* object = kit.Rect(name, tile, {.position = {0.0f, 15.0f}, .size = {size, size}});
    // The rectangle stays square and the scale flattens the mesh: a plate of size 120 with a
    // height factor of 0.22 is drawn about 26 high.
    object->localScale = scale;
    object->Add<Engine::MeshRenderer>(kind)->inUi = true;
    // Previews do not create themselves; the tile picks the one that fits its item.
    return kit.Node(object, false);
}

// Returns the function that builds one tile. It captures the pointers by value and makes its own
// short-lived kit on each call, because the kit used for the layout may be gone by the time the
// pool needs another tile.
Engine::Prefab TilePrefab(Engine::AssetRegistry* assets, ButtonDirectory* directory, Controller* controller) {
    return [assets, directory, controller](Engine::Scene& scene, Engine::GameObject* parent) {
        UiKit kit(scene, *assets, *directory);
        Engine::GameObject* object = kit.Rect("Tile", parent, {.size = kTileSize});
        // The tile is assembled by hand and gets no button id here: it has no item yet, and its
        // name depends on the item.
        object->Add<Engine::Image>()->sprite = assets->GetSprite("UI/tile");
        object->Get<Engine::Image>()->color = kCard;
        object->Add<Engine::UIButton>();
        auto* click = object->Add<Engine::SoundSource>();
        click->clip = assets->GetClip("Sounds/click");
        auto* tile = object->Add<DisplayStoreElement>();
        tile->controller = controller;
        tile->buttonScale.onPointerDown = {0.94, 0.05};
        tile->buttonScale.onPointerUp = {1.0, 0.08};
        // Clicks have their own sound source, separate from the sounds for a selected, refused or
        // cancelled item.
        tile->buttonAudio.onPointerClick = click;
        tile->audio.selected = kit.Sound(object, "coin");
        tile->audio.error = kit.Sound(object, "plate");
        tile->audio.cancel = kit.Sound(object, "tick");

        auto& b = tile->badges;
        // This badge has no pieces of its own, so in that state the card and the preview are all
        // there is to see.
        b.normal = Badge(kit, object, "Normal", {.size = kTileSize}, controller);
        b.select = Badge(kit, object, "Select", {.size = kTileSize}, controller);
        kit.Picture("Frame", b.select->gameObject, "UI/panel", {1.0f, 0.42f, 0.36f, 0.55f}, {.size = kTileSize});
        // Anchored to the lower right corner: at 36 from both edges and 56 wide, the tick keeps a
        // margin of 8.
        kit.Picture("Check", b.select->gameObject, "UI/check", UiKit::kWhite,
                    {.anchor = {1.0f, 0.0f}, .position = {-36.0f, 36.0f}, .size = {56.0f, 56.0f}});
        b.random = Badge(kit, object, "Random", {.size = {196.0f, 60.0f}}, controller);
        kit.Label("Text", b.random->gameObject, "RANDOM", {.size = 30.0f, .color = UiKit::kGold, .key = "RANDOM"},
                  {.size = {196.0f, 50.0f}});
        // The three price badges occupy the same place, so a tile should show one of them at a
        // time.
        b.currency = PriceBadge(kit, object, "Currency", "UI/gem", UiKit::kWhite, controller);
        b.flag = PriceBadge(kit, object, "Flag", "UI/flag", UiKit::kGold, controller);
        b.mission = PriceBadge(kit, object, "Mission", "UI/star", UiKit::kGold, controller);

        // Previews come after the badges' backgrounds, so the skins draw over them.
        tile->elements.ball = Preview(kit, object, "Ball", Engine::MeshKind::SPHERE, Engine::Vec3(1.0f), 140.0f);
        // The same sphere in the same place as the ball, but as a node of its own, so the tile can
        // create either without the other.
        tile->elements.random = Preview(kit, object, "RandomBall", Engine::MeshKind::SPHERE, Engine::Vec3(1.0f), 140.0f);
        // A plate is a thin slab.
        tile->elements.plate = Preview(kit, object, "Plate", Engine::MeshKind::BOX, {1.0f, 0.22f, 1.0f}, 120.0f);
        return object;
    };
}

// Works like TilePrefab, with the same captured pointers and the same demand on their lifetime.
Engine::Prefab SeparatorPrefab(Engine::AssetRegistry* assets, ButtonDirectory* directory, Controller* controller) {
    return [assets, directory, controller](Engine::Scene& scene, Engine::GameObject* parent) {
        UiKit kit(scene, *assets, *directory);
        Engine::GameObject* object = kit.Rect("Separator", parent, {.size = {880.0f, 120.0f}});
        auto* separator = object->Add<DisplayStoreSeparator>();
        separator->controller = controller;
        kit.Picture("Line", object, "UI/white", {1.0f, 1.0f, 1.0f, 0.25f}, {.position = {0.0f, -44.0f}, .size = {880.0f, 4.0f}});
        // The name's box starts at -440 and the count's box ends at 440, so both line up with the
        // ends of the 880 wide line.
        separator->texts.name = kit.Label("Name", object, "", {.size = 52.0f, .color = UiKit::kGold},
                                          {.position = {-90.0f, 0.0f}, .size = {700.0f, 80.0f}});
        separator->texts.name->gameObject->Get<Engine::UIText>()->alignment = Engine::TextAlignment::LEFT;
        separator->texts.count = kit.Label("Count", object, "^1/^2", {.size = 48.0f},
                                           {.position = {340.0f, 0.0f}, .size = {200.0f, 80.0f}});
        separator->texts.count->gameObject->Get<Engine::UIText>()->alignment = Engine::TextAlignment::RIGHT;
        return object;
    };
}

// One tab: its window (which takes drags and the wheel), a holder that puts the list's first
// row at the window's top, and the content node the list scrolls.
void BuildTab(UiKit& kit, Engine::GameObject* page, const char* name, float top, Kiv::Entity*& section,
              Kiv::Entity*& content, Kiv::ScrollView*& scroll, Store::View& view) {
    // The window runs from 590 down to -700, so it is 1290 high and its centre is at -55.
    const float height = kWindowTop - kWindowBottom;
    const float centre = (kWindowTop + kWindowBottom) * 0.5f;
    Engine::GameObject* window = kit.Picture(name, page, "", {0.0f, 0.0f, 0.0f, 0.0f},
                                             {.position = {0.0f, centre}, .size = {1080.0f, height}});
    // The picture is fully transparent but must still be a touch target, or drags on the gaps
    // between tiles would not reach the list.
    window->Get<Engine::Image>()->raycastTarget = true;
    // The window does not create itself, so the store decides which of the two lists is present.
    section = kit.Node(window, false);
    // Content height `top` shows at the first row's place when the list is at its top.
    const float holderY = kFirstRowY - top;
    // The holder's height is counted from the canvas centre, while its position is relative to the
    // window, so the window's centre is subtracted. With `top` 100 the holder is at 360 on the
    // canvas and at 415 inside the window.
    Engine::GameObject* holder = kit.Rect("Holder", window, {.position = {0.0f, holderY - centre}, .size = {0.0f, 0.0f}});
    content = kit.Node(kit.Rect("Content", holder, {.size = {0.0f, 0.0f}}), true);
    scroll = window->Add<Kiv::ScrollView>();
    scroll->content = content;
    // The window's lower and upper edges in content coordinates while the list is at its top. With
    // `top` 100 they are -1060 and 230, and the first row at 100 lies 130 below the upper edge, as
    // on the canvas.
    view = {kWindowBottom - holderY, kWindowTop - holderY};
}

Kiv::Entities::Button* TabButton(UiKit& kit, Engine::GameObject* parent, const char* id, const char* key, float x,
                                 Engine::Action onClick) {
    // The tabs are 440 wide at -225 and 225, so 10 units separate them. Their lower edge is at
    // 600, just above the lists' window.
    Kiv::Entities::Button* button = kit.Button(id, parent, "UI/tab", UiKit::kWhite,
                                               {.position = {x, 655.0f}, .size = {440.0f, 110.0f}}, std::move(onClick));
    kit.Label("Label", button->gameObject, key, {.size = 46.0f, .key = key}, {.size = {410.0f, 90.0f}});
    return button;
}

}  // namespace

// The store's game object and controller must be set before this call, and the page needs a
// parent, because the closing cover is attached there. The handlers keep a reference to the store,
// so it must outlive its buttons.
void BuildStoreLayout(UiKit& kit, Store& store) {
    Engine::GameObject* page = store.gameObject;
    Controller* controller = store.controller;
    store.background = BuildBackdrop(kit, page, "Background", true);

    // BuildTab returns these through references to pointers, which bind to variables of exactly
    // that type. The locals receive the results and are then assigned to the store's fields.
    Kiv::Entity* section1 = nullptr;
    Kiv::Entity* section2 = nullptr;
    Kiv::Entity* content1 = nullptr;
    Kiv::Entity* content2 = nullptr;
    BuildTab(kit, page, "Balls", Store::kBallsTop, section1, content1, store.scroll1, store.view1);
    BuildTab(kit, page, "Plates", Store::kPlatesTop, section2, content2, store.scroll2, store.view2);
    store.section1 = section1;
    store.section2 = section2;
    store.sectionContent1 = content1;
    store.sectionContent2 = content2;

    Engine::Scene& scene = kit.GetScene();
    Engine::AssetRegistry* assets = &kit.Assets();
    ButtonDirectory* directory = &kit.Directory();
    // The pool's own object sits directly on the page. Its building function is set right away, so
    // it is in place before the store asks for a tile.
    store.elements = scene.CreateObject("StoreTiles", page)->Add<Kiv::Pool>();
    store.elements->reference = TilePrefab(assets, directory, controller);
    store.separators = scene.CreateObject("StoreSeparators", page)->Add<Kiv::Pool>();
    store.separators->reference = SeparatorPrefab(assets, directory, controller);

    // The header and the footer cover the lists where they scroll out of the window.
    Engine::GameObject* headerHolder = kit.Rect("HeaderHolder", page, {.anchor = kTop, .position = {0.0f, -455.0f}});
    // Measured from the top edge, the centre is at -455 plus 280, so -175. With a height of 400
    // the header reaches 375 down and 25 beyond the edge.
    store.decoration1 = kit.Node(kit.Picture("Header", headerHolder, "", kPageColour, {.position = {0.0f, 280.0f}, .size = {1080.0f, 400.0f}}), true);
    // The header takes touches itself, so a tile that has scrolled beneath it cannot be pressed
    // through it.
    store.decoration1->gameObject->Get<Engine::Image>()->raycastTarget = true;
    Engine::GameObject* footerHolder = kit.Rect("FooterHolder", page, {.anchor = kBottom, .position = {0.0f, 130.0f}});
    // At 130 above the bottom edge and 260 high, the footer fills exactly the lowest 260 units.
    store.decoration2 = kit.Node(kit.Picture("Footer", footerHolder, "", kPageColour, {.size = {1080.0f, 260.0f}}), true);
    store.decoration2->gameObject->Get<Engine::Image>()->raycastTarget = true;

    // The tabs are made after the header, so its cover does not hide them.
    store.buttons.section1 = TabButton(kit, page, "store.OnSection1", "BALLS", -225.0f, [&store] { store.OnSection1(); });
    store.buttons.section2 = TabButton(kit, page, "store.OnSection2", "PLATES", 225.0f, [&store] { store.OnSection2(); });

    Engine::GameObject* top = kit.Rect("Top", page, {.anchor = kTop});
    store.texts.title = kit.Label("Title", top, "STORE", {.size = 84.0f, .key = "STORE"}, {.size = {460.0f, 130.0f}});
    store.currency = BuildGemPanel(kit, page, controller, {.anchor = {0.0f, 1.0f}, .position = {170.0f, -155.0f}, .size = {280.0f, 100.0f}});
    store.buttons.close = BuildCornerClose(kit, page, "store.OnClose", [&store] { store.OnClose(); });

    // The holder is placed from the page's centre, not from its lower edge. The video button on it
    // lies over the lists, which were built earlier.
    Engine::GameObject* bottom = kit.Rect("Bottom", page, {.position = {0.0f, -400.0f}});
    store.buttons.video = kit.Button("store.OnVideo", bottom, "UI/pill", UiKit::kAccent, {.size = {500.0f, 140.0f}},
                                     [&store] { store.OnVideo(); });
    Engine::GameObject* video = store.buttons.video->gameObject;
    kit.Picture("Video", video, "UI/video", UiKit::kWhite, {.anchor = {0.0f, 0.5f}, .position = {80.0f, 0.0f}, .size = {80.0f, 80.0f}});
    // The amount is fixed text and has to be changed here if the reward changes.
    kit.Label("Amount", video, "+50", {.size = 64.0f}, {.position = {40.0f, 0.0f}, .size = {180.0f, 90.0f}});
    kit.Picture("Gem", video, "UI/gem", UiKit::kWhite, {.anchor = {1.0f, 0.5f}, .position = {-90.0f, 0.0f}, .size = {76.0f, 76.0f}});

    // The closing cover sits beside the page, above the screens built before it.
    store.foreground = BuildBackdrop(kit, page->Parent(), "StoreForeground", false);
}

// Registers the tiles by the items they hold at this moment, so call it after the store has filled
// its tiles, and again if tiles have since been given other items.
void NameStoreTiles(const Store& store, ButtonDirectory& buttons) {
    for (Kiv::Node* node : store.elements->GetElements()) {
        // The cast is unchecked. It holds as long as this pool builds its elements with
        // TilePrefab, which puts a DisplayStoreElement on each tile.
        auto* tile = static_cast<DisplayStoreElement*>(node);
        // A pooled tile may have no item at the moment; without one there is nothing to name it
        // by.
        if (tile->GetItem() == nullptr) continue;
        const auto& item = *tile->GetItem();
        // The type's number comes first, then the index: type 1 with index 4 becomes
        // "store.item.1.4".
        buttons.Add("store.item." + std::to_string(static_cast<int>(item.type)) + "." + std::to_string(item.index), tile);
    }
}

}  // namespace Scene
