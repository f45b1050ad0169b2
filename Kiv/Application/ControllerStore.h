#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Entity.h"

namespace Kiv::Application {

/// The catalogue of ball and plate skins: loads it at start, answers the game's questions about
/// it and opens the unlock popups for the skins won with levels. Every search walks balls, then
/// plates, each category in catalogue order, and the first match wins.
class ControllerStore : public Entity {
public:
    using Item = Misc::Item;

    /// The catalogue resource "Json/structure.store".
    struct Structure {
        using Items = std::vector<Item>;

        /// The item lists of one type, in walk order.
        struct Group {
            std::array<Items*, 4> categories{};
            size_t count = 0;
            Items* const* begin() const { return categories.data(); }
            Items* const* end() const { return categories.data() + count; }
        };

        struct Balls {
            Items currency;
            Items flag;
            Items video;
            Items mission;
            /// [currency, flag, video, mission].
            Group GetCategories() { return {{&currency, &flag, &video, &mission}, 4}; }
        };

        struct Plates {
            Items currency;
            /// [currency].
            Group GetCategories() { return {{&currency}, 1}; }
        };

        Balls balls;
        Plates plates;

        /// [balls, plates].
        std::array<Group, 2> GetTypes() { return {balls.GetCategories(), plates.GetCategories()}; }
    };

    /// The resource the catalogue is read from.
    static constexpr const char* resource = "structure.store";

    /// Loaded at start; owned.
    std::unique_ptr<Structure> structure;

    /// Loads and checks the catalogue, applies the stored ownership, sets up the first start
    /// (ball 1005 selected, winter scenery, first-start counter flag) and lets the store screen
    /// build its tiles. A catalogue without a skin the game relies on stops the program.
    void OnStart() override;

    /// The catalogue's item lists by type, then category.
    virtual std::array<Structure::Group, 2> GetTypes() const;
    /// Level reward of levels 4 to 23: offers the ball (for a video or gems) when it is locked;
    /// false when nothing was offered. Closing the offer continues the game-end flow.
    virtual bool ShowNewBallUnlock(int32_t index);
    /// Level reward of levels 1 to 3: grants the item when it is locked; false when nothing was
    /// granted. Closing the popup selects it again and continues the game-end flow.
    virtual bool UnLock(Item::Type type, int32_t index);
    /// Selects the plate of a level: 2001 + (lv mod 24).
    virtual void UsePlantByLv(int32_t lv);
    /// The first item of that type and index, or null.
    virtual Item* GetItemByIndex(Item::Type type, int32_t index) const;
    /// Locked ordinary items that could be bought now: CURRENCY items, and MISSION items whose
    /// missions are done (skips included). With `currency`, only those the gems pay for.
    /// Type NONE counts both types.
    virtual int32_t GetCurrencyItemsCount(Item::Type type, bool currency) const;
    virtual int32_t GetItemsCount() const;
    virtual int32_t GetItemsCount(Item::Type type, Item::Category category) const;
    /// Owned items (`state` true) or locked items (`state` false) of the type and category.
    virtual int32_t GetItemsCount(Item::Type type, Item::Category category, bool state) const;
    /// The selected item of the type, or 0 when none is selected.
    virtual int32_t GetCurrentIndex(Item::Type type) const;
    /// A uniformly drawn item of the type (never the random pseudo-item): an owned one
    /// (`state` true) or a locked ordinary CURRENCY or FLAG item to offer (`state` false).
    /// 0 when there is none (then nothing is drawn): callers treat it as nothing to offer.
    virtual int32_t GetRandomIndex(Item::Type type, bool state);
    /// A draw over one category of both types: 0 or a NORMAL item (`state` true), or a LOCKED
    /// item (`state` false; 0 when there is none).
    virtual int32_t GetRandomIndex(Item::Category category, bool state);

private:
    template <typename Visit>
    void ForEachItem(Visit visit) const;
    template <typename Match>
    Item* FindItem(Match match) const;
    template <typename Match>
    int32_t CountItems(Match match) const;
    Structure& Catalogue() const;
    void Validate() const;
    int32_t DrawFromList();
    /// After a level reward closed: the mission reward when the mission is complete, else FINISH.
    void ContinueGameEnd() const;

    // Reused by the random draws so a draw allocates nothing once the catalogue is loaded.
    std::vector<int32_t> drawList;
};

}  // namespace Kiv::Application
