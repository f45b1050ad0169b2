/*
 * Builds a store catalogue in memory and turns it into JSON text. The constructor fills the entry
 * list with defaults, Add, Remove and Find adapt it to a test, and Text sorts the entries into
 * their lists in the order they were added. Nothing is checked on the way, so a duplicate or an
 * item in the wrong list reaches the text unchanged, as tests of a broken catalogue need.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kiv/Application/Misc/Item.h"

namespace Tests {

/// Writes small store catalogues for tests: by default the least the game accepts (the first
/// ball, the random items, the level balls and plates and the balls with flight effects).
class CatalogueJson {
public:
    using Item = Kiv::Application::Misc::Item;

    // The list name is kept as a bare pointer, so pass a string literal or other text that
    // outlives the catalogue.
    struct Entry {
        const char* list;  // "balls.currency", "balls.flag", "balls.video", "balls.mission", "plates.currency"
        Item item;
    };

    CatalogueJson() {
        using enum Item::Category;
        constexpr Item::Type BALL = Item::Type::BALL, PLATE = Item::Type::PLATE;
        Add("balls.currency", Make(BALL, 2001, CURRENCY, Item::State::NORMAL, Item::Action::RANDOM));
        Add("balls.currency", Make(BALL, 1005, CURRENCY, Item::State::NORMAL));
        // These 23 balls, with 2001 and 1005, bring the list to 25 items; tests that count items
        // depend on that number.
        for (int32_t index = 2002; index <= 2024; ++index)
            Add("balls.currency", Make(BALL, index, CURRENCY, Item::State::LOCKED, Item::Action::NONE, 100));
        for (int32_t index : {4001, 4002, 4003, 4004, 4009, 4010})
            Add("balls.video", Make(BALL, index, VIDEO, Item::State::LOCKED, Item::Action::NONE, 500));
        for (int32_t index : {5001, 5002, 5004, 5008, 5011, 5012})
            Add("balls.mission", Make(BALL, index, MISSION, Item::State::LOCKED));
        Add("plates.currency", Make(PLATE, 2001, CURRENCY, Item::State::NORMAL, Item::Action::RANDOM));
        for (int32_t index = 2002; index <= 2024; ++index)
            Add("plates.currency", Make(PLATE, index, CURRENCY, Item::State::LOCKED, Item::Action::NONE, 100));
    }

    // The video field has no parameter and keeps Item's own default; set it on the returned item
    // if a test needs it.
    static Item Make(Item::Type type, int32_t index, Item::Category category, Item::State state,
                     Item::Action action = Item::Action::NONE, int32_t price = 0, int32_t missions = 0) {
        Item item;
        item.state = state;
        item.action = action;
        item.category = category;
        item.type = type;
        item.index = index;
        item.price = price;
        item.missions = missions;
        return item;
    }

    CatalogueJson& Add(const char* list, const Item& item) {
        // The item is copied into a temporary Entry before the vector grows, so a reference from
        // Find on this same catalogue may be passed in.
        entries.push_back({list, item});
        return *this;
    }
    CatalogueJson& Remove(Item::Type type, int32_t index) {
        // Removes each match in whichever list it stands; with no match the catalogue stays as it
        // is.
        std::erase_if(entries, [&](const Entry& e) { return e.item.type == type && e.item.index == index; });
        return *this;
    }
    // The item must be in the catalogue. The first match is returned, and the reference holds only
    // until Add or Remove next changes the entries.
    Item& Find(Item::Type type, int32_t index) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& e) { return e.item.type == type && e.item.index == index; })
            ->item;
    }

    std::string Text() const {
        // The lists are created empty up front, so one without items, such as balls.flag by
        // default, still appears as an empty array.
        nlohmann::json json = {{"balls", {{"currency", nlohmann::json::array()}, {"flag", nlohmann::json::array()},
                                          {"video", nlohmann::json::array()}, {"mission", nlohmann::json::array()}}},
                               {"plates", {{"currency", nlohmann::json::array()}}}};
        for (const Entry& entry : entries) {
            const std::string list = entry.list;
            const auto dot = list.find('.');
            const Item& i = entry.item;
            // A name such as "balls.currency" is split at the dot into the outer key "balls" and
            // the inner key "currency". Enums are written as their integer values.
            json[list.substr(0, dot)][list.substr(dot + 1)].push_back(
                {{"state", static_cast<int32_t>(i.state)}, {"action", static_cast<int32_t>(i.action)},
                 {"category", static_cast<int32_t>(i.category)}, {"type", static_cast<int32_t>(i.type)},
                 {"index", i.index}, {"price", i.price}, {"missions", i.missions}, {"video", i.video}});
        }
        return json.dump(1);
    }

    std::vector<Entry> entries;
};

}  // namespace Tests
