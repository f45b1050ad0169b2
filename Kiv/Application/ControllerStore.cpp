/*
 * Holds the catalogue of balls and plates and answers questions about it: lookups, counts and
 * random draws, all by walking the same nested lists. OnStart must come first, as it loads and
 * checks the catalogue, resets the items and sets up the first launch. At the end of a run, the
 * two unlock methods show a popup whose callback leads into ContinueGameEnd, which picks the next
 * step from the current mission's state. Items are handed out as pointers into the catalogue, so a
 * state change is seen by every later query.
 */
#include "Kiv/Application/ControllerStore.h"

#include <span>

#include "Engine/Core/Fatal.h"
#include "Kiv/Application/StructureJson.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Popups/CurrencyMission.h"
#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Screens/Store.h"
#include "Kiv/Math.h"
#include "Kiv/Storage.h"

namespace Kiv::Application {

namespace {

using Item = Misc::Item;

// The ball the player starts with, and the key that remembers the first start was set up.
constexpr int32_t kFirstBall = 1005;
constexpr const char* kVersionKey = "qk.game.version";

// Index 2001 of each type is the random pseudo-item; 2002..2024 are the level skins.
constexpr int32_t kRandomIndex = 2001;
constexpr int32_t kLastLevelSkin = 2024;
// Counts 2001 to 2024 with both ends included; change it together with kLastLevelSkin, since
// UsePlantByLv wraps by it while Validate checks up to that index.
constexpr int32_t kLevelPlates = 24;

// Balls with a flight effect: the ball looks its family up by these indices.
constexpr int32_t kEffectBalls[] = {2003, 2010, 2018, 4001, 4010, 5001, 5011,        // light
                                    2005, 2015, 2022, 4002, 4009, 5002,              // fire
                                    2006, 2011, 2012, 2017, 2023, 4004, 5004,        // teleport
                                    2004, 2008, 2013, 4003, 5008, 5012,              // water
                                    1005};                                           // snow

const char* TypeName(Item::Type type) { return type == Item::Type::BALL ? "ball" : "plate"; }

// NONE acts as a wildcard here, unlike in GetItemByIndex, where it is compared like any other
// type.
bool Matches(const Item& item, Item::Type type) { return type == Item::Type::NONE || item.type == type; }

}  // namespace

// Although the method is const, visitors get items they can change, because only the pointer to
// the catalogue is const. OnStart relies on this to reset them.
template <typename Visit>
void ControllerStore::ForEachItem(Visit visit) const {
    for (const auto& group : GetTypes())
        for (auto* category : group)
            for (Item& item : *category) visit(item);
}

// Returns the first match in catalogue order, or null. The pointer leads into the catalogue's own
// lists, so it holds only while these are neither replaced nor resized.
template <typename Match>
Item* ControllerStore::FindItem(Match match) const {
    for (const auto& group : GetTypes())
        for (auto* category : group)
            for (Item& item : *category)
                if (match(item)) return &item;
    return nullptr;
}

template <typename Match>
int32_t ControllerStore::CountItems(Match match) const {
    int32_t count = 0;
    ForEachItem([&](const Item& item) { count += match(item) ? 1 : 0; });
    return count;
}

ControllerStore::Structure& ControllerStore::Catalogue() const {
    KIV_ASSERT(structure != nullptr, "ControllerStore: the catalogue is read before OnStart loaded it");
    return *structure;
}

void ControllerStore::OnStart() {
    Entity::OnStart();
    KIV_ASSERT(controller != nullptr, "ControllerStore: controller is not wired in the scene");
    structure = std::make_unique<Structure>(Json::Get<Structure>(resource));
    // Has to precede the first-start block, which uses the looked-up first ball without a null
    // test.
    Validate();
    ForEachItem([](Item& item) { item.Reset(); });
    // Room for every item plus the extra 0 that the owned draw by category adds, so later draws do
    // not reallocate.
    drawList.reserve(static_cast<size_t>(GetItemsCount()) + 1);

    // The key reads 0 until the first launch has been set up. It is written after the ball is
    // selected, so the block runs once per preference store.
    if (Storage::GetInt(kVersionKey, 0) == 0) {
        KIV_ASSERT(controller->counter != nullptr, "ControllerStore: first start needs controller->counter; wire it");
        GetItemByIndex(Item::Type::BALL, kFirstBall)->ChangeState(controller, Item::State::SELECTED, false);
        controller->isChr = true;
        controller->counter->isFirst = true;
        Storage::SetInt(kVersionKey, 1);
        Storage::Save();
    }
    // The store screen gets its content last, once the items are reset and the first ball is
    // selected.
    if (controller->screens.store != nullptr) controller->screens.store->OnContent();
}

// Checks at start that each index the code relies on exists, so a bad catalogue stops the game
// with a message naming the entry instead of failing later in play.
void ControllerStore::Validate() const {
    auto require = [this](Item::Type type, int32_t index, const char* why) {
        if (GetItemByIndex(type, index) == nullptr) {
            KIV_FATAL("ControllerStore: catalogue 'Json/%s' has no %s %d (%s); add it to the resource", resource,
                      TypeName(type), index, why);
        }
    };
    require(Item::Type::BALL, kFirstBall, "the ball of the first start");
    // Balls start at 2002 because 2001 is the random pseudo-item and no reward. Plates below start
    // at 2001, since UsePlantByLv lands on it for levels divisible by 24.
    for (int32_t index = kRandomIndex + 1; index <= kLastLevelSkin; ++index)
        require(Item::Type::BALL, index, "a level reward");
    for (int32_t index = kRandomIndex; index <= kLastLevelSkin; ++index)
        require(Item::Type::PLATE, index, "a level plate");
    for (int32_t index : kEffectBalls) require(Item::Type::BALL, index, "a ball with a flight effect");
    for (Item::Type type : {Item::Type::BALL, Item::Type::PLATE}) {
        // The null test is needed for balls: the loops above did not require ball 2001.
        const Item* random = GetItemByIndex(type, kRandomIndex);
        if (random == nullptr || random->action != Item::Action::RANDOM) {
            KIV_FATAL("ControllerStore: catalogue 'Json/%s' needs %s %d with action RANDOM (%d); add or fix it",
                      resource, TypeName(type), kRandomIndex, static_cast<int32_t>(Item::Action::RANDOM));
        }
    }

    // Balls must say they are balls and plates plates: every search matches on the item's type.
    const std::array<Item::Type, 2> groupTypes = {Item::Type::BALL, Item::Type::PLATE};
    // Group 0 is held to BALL and group 1 to PLATE, so groupTypes must keep the order in which the
    // catalogue returns its groups.
    const auto groups = GetTypes();
    for (size_t g = 0; g < groups.size(); ++g) {
        for (auto* category : groups[g]) {
            for (const Item& item : *category) {
                if (item.type != groupTypes[g]) {
                    KIV_FATAL("ControllerStore: catalogue 'Json/%s': item %d is listed under %ss but has type %d; "
                              "set its type to %d",
                              resource, item.index, TypeName(groupTypes[g]), static_cast<int32_t>(item.type),
                              static_cast<int32_t>(groupTypes[g]));
                }
                // The search yields the first item with this type and index. If ball 1005 is
                // listed twice, the first entry finds itself and passes, while the second finds
                // the first and is reported; lookups could never reach it.
                if (FindItem([&](const Item& other) { return other.type == item.type && other.index == item.index; }) !=
                    &item) {
                    KIV_FATAL("ControllerStore: catalogue 'Json/%s' lists %s %d twice; keep one", resource,
                              TypeName(item.type), item.index);
                }
            }
        }
    }
}

std::array<ControllerStore::Structure::Group, 2> ControllerStore::GetTypes() const {
    return Catalogue().GetTypes();
}

// True means only that the popup was shown: the item stays locked until the popup runs the
// callback. On false nothing was shown, and the end of the run is not continued from here.
bool ControllerStore::UnLock(Item::Type type, int32_t index) {
    Item* item = GetItemByIndex(type, index);
    if (item == nullptr || item->state != Item::State::LOCKED) return false;
    KIV_ASSERT(controller->popups.unlock.index != nullptr,
               "ControllerStore.UnLock: controller->popups.unlock.index is not wired in the scene");
    // The callback keeps this controller and a raw item pointer, so both must stay in place until
    // the popup has run it.
    controller->popups.unlock.index->Show(index, type, [this, item] {
        item->ChangeState(controller, Item::State::SELECTED, false);
        ContinueGameEnd();
    });
    return true;
}

// Works like UnLock, except that its callback leaves the item's state alone and only continues the
// end of the run.
bool ControllerStore::ShowNewBallUnlock(int32_t index) {
    const Item* item = GetItemByIndex(Item::Type::BALL, index);
    if (item == nullptr || item->state != Item::State::LOCKED) return false;
    KIV_ASSERT(controller->popups.unlock.newBall != nullptr,
               "ControllerStore.ShowNewBallUnlock: controller->popups.unlock.newBall is not wired in the scene");
    controller->popups.unlock.newBall->Show(Item::Type::BALL, index, [this] { ContinueGameEnd(); });
    return true;
}

// Reads the mission when the popup calls back, not when it opens. It must run while the finished
// mission is still the current one, because ControllerMissions::OnFinish replaces a COMPLETE
// mission. In states other than COMPLETE and NORMAL it does nothing.
void ControllerStore::ContinueGameEnd() const {
    KIV_ASSERT(controller->controllers.mission != nullptr,
               "ControllerStore: the game-end flow needs controller->controllers.mission; wire it");
    const Misc::Mission* mission = controller->controllers.mission->GetCurrentMission();
    if (mission->state == Misc::Mission::State::COMPLETE) {
        KIV_ASSERT(controller->popups.currency.mission != nullptr,
                   "ControllerStore: controller->popups.currency.mission is not wired in the scene");
        controller->popups.currency.mission->Show();
    } else if (mission->state == Misc::Mission::State::NORMAL) {
        controller->ChangeState(State::FINISH, 0);
    }
}

void ControllerStore::UsePlantByLv(int32_t lv) {
    // Level 1 gives plate 2002, level 23 gives 2024, level 24 wraps to 2001 and level 25 gives
    // 2002 again. The level must not be negative: -1 would give 2000, which Validate does not
    // guarantee.
    const int32_t index = kRandomIndex + lv % kLevelPlates;
    Item* plate = GetItemByIndex(Item::Type::PLATE, index);
    KIV_ASSERT(plate != nullptr, "ControllerStore.UsePlantByLv(%d): no plate %d in the catalogue", lv, index);
    plate->ChangeState(controller, Item::State::SELECTED, false);
}

Item* ControllerStore::GetItemByIndex(Item::Type type, int32_t index) const {
    return FindItem([&](const Item& item) { return item.type == type && item.index == index; });
}

int32_t ControllerStore::GetCurrencyItemsCount(Item::Type type, bool currency) const {
    KIV_ASSERT(controller->controllers.mission != nullptr && controller->counter != nullptr,
               "ControllerStore.GetCurrencyItemsCount needs controller->controllers.mission and ->counter; wire them");
    // Missions done so far, skipped ones included (the store tile counts completed ones only).
    const int32_t missionsDone = controller->controllers.mission->GetCurrentMissionIndex() - 1;
    const int32_t gems = controller->counter->values.currency;
    return CountItems([&](const Item& item) {
        if (!Matches(item, type) || item.action != Item::Action::NONE || item.state != Item::State::LOCKED)
            return false;
        // With mission 6 current, 5 are done, so a mission item asking for 5 qualifies. If it
        // costs 300 and the player has 250 gems, it counts only when currency is false.
        const bool qualifies = item.category == Item::Category::CURRENCY ||
                               (item.category == Item::Category::MISSION && missionsDone >= item.missions);
        return qualifies && (!currency || gems >= item.price);
    });
}

int32_t ControllerStore::GetItemsCount() const {
    return CountItems([](const Item&) { return true; });
}

int32_t ControllerStore::GetItemsCount(Item::Type type, Item::Category category) const {
    return CountItems([&](const Item& item) { return item.type == type && item.category == category; });
}

int32_t ControllerStore::GetItemsCount(Item::Type type, Item::Category category, bool state) const {
    return CountItems([&](const Item& item) {
        return item.type == type && item.category == category &&
               (state ? item.IsOwned() : item.state == Item::State::LOCKED);
    });
}

int32_t ControllerStore::GetCurrentIndex(Item::Type type) const {
    const Item* item = FindItem([&](const Item& i) { return i.type == type && i.state == Item::State::SELECTED; });
    // 0 stands for no selection, so it cannot serve as a real item index.
    return item == nullptr ? 0 : item->index;
}

// Draws among the owned items of a type, or among the locked ones on offer. The random pseudo-item
// is left out so that a draw cannot return it, and locked mission items are not on offer.
int32_t ControllerStore::GetRandomIndex(Item::Type type, bool state) {
    drawList.clear();
    ForEachItem([&](const Item& item) {
        if (item.type != type || item.action == Item::Action::RANDOM) return;
        const bool offered = item.state == Item::State::LOCKED && item.action == Item::Action::NONE &&
                             (item.category == Item::Category::CURRENCY || item.category == Item::Category::FLAG);
        if (state ? item.IsOwned() : offered) drawList.push_back(item.index);
    });
    return DrawFromList();
}

// Draws across balls and plates alike, since only the category is compared. The owned draw takes
// NORMAL items and so passes over the selected one; three such items give a list of four entries,
// 0 among them.
int32_t ControllerStore::GetRandomIndex(Item::Category category, bool state) {
    drawList.clear();
    // The owned draw may also come out as 0: no item.
    if (state) drawList.push_back(0);
    ForEachItem([&](const Item& item) {
        if (item.category != category) return;
        if (item.state == (state ? Item::State::NORMAL : Item::State::LOCKED)) drawList.push_back(item.index);
    });
    return DrawFromList();
}

// Relies on the caller having just refilled the shared list. An empty list also gives 0, so after
// an owned draw by category the caller cannot tell it from a drawn 0.
int32_t ControllerStore::DrawFromList() {
    if (drawList.empty()) return 0;
    return Math::Random(std::span<const int32_t>(drawList));
}

}  // namespace Kiv::Application
