/*
 * Averages the frame rate over a run of frames and shows it through the text template.
 */
#include "Kiv/Entities/ComponentFrames.h"

#include <cmath>

#include "Kiv/Platform/Application.h"

namespace Kiv::Entities {

void ComponentFrames::Tick() {
    time += Platform::Application::DeltaTime();
    // The count before this frame is compared, so with frames at 30 the 32nd tick is the first to
    // display, as 32 divided by the elapsed seconds.
    const float counted = count;
    count += 1.0f;
    if (counted <= frames) return;
    SetData({static_cast<int32_t>(std::lround(count / time))});
    count = 0.0f;
    time = 0.0f;
}

}  // namespace Kiv::Entities
