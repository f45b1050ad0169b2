/*
 * Fills two scrolling tabs with pooled tiles and separators, and keeps their scroll positions,
 * limits and entrance moves. OnContent places the tiles from the catalogue and then measures them
 * to set the scroll ranges, which later scrolling is clamped to. Opening a tab swaps the two
 * section roots and calls OnUpdateData, which refreshes the live pool nodes and glides to the
 * selected tiles. Tile heights are content coordinates: adding the content node's y gives the
 * height compared with a tab's View. Group 0 of the catalogue, Item::Type::BALL and the members
 * ending in 1 belong together and must stay matched.
 */
#include "Kiv/Application/Screens/Store.h"

#include <algorithm>

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Misc/DisplayStoreElement.h"
#include "Kiv/Application/Misc/DisplayStoreSeparator.h"
#include "Kiv/Application/Misc/Refusal.h"
#include "Kiv/Application/Misc/StoreGrid.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Pool.h"
#include "Kiv/ScrollView.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Rotate.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Screens {

namespace {

using Misc::DisplayStoreElement;
using Misc::DisplayStoreSeparator;
using Misc::Item;

constexpr float kElasticPeriod = 0.6f;
constexpr int32_t kVideoReward = 50;
// Where a selected tile is brought to when its tab opens.
constexpr float kBallsFocus = 2390.0f;
constexpr float kPlatesFocus = 290.0f;

const Engine::Rgba kTabOn{227.0f / 255.0f, 81.0f / 255.0f, 145.0f / 255.0f, 1.0f};
const Engine::Rgba kTabOff{124.0f / 255.0f, 124.0f / 255.0f, 124.0f / 255.0f, 1.0f};

Engine::Tween Elastic(Engine::Tween tween) { return tween.SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod); }

// Starts from (x, y) and travels by dropY, so the end depends on the start: 90 with -245 lands at
// -155. Older tweens are stopped first, as they would add to the relative move.
void FlyBy(Node* node, double x, double y, double dropY) {
    node->StopTweens(false);
    Node_Position::SetPosition(node, x, y);
    node->Sequence({Elastic(Tweener_Move::MoveBy(node, 0.6, 0.0, dropY))});
}

// Unlike FlyBy, toY is the resting height itself, and x is fixed at 0.
void FlyTo(Node* node, double fromY, double toY) {
    node->StopTweens(false);
    Node_Position::SetPosition(node, 0.0, fromY);
    node->Sequence({Elastic(Tweener_Move::Move(node, 0.6, 0.0, toY, 0.0))});
}

}  // namespace

// The scroll is the distance from the tile up to the focus height. A ball tile at 1890 needs 2390
// - 1890 = 500; one at 2670 would need -280 and gets 0, as the list does not scroll above its top.
float Store::ScrollTarget(Item::Type type, float tileY) {
    return std::max(0.0f, (type == Item::Type::BALL ? kBallsFocus : kPlatesFocus) - tileY);
}

void Store::OnContent() {
    // The categories come as pointers, so the loops below work on the catalogue's own items.
    const auto groups = controller->controllers.store->GetTypes();
    for (size_t g = 0; g < groups.size(); ++g) {
        const bool balls = g == 0;
        Node* content = balls ? sectionContent1 : sectionContent2;
        Misc::StoreGrid grid(balls ? kBallsTop : kPlatesTop);
        int32_t j = 0;
        for (auto* category : groups[g]) {
            // j counts categories from 1, so the first one gets no separator. For the second, j is
            // 2 and the separator is given category value 3; the type value is g + 1, which is 1
            // for the first group.
            ++j;
            if (j >= 2) {
                auto* separator = static_cast<DisplayStoreSeparator*>(separators->Create());
                Node_Misc::SetParent(separator, content, false);
                separator->SetCategory(static_cast<Item::Category>(j + 1));
                separator->SetType(static_cast<Item::Type>(g + 1));
                Node_Position::SetPosition(separator, grid.Separator());
            }
            // Taken by reference, so SetItem gets the address of the catalogue's item and not of a
            // loop copy.
            for (Item& item : *category) {
                auto* tile = static_cast<DisplayStoreElement*>(elements->Create());
                Node_Misc::SetParent(tile, content, false);
                tile->SetItem(&item);
                Node_Position::SetPosition(tile, grid.Tile());
            }
            grid.EndCategory();
        }
    }
    // Must come after the loops, because the ranges are measured from the tiles' positions.
    UpdateScrollRanges();
}

void Store::UpdateScrollRanges() {
    // Starting at the tops means a tab without tiles is measured as if its lowest tile sat on the
    // first row's height.
    float lowest[2] = {kBallsTop, kPlatesTop};
    for (Node* node : elements->GetElements()) {
        const auto* tile = static_cast<const DisplayStoreElement*>(node);
        // The pool also keeps nodes that are not in use; their old positions must not stretch the
        // range.
        if (!tile->states.create || tile->GetItem() == nullptr) continue;
        float& low = lowest[tile->GetItem()->type == Item::Type::BALL ? 0 : 1];
        low = std::min(low, Node_Position::GetPositionY(tile));
    }
    // The list stops where its last row sits fully inside the window.
    const float halfRow = Misc::StoreGrid::kRowStep * 0.5f;
    // If the window's low edge were 2000, half a row 100 and the lowest tile at 1500, the limit
    // would be 600: scrolled that far, the tile shows at 2100, half a row above the edge. A list
    // that already fits gives a negative value, which becomes 0.
    if (scroll1 != nullptr) scroll1->SetRange(0.0f, std::max(0.0f, view1.low + halfRow - lowest[0]));
    if (scroll2 != nullptr) scroll2->SetRange(0.0f, std::max(0.0f, view2.low + halfRow - lowest[1]));
}

void Store::OnUpdateData(bool action) {
    for (Node* node : elements->GetElements()) {
        auto* tile = static_cast<DisplayStoreElement*>(node);
        // Idle pool nodes are skipped here and among the separators below.
        if (!tile->states.create) continue;
        tile->OnUpdateData();
        const Item* item = tile->GetItem();
        // Data is refreshed in either case; only the glide to a selected tile depends on `action`.
        if (!action || item == nullptr || item->state != Item::State::SELECTED) continue;
        const bool balls = item->type == Item::Type::BALL;
        Node* content = balls ? sectionContent1 : sectionContent2;
        ScrollView* scroll = balls ? scroll1 : scroll2;
        float target = ScrollTarget(item->type, Node_Position::GetPositionY(tile));
        // The focus height alone could ask for more scroll than the list has, so a tile near the
        // end stops at the range set by UpdateScrollRanges.
        if (scroll != nullptr) target = scroll->Clamp(target);
        // Both the content's tweens and the scroll view's own motion are stopped, so that the
        // glide alone moves the content.
        content->StopTweens(false);
        if (scroll != nullptr) scroll->Stop();
        content->Sequence(
            {Tweener_Move::Move(content, 0.6, 0.0, target, 0.0).SetEase(Engine::Ease::OUT_SINE)});
    }
    for (Node* node : separators->GetElements())
        if (node->states.create) static_cast<DisplayStoreSeparator*>(node)->OnUpdateData();
}

// Swaps the tabs' looks and roots. The open tab's button is locked, so it cannot be pressed again,
// and the other one is freed.
void Store::OpenTab(bool balls) {
    Kiv::Entities::Button* on = balls ? buttons.section1 : buttons.section2;
    Kiv::Entities::Button* off = balls ? buttons.section2 : buttons.section1;
    // The flag alone: swapping the resting sprite back would resize the tab to the sprite.
    on->interactable = false;
    Node_Color::SetColor(on, kTabOn);
    off->interactable = true;
    Node_Color::SetColor(off, kTabOff);
    (balls ? section1 : section2)->Create(true);
    (balls ? section2 : section1)->Destroy(true);
    // Passing true brings each tab's selected tile into place, not only that of the tab just
    // opened.
    OnUpdateData(true);
}

void Store::OnSection1() { OpenTab(true); }
void Store::OnSection2() { OpenTab(false); }

void Store::OnClose() {
    // The callback runs after the hide, so it keeps its own copy of the pointer and not the
    // screen.
    Controller* c = controller;
    Hide([c] { c->ChangeState(State::NONE, 0); });
}

void Store::OnVideo() {
    Controller* c = controller;
    Kiv::Entities::Button* video = buttons.video;
    // The result arrives later, so the controller and the button are captured by value. Both must
    // outlive the request.
    c->popups.process->Show(Popups::Process::Type::INCENTIVIZED, [c, video](bool watched) {
        if (watched)
            c->popups.currency.promotion->Show(kVideoReward);
        else
            Misc::Refusal::Shake(video);
    });
}

// Checks run from cheap to costly: an empty tile or a closed tab is out of view whatever its
// height.
bool Store::IsInView(const DisplayStoreElement& tile) const {
    const Item* item = tile.GetItem();
    if (item == nullptr) return false;
    const bool balls = item->type == Item::Type::BALL;
    const Node* section = balls ? section1 : section2;
    const Node* content = balls ? sectionContent1 : sectionContent2;
    if (section == nullptr || !section->states.create) return false;
    const View& view = balls ? view1 : view2;
    // A tile at 1890 in content scrolled by 500 shows at 2390. Both edges of the band count as
    // inside.
    const float y = Node_Position::GetPositionY(&tile) + Node_Position::GetPositionY(content);
    return y >= view.low && y <= view.high;
}

void Store::DrawToVideo(double delay) {
    Kiv::Entities::Button* video = buttons.video;
    if (video == nullptr) return;
    video->StopTweens(false);
    // A rock that was cut short would leave the button tilted, and the relative turns below would
    // keep that tilt.
    Node_Rotation::SetRotation(video, 0.0);
    // Swells to 1.3 and settles at 1.2, the scale AnimateShow gives the button, so it ends at its
    // resting size.
    video->Sequence({Tweener_Delay::Delay(video, delay), Tweener_Scale::Scale(video, 0.4, 1.3).SetEase(Engine::Ease::IN_SINE),
                     Tweener_Scale::Scale(video, 0.1, 1.2).SetEase(Engine::Ease::IN_OUT_SINE)});
    auto rock = [video](double degrees) { return Tweener_Rotate::RotateBy(video, 0.1, degrees); };
    // Runs beside the swell. The turns add up to 0, so the button ends upright after 0.4 s, just
    // as the growth to 1.3 is done.
    video->Sequence({Tweener_Delay::Delay(video, delay), rock(-10.0), rock(20.0), rock(-20.0), rock(10.0)});
}

// Refreshes without scrolling; the glide to the selected tile comes when AnimateShow opens a tab.
void Store::OnCreate() { OnUpdateData(false); }

double Store::AnimateShow() {
    OnSection1();
    WithPart(background, [](Node* node) {
        node->Create(true);
        Node_Color::SetFade(node, 0.0);
        node->Sequence({Tweener_Color::Fade(node, 0.2, 1.0)});
    });
    WithPart(decoration1, [](Node* node) { FlyTo(node, 500.0, 280.0); });
    WithPart(decoration2, [](Node* node) { FlyTo(node, -230.0, 0.0); });
    WithPart(texts.title, [](Node* node) { FlyBy(node, 0.0, 90.0, -245.0); });
    // FlyBy stops the button's tweens, so it has to come before the sequence that unlocks it. That
    // sequence waits 0.6 s, the length of the flight.
    WithPart(buttons.close, [](Kiv::Entities::Button* close) {
        close->interactable = false;
        FlyBy(close, 110.0, 90.0, -245.0);
        close->Sequence({Tweener_Delay::Delay(close, 0.6), Tweener_Misc::Finish(close, [close] { close->interactable = true; })});
    });
    WithPart(buttons.video, [](Kiv::Entities::Button* video) {
        // Fade, scale, rotation and position are all reset, since an earlier visit or DrawToVideo
        // may have left them midway.
        video->StopTweens(false);
        Node_Color::SetFade(video, 0.0);
        Node_Scale::SetScale(video, 1.2);
        Node_Rotation::SetRotation(video, 0.0);
        Node_Position::SetPosition(video, 0.0, -330.0);
        video->interactable = true;
        // Waits for the header's 0.6 s flight, then drops from -330 to -430 while the second
        // sequence fades it in, so it rests after 1.2 s.
        video->Sequence({Tweener_Delay::Delay(video, 0.6), Elastic(Tweener_Move::MoveBy(video, 0.6, 0.0, -100.0))});
        video->Sequence({Tweener_Delay::Delay(video, 0.6), Elastic(Tweener_Color::Fade(video, 0.6, 1.0))});
    });
    // Covers the backdrop's fade only; the flights and the video button's entrance run on past it.
    return background != nullptr ? 0.2 : 0.0;
}

double Store::AnimateHide() {
    if (foreground == nullptr) return 0.0;
    // The cover lives outside the store: it hides the switch, then clears once the store is gone.
    Node* cover = foreground;
    cover->StopTweens(false);
    cover->Create(true);
    Node_Color::SetFade(cover, 0.0);
    // The cover is opaque at 0.1 s, the moment returned below for the hide, and is clear and
    // destroyed at 0.3 s.
    cover->Sequence({Tweener_Color::Fade(cover, 0.1, 1.0), Tweener_Color::Fade(cover, 0.2, 0.0),
                     Tweener_Misc::Finish(cover, [cover] { cover->Destroy(true); })});
    return 0.1;
}

}  // namespace Kiv::Application::Screens
