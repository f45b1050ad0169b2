#include "Kiv/Application/Elements.h"

namespace Kiv::Application {

void Elements::Clear() {
    for (Pool* pool : pools) pool->Clear();
}

void Elements::Pause() {
    for (Pool* pool : pools) pool->Pause();
}

void Elements::Resume() {
    for (Pool* pool : pools) pool->Resume();
}

}  // namespace Kiv::Application
