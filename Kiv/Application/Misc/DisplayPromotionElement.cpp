/*
 * Runs one calendar tile as a small state machine. OnCreate picks the state from the calendar's
 * day, and ChangeState clears the old look before the handler for the new state draws its own. A
 * click on the current tile pays the reward and then moves it to COMPLETE, which reports the claim
 * to the calendar. That report depends on the previous state, so state changes must go through
 * ChangeState.
 */
#include "Kiv/Application/Misc/DisplayPromotionElement.h"

#include <array>

#include "Engine/Core/Fatal.h"
#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Misc {

namespace {

constexpr int32_t kSkinDay = 7;
constexpr std::array<int32_t, 7> kRewards{50, 100, 150, 250, 350, 500, 1000};
constexpr Engine::Rgba kBlue{58.0f / 255.0f, 141.0f / 255.0f, 180.0f / 255.0f, 1.0f};
constexpr Engine::Rgba kPurple{184.0f / 255.0f, 32.0f / 255.0f, 1.0f, 1.0f};
constexpr Engine::Rgba kGreen{0.0f, 145.0f / 255.0f, 95.0f / 255.0f, 1.0f};
constexpr Engine::Rgba kFlash{1.0f, 1.0f, 1.0f, 1.0f};

bool IsDay(int32_t day) { return day >= 1 && day <= kSkinDay; }

Screens::SignIn& Calendar(Controller* controller) {
    KIV_ASSERT(controller != nullptr && controller->screens.promotion != nullptr,
               "DisplayPromotionElement: needs controller->screens.promotion; wire the tile's controller");
    return *controller->screens.promotion;
}

// The day-7 prize: a locked ball while one is left, else a locked plate, else the gems.
void GrantSkinOrGems(Controller* controller, int32_t amount) {
    Popups::UnlockRandom* unlock = controller->popups.unlock.random;
    for (Item::Type type : {Item::Type::BALL, Item::Type::PLATE}) {
        // Show may find nothing left to unlock, so IsShown right after it tells whether this type
        // gave a prize. Balls are tried before plates.
        unlock->Show(type, {}, false);
        if (unlock->IsShown()) return;
    }
    controller->popups.currency.promotion->Show(amount);
}

}  // namespace

int32_t DisplayPromotionElement::Reward(int32_t day) {
    // Days count from 1 and the table from 0: day 3 reads entry 2 and gives 150, while day 0 or 8
    // gives 0.
    return IsDay(day) ? kRewards[static_cast<size_t>(day - 1)] : 0;
}

Engine::Rgba DisplayPromotionElement::TileColor(int32_t day, State state) {
    // Tested before the state, so day 7 stays purple even when completed.
    if (day == kSkinDay) return kPurple;
    return state == State::COMPLETE ? kGreen : kBlue;
}

void DisplayPromotionElement::OnStart() {
    Button::OnStart();
    buttonSprites = ButtonSprites{};
}

void DisplayPromotionElement::OnCreate() {
    Button::OnCreate();
    Node_Scale::SetScale(this, 1.0);
    // Doubling lasts for one showing only; SetDouble has to be called after the tile is created.
    isDouble = false;
    // A tile shown again starts afresh: a stale CURRENT from the last showing would otherwise
    // count as a claim when the tile now turns COMPLETE.
    state = State::NONE;
    const Screens::SignIn& calendar = Calendar(controller);
    const int32_t today = calendar.GetIndex();
    // With day 3 as today and still claimable, tiles 1 and 2 become COMPLETE, 3 CURRENT and 4 to 7
    // NORMAL.
    if (index == today)
        ChangeState(calendar.IsClaimable() ? State::CURRENT : State::COMPLETE);
    else
        ChangeState(index < today ? State::COMPLETE : State::NORMAL);
}

void DisplayPromotionElement::ChangeState(State next) {
    OnStateChanged();
    // Both fields are set before the handler runs, because SetTileColor reads state and OnComplete
    // reads p.
    p = state;
    state = next;
    switch (next) {
        case State::NORMAL: OnNormal(); break;
        case State::CURRENT: OnCurrent(); break;
        case State::COMPLETE: OnComplete(); break;
        case State::NONE: break;
    }
}

void DisplayPromotionElement::OnStateChanged() {
    StopTweens(false);
    if (text1 != nullptr) text1->Destroy(true);
    if (text2 != nullptr) text2->Destroy(true);
    // The day 7 tile keeps this node through its state changes; the other tiles show it only when
    // complete.
    if (index != kSkinDay && decoration2 != nullptr) decoration2->Destroy(true);
}

void DisplayPromotionElement::SetTileColor() {
    if (IsDay(index)) Node_Color::SetColor(this, TileColor(index, state));
}

void DisplayPromotionElement::OnNormal() {
    SetInteractions(false);
    SetTileColor();
    if (text1 != nullptr) text1->Create(true);
}

void DisplayPromotionElement::OnCurrent() {
    SetInteractions(true);
    SetTileColor();
    const Engine::Rgba color = TileColor(index, state);
    // A gentle pulse and a double flash invite the claim.
    Sequence({Tweener_Delay::Delay(this, 0.6), Tweener_Scale::Scale(this, 0.1, 1.02).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Scale::Scale(this, 0.1, 1.0).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Scale::Scale(this, 0.1, 1.02).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Scale::Scale(this, 0.1, 1.0).SetEase(Engine::Ease::IN_OUT_SINE), Tweener_Delay::Delay(this, 0.6),
              Tweener_Misc::Loops(this, Engine::LoopType::RESTART)});
    // Runs beside the pulse and stays in step with it: 0.2 + 0.1 + 0.2 + 0.1 + 1.0 is 1.6 s, as is
    // 0.6 + 4 x 0.1 + 0.6.
    Sequence({Tweener_Color::Color(this, 0.2, kFlash).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Color::Color(this, 0.1, color).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Color::Color(this, 0.2, kFlash).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Color::Color(this, 0.1, color).SetEase(Engine::Ease::IN_OUT_SINE), Tweener_Delay::Delay(this, 1.0),
              Tweener_Misc::Loops(this, Engine::LoopType::RESTART)});
    if (text2 != nullptr) text2->Create(true);
}

void DisplayPromotionElement::OnComplete() {
    SetInteractions(false);
    SetTileColor();
    // Only a claim arrives here from CURRENT. A tile created as COMPLETE comes from NONE and
    // reports nothing.
    if (p == State::CURRENT) Calendar(controller).OnComplete();
    if (text1 != nullptr) text1->Create(true);
    if (decoration2 != nullptr) decoration2->Create(true);
}

void DisplayPromotionElement::OnPointerClick() {
    Button::OnPointerClick();
    // After a claim the state is COMPLETE, so another click pays nothing.
    if (state != State::CURRENT) return;
    Claim();
    ChangeState(State::COMPLETE);
}

void DisplayPromotionElement::Claim() {
    // A doubled day 2 pays 100 x 2 = 200. On day 7 the amount is used only if no skin could be
    // granted.
    const int32_t amount = Reward(index) * (isDouble ? 2 : 1);
    if (index == kSkinDay) {
        Calendar(controller).OnClose();
        GrantSkinOrGems(controller, amount);
    } else if (IsDay(index)) {
        controller->popups.currency.promotion->Show(amount);
    }
}

}  // namespace Kiv::Application::Misc
