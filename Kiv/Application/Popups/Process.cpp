/*
 * Turns a request for an outside service into one yes-or-no answer through the caller's callback.
 * For a rewarded video the answer arrives later, from the advert manager; a video that isn't ready
 * and the unserved kinds are answered before Show returns.
 */
#include "Kiv/Application/Popups/Process.h"

#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Services/AdsManager.h"

namespace Kiv::Application::Popups {

void Process::Show(Type type, Callback callback, std::string_view) {
    switch (type) {
        case Type::INCENTIVIZED:
            if (!AdsManager::Instance().IsReadyRewardedVideo()) {
                callback(false);
                return;
            }
            // The callback is captured by value, because Show returns before the video ends. The
            // popup hides first, so the caller's follow-up, such as opening another popup, starts
            // after that.
            AdsManager::Instance().ShowRewardedVideo([this, callback](bool result) {
                Hide();
                callback(result);
            });
            return;
        case Type::PROMOTION:
        case Type::SERVICES:
        case Type::SHARE:
        case Type::PURCHASE:
        case Type::PURCHASE_RESTORE:
            callback(false);
            return;
        case Type::NONE:
            // No answer is given here, so a caller that waits for one doesn't continue.
            return;
    }
}

void Process::Hide(double pause, Engine::NestedAction callback) {
    Sequence({Tweener_Delay::Delay(this, pause), Tweener_Misc::Finish(this, [this, callback] {
                  Hide();
                  callback();
              })});
}

}  // namespace Kiv::Application::Popups
