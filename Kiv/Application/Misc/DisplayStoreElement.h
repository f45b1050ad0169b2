#pragma once

#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Entities/Button.h"

namespace Engine {
class SoundSource;
}

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Misc {

class DisplayStoreElementState;

/// One store tile: shows a catalogue item's skin or how it is obtained, and selects or buys
/// it when tapped.
class DisplayStoreElement : public Kiv::Entities::Button {
public:
    /// The badges (named so as not to hide the node's own `states`).
    struct Badges {
        DisplayStoreElementState* random = nullptr;
        DisplayStoreElementState* facebook = nullptr;
        DisplayStoreElementState* currency = nullptr;
        DisplayStoreElementState* video = nullptr;
        DisplayStoreElementState* flag = nullptr;
        DisplayStoreElementState* mission = nullptr;
        DisplayStoreElementState* normal = nullptr;
        DisplayStoreElementState* select = nullptr;
    };
    /// The skin previews: the random item's, a ball, a plate.
    struct Elements {
        Node* random = nullptr;
        Node* ball = nullptr;
        Node* plate = nullptr;
    };
    struct Audio {
        Engine::SoundSource* cancel = nullptr;
        Engine::SoundSource* error = nullptr;
        Engine::SoundSource* selected = nullptr;
    };

    Controller* controller = nullptr;
    Badges badges;
    Elements elements;
    Audio audio;

    /// Badges and previews from the item's state (see the source for the order).
    virtual void OnUpdateData();
    /// Stores the item (not owned) and refreshes.
    virtual void SetItem(Item* value);
    virtual Item* GetItem() const { return item; }
    /// Changes the item's state (saved), then refreshes the whole store.
    virtual void ChangeState(Item::State state);

    /// NORMAL: selects; SELECTED: closes the store; LOCKED: buys when the missions are done
    /// and the gems suffice, otherwise refuses (shakes) when only the gems are short.
    void OnPointerClick() override;
    /// Only the selected tile plays the button click (it closes the store).
    void OnPointerClickAudio() override;
    /// Also false while the tile is scrolled out of its list's view.
    bool IsInteractable() const override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void Buy();
    void Refuse();
    void ShowPreview(bool selected);

    Item* item = nullptr;
};

}  // namespace Kiv::Application::Misc
