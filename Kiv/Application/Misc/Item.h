#pragma once

#include <cstdint>
#include <string>

#include "Kiv/Json.h"

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Misc {

/// One skin of the store catalogue. Its definition comes from the catalogue resource; its
/// ownership ("store.element.TYPE.INDEX...") from the preferences. The enumerations are stored
/// as their numbers, so the values are fixed.
struct Item {
    enum class State : int32_t { NONE = 0, NORMAL = 1, SELECTED = 2, LOCKED = 3 };
    enum class Action : int32_t { NONE = 0, RANDOM = 1, FACEBOOK = 2, INSTAGRAM = 3, TWITTER = 4, YOUTUBE = 5 };
    enum class Category : int32_t { NONE = 0, SOCIAL = 1, CURRENCY = 2, FLAG = 3, VIDEO = 4, MISSION = 5 };
    enum class Type : int32_t { NONE = 0, BALL = 1, PLATE = 2 };

    State state = State::NONE;
    Action action = Action::NONE;
    Category category = Category::NONE;
    Type type = Type::NONE;
    /// Identity within its type, and its texture ("Balls/INDEX", "Plates/INDEX").
    int32_t index = 0;
    /// Price in gems.
    int32_t price = 0;
    /// Category MISSION: completed missions needed before it can be bought.
    int32_t missions = 0;
    /// Stored with the item; nothing reads it.
    int32_t video = 0;

    virtual ~Item() = default;

    /// Sets the state. SELECTED first turns every other selected item of the type NORMAL
    /// (unflushed); then the item is saved, flushed unless `recursive`.
    virtual void ChangeState(Controller* controller, State next, bool recursive);
    /// Takes the stored state, missions and video when a state was ever stored; otherwise the
    /// catalogue's values stay.
    virtual void Reset();
    /// Writes the three keys; flushes the preferences unless `recursive`.
    virtual void Save(bool recursive);

    /// True for NORMAL and SELECTED.
    bool IsOwned() const { return state == State::NORMAL || state == State::SELECTED; }

private:
    std::string Key(const char* field) const;
};

KIV_JSON_RECORD(Item, state, action, category, type, index, price, missions, video)

}  // namespace Kiv::Application::Misc
