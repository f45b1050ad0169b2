#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Tween/Sequence.h"
#include "Kiv/Application/Misc/MissionKey.h"

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Misc {

/// One numbered mission: its generation, its progress and its record in the preferences
/// ("missions.N..."). The enumerations are stored as their numbers, so the values are fixed.
class Mission {
public:
    enum class Type : int32_t { NONE = 0, GAMES = 1, CURRENCY = 2, SCORE = 3, JUMP = 4, BOOST = 5 };
    enum class Behaviour : int32_t { NONE = 0, GAMES = 1, PROGRESSIVE = 2, ONCE = 3 };
    enum class State : int32_t { NONE = 0, NORMAL = 1, COMPLETE = 2 };
    /// The enumerations' names ("SCORE", "PROGRESSIVE", "COMPLETE"), and back; nothing for an
    /// unknown name.
    static std::string_view TypeName(Type type);
    static std::optional<Type> TypeFromName(std::string_view name);
    static std::string_view BehaviourName(Behaviour behaviour);
    static std::optional<Behaviour> BehaviourFromName(std::string_view name);
    static std::string_view StateName(State state);
    static std::optional<State> StateFromName(std::string_view name);

    struct Values {
        /// Progress committed by earlier games and earlier parts of this one.
        int32_t start = 0;
        /// The goal: complete once start + current reaches it.
        int32_t complete = 0;
        /// Progress since the last commit; never stored.
        int32_t current = 0;
        /// Behaviour GAMES: games allowed for the goal; 0 otherwise.
        int32_t games = 0;
        /// Finished games inside the current GAMES window.
        int32_t plays = 0;
        /// Finished games for this mission in total; never cleared.
        int32_t attempts = 0;
        /// Gems paid on completion.
        int32_t currency = 0;
    };

    Behaviour behaviour = Behaviour::NONE;
    Values values;
    State state = State::NONE;
    Type type = Type::NONE;
    /// The mission's number, from 1.
    int32_t index = 0;
    /// A GAMES window ran out: the progress is cleared 0.1 s after FINISH. Not stored.
    bool reset = false;
    /// Not owned; its tweens carry the delayed commits.
    Controller* controller = nullptr;

    /// Loads mission `index`, generating and saving it the first time the number is reached.
    Mission(Controller* controller, int32_t index);
    virtual ~Mission() = default;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    virtual void OnNormal() {}
    /// Tells the director (it shows the mission notification), then commits.
    virtual void OnComplete();
    virtual void OnMenu() {}
    /// A run starts: commits the previous run's progress; a GAMES mission counts one game.
    virtual void OnGame();
    /// End-of-run bookkeeping; only after a run (FINISH entered from LOSE, GAME, REVIVE or
    /// PROMOTION). Commits 0.1 s later on the controller's tweens.
    virtual void OnFinish();
    virtual void OnCurrency(int32_t value);
    virtual void OnScore(int32_t value);
    virtual void OnJump(int32_t value);
    virtual void OnBoost(int32_t value);
    virtual int32_t GetIndex() const { return index; }
    /// The goal text in the player's language; empty for a type or behaviour without one.
    virtual std::string GetDescription() const;
    /// Stores a new state and runs OnComplete / OnNormal; the same state again does nothing.
    virtual void ChangeState(State next);
    /// Commits: start += current, current = 0, then Save.
    virtual void Fix();
    /// Clears the progress of the current window (not attempts), then Save.
    virtual void Reset();
    virtual void Load();
    /// Writes the record and flushes the preferences.
    virtual void Save();
    /// Generates the mission unless its record exists; true when it did.
    virtual bool Create();
    /// Adds progress while NORMAL; completes the mission when the goal is reached.
    virtual void Update(int32_t value);

    /// Runs a commit that OnFinish scheduled and that has not run yet, at once. Call it before
    /// destroying the mission: the delayed step would otherwise reach a deleted object.
    void FinishPendingCommit();

private:
    MissionKey Key(std::string_view field) const { return MissionKey(index, field); }
    void ScheduleCommit(void (Mission::*commit)());
    void RunPendingCommit();
    void Settle();

    void (Mission::*pendingCommit)() = nullptr;
    Engine::Sequence commitSequence;
};

}  // namespace Kiv::Application::Misc
