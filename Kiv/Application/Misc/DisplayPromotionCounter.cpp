/*
 * Counts down to the next reward, rebuilding the text on each tick from the stored promotion time.
 * The lead text is translated once at creation, so OnCreate must run before the first Tick.
 */
#include "Kiv/Application/Misc/DisplayPromotionCounter.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Services/I18NManager.h"

namespace Kiv::Application::Misc {

int32_t DisplayPromotionCounter::GetTime() const { return Storage::GetInt("promotion.time", 0) + Times::Days(1); }

void DisplayPromotionCounter::OnCreate() {
    Entity::OnCreate();
    nextStr = I18NManager::Instance().GetValue("NEXT REWARD IN");
    showStr.clear();
}

void DisplayPromotionCounter::Tick() {
    const int32_t t = GetTime();
    showStr.assign(nextStr);
    // Each part brings its own leading colon, which also separates the lead text from the hours.
    for (int32_t part : {Times::HoursLeft(t), Times::MinutesLeft(t), Times::SecondsLeft(t)}) {
        showStr.push_back(':');
        showStr.append(Times::Decorate(part));
    }
    if (text != nullptr) text->SetText(showStr);
    if (t - Times::Now() <= 0) controller->screens.promotion->OnClose();
}

}  // namespace Kiv::Application::Misc
