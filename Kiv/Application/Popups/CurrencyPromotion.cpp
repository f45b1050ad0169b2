/*
 * Pays a given number of gems along a timeline that rides on the popup itself: burst and credit at
 * 0.5 s, hiding at 2 s. The flag owed links the entrance to the exit: AnimateShow raises it,
 * Credit lowers it, and AnimateHide pays whatever is still due. Each visual part is optional and
 * animates separately, so a missing one changes the show but not the payment.
 */
#include "Kiv/Application/Popups/CurrencyPromotion.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Popups/GemBurst.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Popups {

namespace {

using Motion::InElastic;
using Motion::OutElastic;
using Screens::WithPart;

void FadeAndShrink(Node* node) {
    // Ends a running entrance first, so that it doesn't pull fade and scale back up against this
    // exit. Both sequences run side by side and finish after 0.4 s.
    node->StopTweens(false);
    node->Sequence({Tweener_Delay::Delay(node, 0.2), InElastic(Tweener_Color::Fade(node, 0.2, 0.0))});
    node->Sequence({Tweener_Delay::Delay(node, 0.2), InElastic(Tweener_Scale::Scale(node, 0.2, 0.0))});
}

}  // namespace

void CurrencyPromotion::Show(int32_t amount) {
    // Stored before the base Show, because the entrance prints it and Credit later pays it.
    value = amount;
    Popup::Show();
}

double CurrencyPromotion::AnimateShow() {
    WithPart(background, [](Node* backdrop) {
        backdrop->Create(true);
        Node_Color::SetColor(backdrop, 1.0, 1.0, 1.0, 1.0);
        backdrop->Sequence({Tweener_Delay::Delay(backdrop, 0.05),
                            OutElastic(Tweener_Color::Color(backdrop, 0.3, 0.12, 0.12, 0.12, 1.0))});
    });
    WithPart(text, [this](Kiv::Entities::Text* amount) { amount->SetData({value}); });
    // Raised before the sequence below is queued; from here until Credit runs, hiding the popup
    // pays the gems.
    owed = true;
    // The burst rides on the popup itself, so a reduced scene credits on time too.
    Sequence({Tweener_Delay::Delay(this, 0.5), Tweener_Misc::Finish(this, [this] { BurstAndCredit(); }),
              Tweener_Delay::Delay(this, 1.5), Tweener_Misc::Finish(this, [this] { Hide(); })});
    WithPart(currency, [](Node* icon) {
        icon->Create(true);
        // The icon exists from the start but waits 0.5 s, so fade and scale are zeroed to keep it
        // unseen until the burst.
        Node_Color::SetFade(icon, 0.0);
        Node_Scale::SetScale(icon, 0.0);
        icon->Sequence({Tweener_Delay::Delay(icon, 0.5), OutElastic(Tweener_Scale::Scale(icon, 0.6, 1.0))});
        icon->Sequence({Tweener_Delay::Delay(icon, 0.5), OutElastic(Tweener_Color::Fade(icon, 0.6, 1.0))});
    });
    WithPart(decoration1, [](Node* glow) {
        Motion::GrowIn(glow, 0.3, 0.4);
        Node_Rotation::SetRotation(glow, 0.0);
        Motion::Spin(glow);
    });
    WithPart(decoration2, [](Node* ring) { Motion::GrowIn(ring, 0.2, 1.0); });
    return 0.0;
}

void CurrencyPromotion::BurstAndCredit() {
    WithPart(background, [this](Node* backdrop) { BurstGems(controller->elements->currency, backdrop, -600.0, 600.0); });
    Credit();
}

void CurrencyPromotion::Credit() {
    // Lowered before paying, so the hide at 2 s finds nothing due and the amount is credited once.
    owed = false;
    Counter& counter = *controller->counter;
    counter.OnCurrency(value);
    counter.Save();
    Kiv::Audio::Sound.Play(audio.action, -1.0, -1.0);
}

double CurrencyPromotion::AnimateHide() {
    // Hidden early, before its burst: the gems are still paid, without the show.
    if (owed) Credit();
    // Drops the popup's own pending steps. Hidden at 0.3 s, for example, the gems were just paid
    // above, and the burst due at 0.5 s would credit them again, as BurstAndCredit doesn't check
    // owed.
    StopTweens(false);
    WithPart(background, [](Node* backdrop) {
        backdrop->Sequence({Tweener_Delay::Delay(backdrop, 0.3), InElastic(Tweener_Color::Fade(backdrop, 0.2, 0.0))});
    });
    WithPart(decoration1, [](Node* glow) {
        glow->StopTweens(false);
        glow->Sequence({InElastic(Tweener_Color::Fade(glow, 0.2, 0.0))});
    });
    WithPart(decoration2, FadeAndShrink);
    WithPart(currency, FadeAndShrink);
    // The backdrop finishes last, at 0.3 + 0.2 = 0.5 s.
    return 0.5;
}

}  // namespace Kiv::Application::Popups
