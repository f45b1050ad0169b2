#pragma once

#include <cstdint>

#include "Kiv/Application/GameType.h"
#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application {

/// The numbers of a run and of the player: score and best score, gems, level, the flying-time
/// bonus, the revive bookkeeping, the length of the level and the track style of the next track.
/// Loads the stored ones in Reset, writes them in Save.
class Counter : public Entity {
public:
    struct Score {
        /// Score of the current run.
        int32_t current = 0;
        int32_t best = 0;
        /// The best score was beaten during the current run.
        bool update = false;
    };
    struct Values {
        Score score;
        /// Flying frames: 0 when not flying, else GAME frames since the last trampoline, from 1.
        int32_t time = 0;
        int32_t games = 0;
        /// Gems owned; may go negative when a caller spends more than there is.
        int32_t currency = 0;
        /// The current NORMAL level, at least 1.
        int32_t level = 1;
        /// Length of level covered before the last revive, minus 50; 0 when not revived.
        float charactorRevivePostionZ = 0.0f;
        /// z at which the level ends.
        float levelDistance = 0.0f;
        /// The last track style drawn (1 to 7).
        int32_t buildIndex = 0;
        /// Running time in seconds before which the new-ball offer does not show again.
        float newBallNotifyTime = 0.0f;
        /// An interstitial may follow a won level.
        bool needShowIntAd = false;
    };
    struct Texts {
        /// Shows the gem count ("^1").
        Kiv::Entities::Text* currency = nullptr;
        /// The flying-bonus pop-up ("^1").
        Kiv::Entities::Text* time = nullptr;
    };

    /// The type of the next and current run; not stored, NORMAL at every launch.
    GameType gameType = GameType::NORMAL;
    Values values;
    /// The current run was continued by a revive.
    bool reset = false;
    /// Revives in the current run.
    int32_t resetTime = 0;
    /// The last run ended on the finish plate.
    bool isGameWin = false;
    /// Very first launch: the first track gets style 7.
    bool isFirst = false;
    /// The gem icon that pulses when gems change.
    Node* currency = nullptr;
    Texts texts;

    /// Loads the stored numbers; no new-ball offer in the first 120 s.
    void OnStart() override;

    /// Saves, then starts afresh.
    virtual void OnMenu();
    /// A fresh run from MENU or FINISH; a revive from REVIVE.
    virtual void OnGame();
    virtual void OnFinish();
    virtual void OnRevive();
    /// Adds to the score, only in GAME; raises OnBest the first time in a run the best is passed.
    virtual void OnScore(int32_t value);
    /// Adds (or, negative, spends) gems and pulses the gem icon; nothing is stored until Save.
    virtual void OnCurrency(int32_t value);
    /// A trampoline: settles a flight still running, then counts a new one from 1.
    virtual void OnTimeStart();
    /// The flight ended: pays the flying bonus and shows it.
    virtual void OnTimeFinish();
    virtual void OnLose();
    /// Track style of the next track (1 to 7); stores it unless it is the first launch's.
    virtual int32_t NextBuildIndex();
    /// Advances the level.
    virtual void OnWin();
    virtual void OnBest();
    /// Starts the run's numbers afresh and loads the stored ones.
    virtual void Reset();
    /// Remembers the ball's z at a revive (minus 50), replacing the previous one.
    virtual void addCharactorReviveDistance(float dis);
    /// Writes best score, gems and level, and commits the store.
    virtual void Save();
    virtual void UpdateMenu();
    /// One point per GAME frame; counts the flight.
    virtual void UpdateGame();
    /// Refreshes the gem text and the in-game screen.
    virtual void UpdateData();
};

}  // namespace Kiv::Application
