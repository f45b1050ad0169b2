#pragma once

#include "Engine/Core/MathTypes.h"

namespace Kiv::Application::Misc {

/// Lays the store's tiles out in rows of four under category separators, top to bottom (y up,
/// layout units of the tab's content).
class StoreGrid {
public:
    static constexpr float kFirstX = -330.0f;
    static constexpr float kColumnStep = 220.0f;
    static constexpr float kRowStep = 280.0f;
    static constexpr float kSeparatorStep = 200.0f;
    static constexpr int kColumns = 4;

    explicit StoreGrid(float startY) : y(startY) {}

    /// The next tile's place.
    Engine::Vec2 Tile();
    /// Ends a category: a row left short is closed, so what follows starts below it.
    void EndCategory();
    /// The next separator's place; what follows starts below it.
    Engine::Vec2 Separator();

private:
    float y;
    int column = 0;
};

}  // namespace Kiv::Application::Misc
