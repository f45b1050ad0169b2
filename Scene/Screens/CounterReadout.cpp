/*
 * Remembers the last number written, so an unchanged one costs no text update.
 */
#include "Scene/Screens/CounterReadout.h"

#include "Kiv/Entities/Text.h"

namespace Scene {

void CounterReadout::Tick() {
    const int32_t value = read();
    if (value == shown) return;
    shown = value;
    text->SetData({value});
}

}  // namespace Scene
