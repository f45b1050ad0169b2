/*
 * Runs the in-game screen from its entrance to the end of a run. AnimateShow sets up the parts
 * that fit the game type, and OnShown and OnHidden swap the music. During the run the Counter's
 * values feed UpdateData and WriteTime, while Tick moves the progress bar from the ball's
 * position. OnLose and OnWin both go through EndRun, which disables the pause button until the
 * next AnimateShow enables it again.
 */
#include "Kiv/Application/Screens/Game.h"

#include <string>

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Audio/Music.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Progress.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Node_Size.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"
#include "Services/I18NManager.h"

namespace Kiv::Application::Screens {

namespace {

// The marker keeps this much of the bar's width clear at the two ends together.
constexpr float kMarkerMargin = 50.0f;

void ScaleIn(Node* node, double time) {
    Node_Scale::SetScale(node, 0.0);
    node->Sequence({Tweener_Scale::Scale(node, time, 1.0)});
}

void StopMusic(Engine::SoundSource* source) { Kiv::Audio::Music.Stop(source); }

}  // namespace

double Game::AnimateShow() {
    Controller& c = *controller;
    WithPart(c.environment->background, [](Node* background) {
        background->Sequence({Tweener_Color::Fade(background, 0.5, 0.0)});
    });
    WithPart(texts.score, [](Node* score) {
        score->Create(true);
        ScaleIn(score, 0.2);
    });
    // An earlier NORMAL game may have left the bar and the level label on the screen, so ENDLESS
    // takes them away instead of merely not creating them.
    if (c.counter->gameType == GameType::ENDLESS) {
        WithPart(progress, [](Node* bar) { bar->Destroy(true); });
        WithPart(texts.lv, [](Node* lv) { lv->Destroy(true); });
    } else {
        WithPart(progress, [](Node* bar) { bar->Create(true); });
        WithPart(texts.lv, [&c](Kiv::Entities::Text* lv) {
            lv->Create(true);
            ScaleIn(lv, 0.2);
            static const std::string kLevel = "LEVEL ^1";
            // SetText puts in the translated template and SetData then fills its "^1": level 7
            // reads "LEVEL 7" where the translation equals the key.
            lv->SetText(I18NManager::Instance().GetValue(kLevel));
            lv->SetData({c.counter->values.level});
        });
    }
    // Undoes the DisableInteractions of the last EndRun; ShowPauseButton alone would bring back a
    // button that does not react.
    WithPart(buttons.pause, [](Kiv::Entities::Button* pause) { pause->EnableInteractions(); });
    ShowPauseButton();
    return 0.0;
}

void Game::OnShown() {
    const Environment::Audio& audio = controller->environment->audio;
    Kiv::Audio::Music.Fade(audio.menu, 1.0, 1.0, 0.0, StopMusic, false);
    Kiv::Audio::Music.Fade(audio.game, 2.0, 0.0, 1.0, {}, true);
}

void Game::OnHidden() {
    WithPart(texts.time, [](Node* time) { time->Destroy(true); });
    Kiv::Audio::Music.Fade(controller->environment->audio.game, 1.0, 1.0, 0.0, StopMusic, false);
}

void Game::ShowPauseButton() {
    WithPart(buttons.pause, [](Node* pause) {
        pause->Create(true);
        ScaleIn(pause, 0.1);
    });
}

void Game::HidePauseButton() {
    WithPart(buttons.pause, [](Node* pause) {
        // Destroy waits in the Finish step, so the button stays visible for the 0.1 s it shrinks.
        pause->Sequence({Tweener_Scale::Scale(pause, 0.1, 0.0), Tweener_Misc::Finish(pause, [pause] { pause->Destroy(true); })});
    });
}

void Game::EndRun() {
    // Disabled before the shrinking starts, so a late click cannot pause a run that is already
    // over.
    WithPart(buttons.pause, [](Kiv::Entities::Button* pause) { pause->DisableInteractions(); });
    HidePauseButton();
}

void Game::OnLose() { EndRun(); }

void Game::OnWin() { EndRun(); }

void Game::OnTimeStart() {
    // Written before the fade-in, so the read-out does not appear with the last flight's number.
    WriteTime(controller->counter->values.time);
    WithPart(texts.time, [](Node* time) {
        time->Create(true);
        // A flight that starts within 0.4 s of a landing meets the fade-out of OnTimeFinish still
        // running; left alone, its Finish step would destroy the read-out just created.
        time->StopTweens(false);
        Node_Color::SetFade(time, 0.0);
        time->Sequence({Tweener_Color::Fade(time, 0.2, 1.0)});
    });
}

void Game::OnTimeFinish() {
    WithPart(texts.time, [](Node* time) {
        time->Sequence({Tweener_Color::Fade(time, 0.4, 0.0), Tweener_Misc::Finish(time, [time] { time->Destroy(true); })});
    });
}

void Game::OnPause() { controller->Pause(); }

void Game::UpdateData() {
    const Counter::Values& values = controller->counter->values;
    WithPart(texts.score, [&values](Kiv::Entities::Text* score) { score->SetData({values.score.current}); });
    // A time of 0 leaves the last text standing instead of writing a zero.
    if (values.time > 0) WriteTime(values.time);
}

void Game::WriteTime(int32_t frames) {
    if (texts.time == nullptr) return;
    static const std::string kFlyingTime = "FLYING TIME";
    // Built in a kept buffer: the read-out changes every frame of a flight.
    timeText.assign(I18NManager::Instance().GetValue(kFlyingTime));
    timeText.push_back(' ');
    timeText.append(std::to_string(frames));
    texts.time->SetText(timeText);
}

void Game::Tick() {
    if (progressForeground == nullptr) return;
    const Counter::Values& values = controller->counter->values;
    const float z = Node_Position::GetPositionZ(controller->character);
    // The counter's revive offset is added to the ball's z before dividing: z 30 with offset 20 on
    // a level of 200 gives 0.25.
    Node_Progress::SetProgress(progressForeground, (z + values.charactorRevivePostionZ) / values.levelDistance);
    WithPart(progressElement, [this](Node* marker) {
        const float fill = Node_Progress::GetProgress(progressForeground);
        // Maps the fill to an x around the bar's centre. With a width of 450 the marker has 400 to
        // travel: fill 0 gives -200, 0.5 gives 0 and 1 gives 200.
        Node_Position::SetPositionX(marker, (Node_Size::GetWidth(progressForeground) - kMarkerMargin) * (fill - 0.5f));
    });
}

}  // namespace Kiv::Application::Screens
