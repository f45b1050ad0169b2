/*
 * Hands out places from a moving cursor: from startY 0 the fifth tile lands at (-330, -280), and
 * EndCategory right after a full row adds no second step.
 */
#include "Kiv/Application/Misc/StoreGrid.h"

namespace Kiv::Application::Misc {

Engine::Vec2 StoreGrid::Tile() {
    const Engine::Vec2 place{kFirstX + kColumnStep * static_cast<float>(column), y};
    if (++column == kColumns) {
        column = 0;
        y -= kRowStep;
    }
    return place;
}

void StoreGrid::EndCategory() {
    if (column == 0) return;
    column = 0;
    y -= kRowStep;
}

Engine::Vec2 StoreGrid::Separator() {
    const Engine::Vec2 place{0.0f, y};
    y -= kSeparatorStep;
    return place;
}

}  // namespace Kiv::Application::Misc
