/*
 * Draws a mission's goal once, counts play towards it and keeps the result in the preferences.
 * Progress has two parts: values.current for the run being played and values.start for what
 * earlier runs added; their sum is compared with values.complete. Game events reach Update, which
 * may complete the mission. OnFinish ends a run and schedules a delayed commit, where Fix keeps
 * the progress and Reset drops it when a limited number of games has run out. Only one commit
 * waits at a time.
 */
#include "Kiv/Application/Misc/Mission.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "Engine/Core/Fatal.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/EnumNames.h"
#include "Kiv/Math.h"
#include "Kiv/Storage.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Services/I18NManager.h"

namespace Kiv::Application::Misc {

namespace {

// In these three tables a name's position is its enumeration number, so a new value needs its name
// at the matching place.
constexpr EnumNames<Mission::Type, 6> kTypeNames{{"NONE", "GAMES", "CURRENCY", "SCORE", "JUMP", "BOOST"}};
constexpr EnumNames<Mission::Behaviour, 4> kBehaviourNames{{"NONE", "GAMES", "PROGRESSIVE", "ONCE"}};
constexpr EnumNames<Mission::State, 3> kStateNames{{"NONE", "NORMAL", "COMPLETE"}};

// Missions before this number draw their goals from the easy rows.
constexpr int32_t kFirstLateMission = 7;
// End-of-run commits wait this long after FINISH, so the game-over panel can still show the run.
constexpr double kCommitDelay = 0.1;
// The largest goal, progress or reward a stored mission is read with.
constexpr int32_t kMostCount = 1000000000;

/// A goal drawn as factor × Random(min, max).
struct GoalRange {
    int32_t min;
    int32_t max;
    int32_t factor;
};

/// The goal rows of the types with a counted quantity (CURRENCY to BOOST).
struct GoalRows {
    GoalRange early;
    GoalRange progressive;
    /// Per allowed game, for the GAMES behaviour.
    GoalRange limited;
};

// RowOf finds a row by its distance from CURRENCY, so the order here and in kTexts must follow the
// enumeration. An early CURRENCY mission that draws 2 asks for 10 * 2 = 20 gems.
constexpr std::array<GoalRows, 4> kGoals = {{
    {{1, 2, 10}, {1, 10, 10}, {1, 2, 5}},           // CURRENCY
    {{1, 2, 1000}, {2, 40, 1000}, {2, 4, 1000}},    // SCORE
    {{10, 20, 1}, {20, 200, 1}, {20, 50, 1}},       // JUMP
    {{5, 20, 1}, {10, 100, 1}, {5, 10, 1}},         // BOOST
}};

int32_t Draw(const GoalRange& range) { return range.factor * Math::Random(range.min, range.max); }

struct Texts {
    std::string_view progressive;
    std::string_view in;
    std::string_view left;
};

constexpr std::array<Texts, 4> kTexts = {{
    {"COLLECT {0} GEMS", "COLLECT {0} GEMS IN {1} GAME{2}", "COLLECT {0} GEMS ({1} GAME{2} LEFT)"},
    {"GET {0} POINTS", "GET {0} POINTS IN {1} GAME{2}", "GET {0} POINTS ({1} GAME{2} LEFT)"},
    {"JUMP {0} TIMES", "JUMP {0} TIMES IN {1} GAME{2}", "JUMP {0} TIMES ({1} GAME{2} LEFT)"},
    {"TAKE BOOST {0} TIMES", "TAKE BOOST {0} TIMES IN {1} GAME{2}", "TAKE BOOST {0} TIMES ({1} GAME{2} LEFT)"},
}};

/// The rows of a counted type, or null for NONE, GAMES and numbers outside the enumeration.
template <typename Row, size_t N>
const Row* RowOf(const std::array<Row, N>& rows, Mission::Type type) {
    // CURRENCY gives 0 and SCORE 1; NONE and GAMES come out negative and so get null.
    const auto position = static_cast<int32_t>(type) - static_cast<int32_t>(Mission::Type::CURRENCY);
    return position >= 0 && position < static_cast<int32_t>(N) ? &rows[static_cast<size_t>(position)] : nullptr;
}

/// The localised template with each "{n}" replaced by arguments[n]; other braces stay as written.
std::string Format(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string localised = I18NManager::Instance().GetValue(std::string(text));
    std::string result;
    result.reserve(localised.size() + 8);
    for (size_t i = 0; i < localised.size(); ++i) {
        if (localised[i] == '{' && i + 2 < localised.size() && localised[i + 2] == '}') {
            // A character below '0' gives a negative number that turns huge as size_t, so the one
            // comparison below rejects it as well as slots past the last argument.
            const auto slot = static_cast<size_t>(localised[i + 1] - '0');
            if (slot < arguments.size()) {
                result += arguments.begin()[slot];
                // Two here and one from the loop step over the three characters of the
                // placeholder.
                i += 2;
                continue;
            }
        }
        result += localised[i];
    }
    return result;
}

}  // namespace

Mission::Mission(Controller* controller, int32_t index) : index(index), controller(controller) { Load(); }

void Mission::OnComplete() {
    KIV_ASSERT(controller != nullptr && controller->environment != nullptr,
               "Mission %d: completed without controller->environment; wire the Environment in the scene", index);
    // The environment hears of the completion before Fix stores it; ChangeState has already set
    // the state, so COMPLETE is saved along with the progress.
    controller->environment->OnMissionComplete();
    Fix();
}

void Mission::OnGame() {
    // Folds in whatever the last run left uncommitted, so the new run counts from zero without
    // losing it. A GAMES mission counts starts: with a goal of 2 and start at 1, this call's
    // Update(1) completes it.
    values.start = Math::AddSaturated(values.start, values.current);
    values.current = 0;
    if (type == Type::GAMES) Update(1);
}

void Mission::OnFinish() {
    KIV_ASSERT(controller != nullptr, "Mission %d: OnFinish without a controller", index);
    const Application::State previous = controller->p;
    const bool afterRun = previous == Application::State::LOSE || previous == Application::State::GAME ||
                          previous == Application::State::REVIVE || previous == Application::State::PROMOTION;
    // A finish reached from any other state is not the end of a run and must not use up one of the
    // mission's games.
    if (!afterRun) return;

    if (state == State::COMPLETE) {
        ScheduleCommit(&Mission::Fix);
    } else if (state == State::NORMAL) {
        values.plays = Math::AddSaturated(values.plays, 1);
        values.attempts = Math::AddSaturated(values.attempts, 1);
        // Settle decides between Reset and Fix when it runs, so the window check below counts.
        ScheduleCommit(&Mission::Settle);
        // With games at 3, the third finish makes plays 3 and sets reset. Fix saves the progress
        // at once, and the commit scheduled above later finds reset set and clears the progress
        // and plays for a new round.
        if (behaviour == Behaviour::GAMES && values.plays >= values.games) {
            reset = true;
            Fix();
        }
        Save();
    }
}

// Each event handler passes its amount on only when the mission counts that quantity, so callers
// can notify every mission.
void Mission::OnCurrency(int32_t value) {
    if (type == Type::CURRENCY) Update(value);
}

void Mission::OnScore(int32_t value) {
    if (type == Type::SCORE) Update(value);
}

void Mission::OnJump(int32_t value) {
    if (type == Type::JUMP) Update(value);
}

void Mission::OnBoost(int32_t value) {
    if (type == Type::BOOST) Update(value);
}

std::string Mission::GetDescription() const {
    const std::string complete = std::to_string(values.complete);
    if (type == Type::GAMES) return Format("PLAY {0} GAMES", {complete});

    const Texts* texts = RowOf(kTexts, type);
    if (texts == nullptr) return {};
    if (behaviour == Behaviour::PROGRESSIVE) return Format(texts->progressive, {complete});
    if (behaviour != Behaviour::GAMES) return {};

    // The full wording also serves while a reset is pending, when games minus plays would leave
    // nothing. With 4 games and 1 played, the text says 3 games left; the last argument adds the
    // plural S unless the number is 1.
    const bool whole = reset || state == State::COMPLETE || values.plays == 0;
    const int32_t games = whole ? values.games : values.games - values.plays;
    return Format(whole ? texts->in : texts->left, {complete, std::to_string(games), games == 1 ? "" : "S"});
}

void Mission::ChangeState(State next) {
    // Without this check a repeated COMPLETE would notify the environment twice.
    if (next == state) return;
    state = next;
    if (next == State::COMPLETE)
        OnComplete();
    else if (next == State::NORMAL)
        OnNormal();
}

// Calling this twice in a row is harmless, because the second call adds a current of 0.
void Mission::Fix() {
    values.start = Math::AddSaturated(values.start, values.current);
    values.current = 0;
    Save();
}

// The goal, the reward and attempts stay; only the progress and the games used start over.
void Mission::Reset() {
    reset = false;
    values.start = 0;
    values.current = 0;
    values.plays = 0;
    Save();
}

void Mission::Load() {
    // A new mission is written at once, so its draw is final and the next mission can read its
    // type.
    if (Create()) {
        Save();
        return;
    }
    reset = false;
    // A damaged or edited store may hold anything: enumerations outside their values read as
    // NONE, counts are held within what play could reach so sums on them never overflow.
    const auto stored = [this](const char* field, int32_t most) {
        return Math::Range(Storage::GetInt(Key(field), 0), 0, most);
    };
    behaviour = static_cast<Behaviour>(stored(".behaviour", static_cast<int32_t>(Behaviour::ONCE)));
    state = static_cast<State>(stored(".state", static_cast<int32_t>(State::COMPLETE)));
    type = static_cast<Type>(stored(".type", static_cast<int32_t>(Type::BOOST)));
    values.complete = stored(".values.complete", kMostCount);
    values.start = stored(".values.start", kMostCount);
    values.games = stored(".values.games", kMostCount);
    values.plays = stored(".values.plays", kMostCount);
    values.attempts = stored(".values.attempts", kMostCount);
    values.currency = stored(".values.currency", kMostCount);
}

void Mission::Save() {
    // This entry marks the mission as existing, and Create draws nothing while it is set.
    // values.current is not among the keys, so a run's progress is stored only after it is folded
    // into values.start.
    Storage::SetInt(Key(""), 1);
    Storage::SetInt(Key(".behaviour"), static_cast<int32_t>(behaviour));
    Storage::SetInt(Key(".state"), static_cast<int32_t>(state));
    Storage::SetInt(Key(".type"), static_cast<int32_t>(type));
    Storage::SetInt(Key(".values.complete"), values.complete);
    Storage::SetInt(Key(".values.start"), values.start);
    Storage::SetInt(Key(".values.games"), values.games);
    Storage::SetInt(Key(".values.plays"), values.plays);
    Storage::SetInt(Key(".values.attempts"), values.attempts);
    Storage::SetInt(Key(".values.currency"), values.currency);
    Storage::Save();
}

bool Mission::Create() {
    if (Storage::GetInt(Key(""), 0) != 0) return false;

    // Numbers below 1 and missions not yet stored give 0, which no draw can equal, so they exclude
    // nothing.
    auto storedType = [](int32_t number) {
        return number < 1 ? 0 : Storage::GetInt(MissionKey(number, ".type"), 0);
    };
    int32_t drawn = Math::Random(1, 5);
    // The type must differ from those of the two missions before it, so missions have to be
    // created in ascending order. At most two of the five types are excluded, which lets the loop
    // below end.
    const int32_t beforeLast = storedType(index - 2);
    const int32_t last = storedType(index - 1);
    while (drawn == beforeLast || drawn == last) drawn = Math::Random(1, 5);
    const auto newType = static_cast<Type>(drawn);

    const int32_t currency = 10 * Math::Random(2, 5);

    Behaviour newBehaviour = Behaviour::PROGRESSIVE;
    int32_t complete = 0;
    int32_t games = 0;
    const bool early = index < kFirstLateMission;
    if (newType == Type::GAMES) {
        complete = early ? 2 : Math::Random(2, 6);
    } else {
        // Never null here: the draw is 1 to 5 and GAMES is handled above, which leaves only the
        // four types with rows.
        const GoalRows& rows = *RowOf(kGoals, newType);
        if (early) {
            complete = Draw(rows.early);
        } else if (Math::Probably(50)) {
            complete = Draw(rows.progressive);
        } else {
            newBehaviour = Behaviour::GAMES;
            // The goal grows with the games allowed: 3 games and a SCORE draw of 2 give 3 * 2000 =
            // 6000 points.
            games = Math::Random(1, 5);
            complete = games * Draw(rows.limited);
        }
    }

    behaviour = newBehaviour;
    state = State::NORMAL;
    type = newType;
    values.complete = complete;
    values.currency = currency;
    values.games = games;
    return true;
}

void Mission::Update(int32_t value) {
    if (state != State::NORMAL) return;
    values.current = Math::AddSaturated(values.current, value);
    // The sum is taken in 64 bits because both parts can be near the 32-bit limit. With a goal of
    // 20 and start at 14, the mission completes when current reaches 6.
    if (static_cast<int64_t>(values.start) + values.current >= values.complete) ChangeState(State::COMPLETE);
}

void Mission::Settle() {
    if (reset)
        Reset();
    else
        Fix();
}

// The delayed callback holds this mission's address, so the mission must stay in place until the
// commit has run or been stopped.
void Mission::ScheduleCommit(void (Mission::*commit)()) {
    // One delayed commit at a time: an earlier one still waiting runs now, as it would have.
    FinishPendingCommit();
    pendingCommit = commit;
    controller->Sequence({commitSequence = Tweener_Delay::Delay(controller, kCommitDelay),
                          Tweener_Misc::Finish(controller, [this] { RunPendingCommit(); })});
}

void Mission::RunPendingCommit() {
    // Cleared before the call, so a commit runs at most once.
    if (auto commit = std::exchange(pendingCommit, nullptr)) (this->*commit)();
}

void Mission::FinishPendingCommit() {
    if (pendingCommit == nullptr) return;
    if (!commitSequence.IsActive()) {
        // Stopped together with the controller's tweens: that commit was called off.
        pendingCommit = nullptr;
        return;
    }
    // A timer left running would fire later and carry out the next scheduled commit too early.
    commitSequence.Kill();
    RunPendingCommit();
}

// The names serve only these lookups; Save writes numbers, so renaming an entry leaves stored
// missions readable.
std::string_view Mission::TypeName(Type type) { return kTypeNames.Name(type); }
std::optional<Mission::Type> Mission::TypeFromName(std::string_view name) { return kTypeNames.FromName(name); }
std::string_view Mission::BehaviourName(Behaviour behaviour) { return kBehaviourNames.Name(behaviour); }
std::optional<Mission::Behaviour> Mission::BehaviourFromName(std::string_view name) { return kBehaviourNames.FromName(name); }
std::string_view Mission::StateName(State state) { return kStateNames.Name(state); }
std::optional<Mission::State> Mission::StateFromName(std::string_view name) { return kStateNames.FromName(name); }

}  // namespace Kiv::Application::Misc
