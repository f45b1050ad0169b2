#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"
#include "Kiv/Entities/Button.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Misc {

/// One day tile of the sign-in calendar: a later day, an earlier (or claimed) day, or today's
/// reward, which a click claims.
class DisplayPromotionElement : public Kiv::Entities::Button {
public:
    enum class State : int32_t { NONE = 0, NORMAL = 1, COMPLETE = 2, CURRENT = 3 };

    /// Gems by streak day 1 to 7, single; 0 for any other day.
    static int32_t Reward(int32_t day);
    /// Blue for days 1 to 6, purple for day 7; green for a completed day 1 to 6.
    static Engine::Rgba TileColor(int32_t day, State state);

    Controller* controller = nullptr;
    /// The label of later and earlier days, and today's.
    Kiv::Entities::Text* text1 = nullptr;
    Kiv::Entities::Text* text2 = nullptr;
    /// Artwork the code leaves alone, and the claimed mark.
    Node* decoration1 = nullptr;
    Node* decoration2 = nullptr;
    /// The tile's streak day, 1 to 7 (scene description).
    int32_t index = 0;
    /// The state before the last change, and the current one.
    State p = State::NONE;
    State state = State::NONE;
    /// The next claim pays double.
    bool isDouble = false;

    /// Keeps its sprite (and so its size) through every press: a tile changes colour, not sprite.
    void OnStart() override;
    /// Takes its state from the calendar's day: today CURRENT, earlier COMPLETE, later NORMAL.
    void OnCreate() override;
    /// The click: the button's reaction, then, on today's tile, the claim.
    void OnPointerClick() override;

    virtual void OnNormal();
    virtual void OnCurrent();
    virtual void OnComplete();
    /// Before every change: stops the tile's animations and removes its labels and mark.
    virtual void OnStateChanged();
    virtual void ChangeState(State next);

    State GetState() const { return state; }
    void SetDouble(bool value) { isDouble = value; }

private:
    /// Pays today's reward: gems for days 1 to 6; day 7 closes the calendar and grants a skin,
    /// or gems once every skin is owned.
    void Claim();
    void SetTileColor();
};

}  // namespace Kiv::Application::Misc
