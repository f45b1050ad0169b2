/*
 * Keeps one catalogue item's ownership in the preferences and makes sure that selecting it
 * deselects the others of its type.
 */
#include "Kiv/Application/Misc/Item.h"

#include "Engine/Core/Fatal.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Storage.h"

namespace Kiv::Application::Misc {

// Ball 12 keeps its state under store.element.1.12.state, so changing an item's type or index
// detaches it from what was saved.
std::string Item::Key(const char* field) const {
    std::string key = "store.element." + std::to_string(static_cast<int32_t>(type));
    key += '.';
    key += std::to_string(index);
    key += '.';
    key += field;
    return key;
}

void Item::ChangeState(Controller* controller, State next, bool recursive) {
    state = next;
    if (next == State::SELECTED) {
        KIV_ASSERT(controller != nullptr && controller->controllers.store != nullptr,
                   "Item %d: selecting needs controller->controllers.store; wire the ControllerStore", index);
        // The nested calls pass NORMAL, so they don't enter this branch again, and they write
        // without flushing. The Save at the end then flushes the whole change at once, unless this
        // call is itself recursive.
        for (auto& group : controller->controllers.store->GetTypes())
            for (auto* category : group)
                for (Item& other : *category)
                    if (&other != this && other.type == type && other.state == State::SELECTED)
                        other.ChangeState(controller, State::NORMAL, true);
    }
    Save(recursive);
}

void Item::Reset() {
    const int32_t storedState = Storage::GetInt(Key("state"), 0);
    const int32_t storedMissions = Storage::GetInt(Key("missions"), 0);
    const int32_t storedVideo = Storage::GetInt(Key("video"), 0);
    // 0 is both NONE and the default for a missing key, so the catalogue's values survive in
    // either case.
    if (storedState < 1) return;
    state = static_cast<State>(storedState);
    missions = storedMissions;
    video = storedVideo;
}

void Item::Save(bool recursive) {
    Storage::SetInt(Key("state"), static_cast<int32_t>(state));
    Storage::SetInt(Key("missions"), missions);
    Storage::SetInt(Key("video"), video);
    if (!recursive) Storage::Save();
}

}  // namespace Kiv::Application::Misc
