#include "Kiv/Application/Counter.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Screens/Game.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Math.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Platform/Application.h"
#include "Kiv/Storage.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"
#include "Services/AdsManager.h"

namespace Kiv::Application {

namespace {

constexpr const char* kBestKey = "values.score.best";
constexpr const char* kCurrencyKey = "values.currency";
constexpr const char* kLevelKey = "values.level";
constexpr const char* kBuildIndexKey = "values.build.index";

// Seconds of running time before the first new-ball offer, and between two of them.
constexpr float kNewBallPause = 120.0f;
// ENDLESS runs never reach a finish.
constexpr float kEndlessDistance = 90000000.0f;
// Stored numbers are read within what a player could reach, whatever a damaged or edited
// store holds, so the arithmetic on them never overflows.
constexpr int32_t kMostLevel = 1000000;

// Longer flights pay more per frame: the multiplier grows by one every 50 frames from 100 on.
int32_t FlyingBonus(int32_t frames) {
    int32_t multiplier = 6;
    if (frames < 100)
        multiplier = 1;
    else if (frames < 150)
        multiplier = 2;
    else if (frames < 200)
        multiplier = 3;
    else if (frames < 250)
        multiplier = 4;
    else if (frames < 300)
        multiplier = 5;
    return frames * multiplier;
}

// The track styles by weight out of 101 draws; style 7 is the winter scenery.
int32_t DrawBuildIndex(Controller* controller) {
    const int32_t r = Math::Random(0, 100);
    if (r < 20) return 1;
    if (r < 40) return 2;
    if (r < 60) return 3;
    if (r <= 79) {
        controller->isChr = true;
        return 7;
    }
    if (r < 87) return 4;
    if (r <= 93) return 5;
    return 6;
}

}  // namespace

void Counter::OnStart() {
    Reset();
    values.newBallNotifyTime = Platform::Application::Time() + kNewBallPause;
}

void Counter::Reset() {
    isGameWin = false;
    values.score.update = false;
    values.score.current = 0;
    values.score.best = Math::Max(Storage::GetInt(kBestKey), 0);
    values.currency = Math::Max(Storage::GetInt(kCurrencyKey), 0);
    values.level = Math::Range(Storage::GetInt(kLevelKey), 1, kMostLevel);
    values.charactorRevivePostionZ = 0.0f;
    values.levelDistance =
        gameType == GameType::ENDLESS ? kEndlessDistance : static_cast<float>(values.level * 200 + 600);
    values.needShowIntAd = true;
    UpdateData();
}

void Counter::Save() {
    Storage::SetInt(kBestKey, values.score.best);
    Storage::SetInt(kCurrencyKey, values.currency);
    Storage::SetInt(kLevelKey, values.level);
    if (values.score.update) AdsManager::Instance().UploadScore(0, values.score.best);
    Storage::Save();
}

void Counter::OnMenu() {
    Save();
    Reset();
}

void Counter::OnGame() {
    // Every new run counts from zero, however it was entered; a revive goes on counting.
    if (controller->p == State::REVIVE) {
        reset = true;
        ++resetTime;
    } else if (StartsAfresh(controller->p) || controller->p == State::MENU) {
        Reset();
        reset = false;
        resetTime = 0;
    }
}

void Counter::OnFinish() { Save(); }

void Counter::OnRevive() { Save(); }

void Counter::OnScore(int32_t value) {
    if (controller->state != State::GAME) return;
    values.score.current = Math::AddSaturated(values.score.current, value);
    if (!values.score.update && values.score.current > values.score.best) OnBest();
    values.score.best = Math::Max(values.score.current, values.score.best);
    UpdateData();
    controller->controllers.mission->OnScore(value);
}

void Counter::OnBest() {
    values.score.update = true;
    // A first-ever score has no best to beat worth announcing.
    if (values.score.best > 0) controller->environment->OnBest();
}

void Counter::OnCurrency(int32_t value) {
    values.currency = Math::AddSaturated(values.currency, value);
    currency->Sequence({Tweener_Scale::Scale(currency, 0.1, 1.1).SetEase(Engine::Ease::OUT_SINE),
                        Tweener_Scale::Scale(currency, 0.1, 1.0).SetEase(Engine::Ease::IN_SINE)});
    UpdateData();
}

void Counter::UpdateGame() {
    OnScore(1);
    if (values.time > 0) ++values.time;
    UpdateData();
}

void Counter::OnTimeStart() {
    OnTimeFinish();
    values.time = 1;
    controller->screens.game->OnTimeStart();
}

void Counter::OnTimeFinish() {
    if (values.time < 1) return;

    Kiv::Entities::Text* popup = texts.time;
    popup->Create(true);
    popup->StopTweens(false);
    Node_Color::SetFade(popup, 1.0);
    Node_Scale::SetScale(popup, 1.0);
    Node_Rotation::SetRotationZ(popup, Math::Random(-5.0f, 5.0f));

    const int32_t bonus = FlyingBonus(values.time);
    popup->SetData({bonus});
    popup->Sequence({Tweener_Scale::Scale(popup, 0.1, 1.5), Tweener_Scale::Scale(popup, 0.15, 0.8),
                     Tweener_Color::Fade(popup, 0.3, 0.0), Tweener_Misc::Finish(popup, [popup] { popup->Destroy(true); })});

    OnScore(bonus);
    values.time = 0;
    controller->screens.game->OnTimeFinish();
    if (Math::Probably(50)) controller->environment->UpdateColor(true);
}

void Counter::OnLose() {
    // The state is already LOSE: a flight still running shows its bonus but adds nothing.
    OnTimeFinish();
    texts.time->Destroy(true);
    Save();
}

void Counter::OnWin() {
    isGameWin = true;
    OnTimeFinish();
    texts.time->Destroy(true);
    reset = false;
    resetTime = 0;
    values.level = Math::Min(values.level + 1, kMostLevel);
    values.charactorRevivePostionZ = 0.0f;
    Save();
}

void Counter::addCharactorReviveDistance(float dis) { values.charactorRevivePostionZ = dis - 50.0f; }

int32_t Counter::NextBuildIndex() {
    if (isFirst) {
        isFirst = false;
        return 7;
    }
    // Nothing built yet: the first track gets the plain style.
    const int32_t style = Storage::GetInt(kBuildIndexKey) == 0 ? 1 : DrawBuildIndex(controller);
    values.buildIndex = style;
    Storage::SetInt(kBuildIndexKey, style);
    return style;
}

void Counter::UpdateData() {
    texts.currency->SetData({values.currency});
    controller->screens.game->UpdateData();
}

void Counter::UpdateMenu() {}

}  // namespace Kiv::Application
