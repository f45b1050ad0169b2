/*
 * Animates the mission bar and its counter together from the earlier progress to the new one. Both
 * run after the same 0.5 s delay, for 1 s and with the same easing, so the number matches the fill
 * throughout; a change to one timing needs the same change to the other.
 */
#include "Kiv/Application/Misc/DisplayMissionsProgress.h"

#include <cstdint>

#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenEngine.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Progress.h"
#include "Kiv/TweenLibrary.h"
#include "Kiv/TweenerStep.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Progress.h"

namespace Kiv::Application::Misc {

void DisplayMissionsProgress::OnCreate() {
    const Mission& mission = *controller->controllers.mission->GetCurrentMission();
    const Mission::Values& v = mission.values;
    start = v.start;
    // The stored current value is the gain on top of start: start 3 and current 2 of 10 fill the
    // bar from 0.3 to 0.5.
    current = static_cast<double>(v.start) + v.current;
    complete = v.complete;
    // A goal of 0 would divide by zero: such a bar shows full.
    auto fill = [this](double value) { return complete > 0.0 ? value / complete : 1.0; };
    Node_Progress::SetProgress(foreground, fill(start));
    text->SetData({v.start, v.complete});
    const double target = mission.reset ? 0.0 : current;
    foreground->Sequence({Tweener_Delay::Delay(foreground, 0.5),
                          Tweener_Progress::Progress(foreground, 1.0, fill(target)).SetEase(Engine::Ease::IN_OUT_SINE)});
    Kiv::Entities::Text* counter = text;
    const auto goal = static_cast<int32_t>(complete);
    Engine::Tween count = TweenLibrary::Get().Float(static_cast<float>(start), static_cast<float>(target), 1.0f,
                                                    [counter, goal](float value) {
                                                        // The cast drops the fraction, so the counter shows
                                                        // 5 only once the value has reached 5.
                                                        counter->SetData({static_cast<int32_t>(value), goal});
                                                    });
    count.SetEase(Engine::Ease::IN_OUT_SINE);
    Sequence({Tweener_Delay::Delay(this, 0.5), TweenerStep::Append(this, count)});
}

}  // namespace Kiv::Application::Misc
