/*
 * Plays the game from a text script: each input line is split into words, matched by its first
 * word against a table of handlers, and answered with one line of JSON. Handlers act on the live
 * Game through its controller, clock, adverts, button directory or injected events. Frames run
 * only inside `frames`, `until` and `screenshot`, so a script decides when the effects of its
 * other commands play out. `lang` replaces the Game itself, so nothing may keep a pointer into it
 * from one command to the next. Both `quit` and the end of input save the store.
 */
#include "App/Driver.h"

#include <csignal>
#include <exception>
#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "App/AutoplayBot.h"
#include "App/ButtonReach.h"
#include "App/DriverInput.h"
#include "App/Game.h"
#include "App/StateReport.h"
#include "App/WorldReport.h"
#include "Engine/Ads/AdNames.h"
#include "Engine/Input/KeyNames.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Entities/Button.h"

namespace App {

namespace {

using Json = nlohmann::json;
using Words = std::vector<std::string>;

// A fixed step makes 60 frames one second of game time, however long they take to run.
constexpr double kFrame = 1.0 / 60.0;
// Ten minutes of game time, 36000 / 60 = 600 seconds, when `until` is given no limit.
constexpr int64_t kDefaultUntilFrames = 36000;
// 9999-12-31T23:59:59, the last second `clock set` can name.
constexpr int64_t kLastClockSecond = 253402300799;
// The driver's pointer lives on a 1080 pixel wide screen, as the design canvas.
constexpr float kDriverWidth = 1080.0f;
constexpr float kDriverHeight = 1920.0f;

// A command's result: the answer's fields, or the reason it failed.
struct Answer {
    // True by default, so a handler's `return {}` reports plain success.
    bool ok = true;
    // Starts as an object, not null, because Finish copies its members into the reply.
    Json fields = Json::object();
    std::string error;

    static Answer Fail(std::string reason) { return Answer{false, Json::object(), std::move(reason)}; }
};

// Writes `value` only when the whole text is a number, so a default put there beforehand survives
// a failed parse.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const auto number = DriverInput::Number<T>(text);
    if (number) value = *number;
    return number.has_value();
}

const std::string kFramesLimit =
    " (at most " + std::to_string(DriverInput::kMaxFrames) + " frames, an hour of game time, in one command)";

}  // namespace

// One running game with its options and optional bot. The handlers use `game` without a null
// check: Run tests it before each command, and a new handler may rely on that.
struct Driver::Session {
    explicit Session(const Options& startOptions) : options(startOptions) { Start(); }

    // A headless session draws nothing; without --headless it opens a real window and renderer
    // (SDL's offscreen video driver needs no display), so `screenshot` can write frames.
    void Start() {
        // The bot works on the game, so it goes first. The old game must be gone before the next
        // is built, because its destructor resets the global services and would wipe those the new
        // one had installed.
        bot.reset();
        game.reset();
        std::unique_ptr<Platform> platform = Platform::Open(options);
        // Leaves `game` null when no platform opens; Run takes that as the end of the session.
        if (platform == nullptr) return;
        game = std::make_unique<Game>(options, std::move(*platform));
        if (options.autoplay) bot = std::make_unique<AutoplayBot>(*game);
    }

    Json Execute(const Words& words) {
        if (words.empty()) return Finish(Answer::Fail("empty command"));
        const auto it = commands.find(words[0]);
        // The table is searched with find, as it is const and an unknown word must not add an
        // entry.
        if (it == commands.end()) return Finish(Answer::Fail("unknown command '" + words[0] + "'"));
        try {
            return Finish(it->second(*this, words));
        } catch (const std::exception& error) {
            // Whatever a command runs into is answered; the session and its progress go on.
            return Finish(Answer::Fail(words[0] + " failed: " + error.what()));
        }
    }

    // Handler fields are copied last and at the top level, so one named `ok` or `frame` would
    // replace the value set here. An answer may fail with no `error`, as `until` does when it runs
    // out of frames. Frame 0 is reported when a restart left no game.
    Json Finish(Answer answer) {
        Json reply = {{"ok", answer.ok}, {"frame", game != nullptr ? game->FrameCount() : 0}};
        if (!answer.ok && !answer.error.empty()) reply["error"] = answer.error;
        for (auto& [key, value] : answer.fields.items()) reply[key] = value;
        return reply;
    }

    // The bot steers before the frame runs, so its input counts in that same frame.
    void Step() {
        game->WaitForNextFrame();
        if (bot) bot->Steer();
        game->Frame(kFrame);
    }

    void Frames(int64_t count) {
        for (int64_t i = 0; i < count; ++i) Step();
    }

    Answer RunFrames(const Words& w) {
        const auto count = w.size() == 2 ? DriverInput::FrameCount(w[1]) : std::nullopt;
        if (!count) return Answer::Fail("usage: frames N" + kFramesLimit);
        Frames(*count);
        return {};
    }

    // Steps until the controller is in the named state or the limit is used up. The state is
    // tested before each step: if it already matches, no frame runs, and `until STATE 0` is a pure
    // check.
    Answer Until(const Words& w) {
        if (w.size() < 2 || w.size() > 3) return Answer::Fail("usage: until STATE [N]");
        const auto target = Kiv::Application::StateFromName(w[1]);
        if (!target) return Answer::Fail("unknown state '" + w[1] + "'");
        const auto limit = w.size() == 3 ? DriverInput::FrameCount(w[2]) : std::optional<int64_t>(kDefaultUntilFrames);
        if (!limit) return Answer::Fail("usage: until STATE [N]" + kFramesLimit);
        Kiv::Application::Controller& c = game->GetController();
        for (int64_t i = 0; i < *limit && c.state != *target; ++i) Step();
        Answer answer;
        // Judged again after the loop, so reaching the state on the very last allowed frame still
        // counts as success.
        answer.ok = c.state == *target;
        answer.fields["state"] = Kiv::Application::StateName(c.state);
        return answer;
    }

    // Presses a button by name, but only where a player's finger could reach it. The answer tells
    // hidden, covered and disabled buttons apart.
    Answer Tap(const Words& w) {
        if (w.size() != 2) return Answer::Fail("usage: tap NAME");
        Kiv::Entities::Button* button = game->Buttons().Find(w[1]);
        if (button == nullptr) return Answer::Fail("unknown button '" + w[1] + "'");
        const bool shown = button->gameObject->ActiveInHierarchy();
        // Reach is tested only for a shown button, so a hidden one is reported as not shown, never
        // as covered.
        const bool covered = shown && !IsReachable(game->Router(), *button);
        // Read before the tap, since the tap may close the screen or disable the button and the
        // answer must describe what was pressed.
        const bool interactable = !covered && Scene::ButtonDirectory::IsLive(*button);
        // A shown, uncovered button is tapped even when it is not interactable; the answer is then
        // still `ok` false.
        if (shown && !covered) Scene::ButtonDirectory::Tap(*button);
        Answer answer;
        answer.ok = interactable;
        answer.fields = {{"shown", shown}, {"interactable", interactable}};
        if (!shown) answer.error = "button '" + w[1] + "' is not shown";
        else if (covered) answer.error = "button '" + w[1] + "' is covered by a screen or popup";
        else if (!interactable) answer.error = "button '" + w[1] + "' is not interactable";
        return answer;
    }

    // Lists the shown buttons only. One that lies under a popup is listed with `interactable`
    // false rather than left out.
    Answer Buttons(const Words& w) {
        if (w.size() != 1) return Answer::Fail("usage: buttons");
        Json list = Json::array();
        for (const auto& [name, button] : game->Buttons().All())
            if (button->gameObject->ActiveInHierarchy())
                list.push_back({{"name", name},
                                {"interactable", button->IsInteractable() && IsReachable(game->Router(), *button)}});
        Answer answer;
        answer.fields["buttons"] = list;
        return answer;
    }

    Answer Pointer(const Words& w) {
        // An optional Y (pixels from the top of a 1920 px tall screen) reaches lists and buttons.
        const bool positioned = (w.size() == 3 || w.size() == 4) && (w[1] == "down" || w[1] == "move");
        if (!(positioned || (w.size() == 2 && w[1] == "up")))
            return Answer::Fail("usage: pointer down X [Y] | move X [Y] | up");
        Engine::Device& device = game->GetDevice();
        Engine::InputEvent event;
        event.touch = true;
        // `up` names no position, so it is sent at the device's current pointer position.
        event.pixels = device.pointerPosition;
        if (positioned) {
            float x = 0.0f;
            if (!ParseNumber(w[2], x)) return Answer::Fail("pointer: X must be a number, not '" + w[2] + "'");
            // Without a Y the pointer is at mid-height, 960 of 1920.
            float y = kDriverHeight * 0.5f;
            if (w.size() == 4 && !ParseNumber(w[3], y)) return Answer::Fail("pointer: Y must be a number, not '" + w[3] + "'");
            // Scales from the driver's 1080 by 1920 screen to real pixels, each axis on its own:
            // on a 720 pixel wide screen X 540 becomes 540 / 1080 * 720 = 360. Values outside the
            // screen are not clamped.
            event.pixels = {x / kDriverWidth * device.screenSize.x, y / kDriverHeight * device.screenSize.y};
        }
        event.type = w[1] == "down"   ? Engine::InputEvent::Type::POINTER_DOWN
                     : w[1] == "move" ? Engine::InputEvent::Type::POINTER_MOVE
                                      : Engine::InputEvent::Type::POINTER_UP;
        game->Inject(event);
        return {};
    }

    // A key through the input layer, as the window delivers it: pressed and released, or held
    // down and later released, so arrows can steer over frames.
    Answer Key(const Words& w) {
        // With no third word both events below are sent, down then up, with no frame between them.
        // With `down` or `up` only that one is sent, and the script must send the other itself.
        const bool phased = w.size() == 3 && (w[2] == "down" || w[2] == "up");
        if (!(w.size() == 2 || phased)) return Answer::Fail("usage: key NAME [down|up]");
        const auto key = Engine::KeyFromName(w[1]);
        if (!key)
            return Answer::Fail("unknown key '" + w[1] + "' (escape, left, right, up, down, space, enter, tab, f11, pause)");
        Engine::InputEvent event;
        event.key = *key;
        if (!phased || w[2] == "down") {
            event.type = Engine::InputEvent::Type::KEY_DOWN;
            game->Inject(event);
        }
        if (!phased || w[2] == "up") {
            event.type = Engine::InputEvent::Type::KEY_UP;
            game->Inject(event);
        }
        Answer answer;
        // Read after the events were handled but before any further frame, so a change that needs
        // a frame does not show yet.
        answer.fields["state"] = Kiv::Application::StateName(game->GetController().state);
        return answer;
    }

    // Asks the controller for the state directly, without going through a button or a key, and
    // runs no frame itself.
    Answer Change(const Words& w) {
        if (w.size() != 2) return Answer::Fail("usage: change STATE");
        const auto target = Kiv::Application::StateFromName(w[1]);
        if (!target) return Answer::Fail("unknown state '" + w[1] + "'");
        game->GetController().ChangeState(*target, 0);
        return {};
    }

    Answer State(const Words& w) {
        if (w.size() != 1) return Answer::Fail("usage: state");
        // The report becomes the answer's fields, so its members stand at the top level of the
        // reply, not under a `state` key.
        return Answer{true, StateReport(*game), {}};
    }

    Answer Prefs(const Words& w) {
        if (w.size() != 1) return Answer::Fail("usage: prefs");
        Answer answer;
        answer.fields["prefs"] = PrefsReport(*game);
        return answer;
    }

    // Moves the wall clock, not the frames: `set` takes a date and time, `advance` a number of
    // seconds that may be a fraction or negative. An `advance` whose number does not parse falls
    // through to the usage answer.
    Answer Clock(const Words& w) {
        if (w.size() == 3 && w[1] == "set") {
            const auto seconds = ParseClock(w[2]);
            if (!seconds) return Answer::Fail("clock set needs a time like 2026-12-23T09:30:00");
            game->GetClock().SetWallSeconds(*seconds);
            return {};
        }
        double seconds = 0;
        if (w.size() == 3 && w[1] == "advance" && ParseNumber(w[2], seconds)) {
            // The wall clock stays within the years a date can be written in, so its seconds
            // always fit the integers the game keeps them in.
            const double target = static_cast<double>(game->GetClock().WallSeconds()) + seconds;
            // Tested before the clock is touched, so a refused advance changes nothing. From 100
            // seconds, `advance -100` gives 0 and is allowed, while `advance -101` is refused.
            if (target < 0.0 || target > static_cast<double>(kLastClockSecond))
                return Answer::Fail("clock advance: the clock must stay between 1970 and 9999");
            game->GetClock().AdvanceWall(seconds);
            return {};
        }
        return Answer::Fail("usage: clock set T | clock advance S");
    }

    Answer Ads(const Words& w) {
        if (w.size() != 3) return Answer::Fail("usage: ads rewarded|interstitial ready|none, ads viewer watch|close");
        Engine::AdNetwork& ads = game->GetAds();
        if (w[1] == "viewer") {
            Engine::AdViewer viewer;
            if (!Engine::ParseAdViewer(w[2], viewer)) return Answer::Fail("ads viewer: watch or close");
            ads.SetViewer(viewer);
            return {};
        }
        // Both words must parse before SetFill is called, so a bad second word leaves the network
        // unchanged. Banner is a known format but is refused here.
        Engine::AdFormat format;
        Engine::AdFill fill;
        if (!Engine::ParseAdFormat(w[1], format) || format == Engine::AdFormat::BANNER)
            return Answer::Fail("ads: rewarded, interstitial or viewer, not '" + w[1] + "'");
        if (!Engine::ParseAdFill(w[2], fill)) return Answer::Fail("ads " + w[1] + ": ready or none");
        ads.SetFill(format, fill);
        return {};
    }

    Answer App(const Words& w) {
        if (w.size() != 2 || (w[1] != "pause" && w[1] != "resume")) return Answer::Fail("usage: app pause|resume");
        Engine::InputEvent event;
        event.type = w[1] == "pause" ? Engine::InputEvent::Type::APP_PAUSE : Engine::InputEvent::Type::APP_RESUME;
        game->Inject(event);
        return {};
    }

    Answer Lang(const Words& w) {
        if (w.size() != 2) return Answer::Fail("usage: lang CODE");
        // A new start in that language, on the same store and wall clock.
        game->Shutdown();
        options.lang = w[1];
        // Taken while the old game still exists, as Start destroys it. The new game then goes on
        // from the same wall time.
        options.clock = game->GetClock().WallSeconds();
        // Everything else follows the options again: the frame count restarts, and a bot runs only
        // if the session was started with autoplay, whatever the `autoplay` command had set.
        Start();
        return {};
    }

    Answer World(const Words& w) {
        if (w.size() != 1) return Answer::Fail("usage: world");
        Answer answer;
        answer.fields["elements"] = WorldReport(*game->GetController().elements);
        return answer;
    }

    Answer Autoplay(const Words& w) {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return Answer::Fail("usage: autoplay on|off");
        // A second `on` keeps the bot that is already playing.
        if (w[1] == "on" && !bot) bot = std::make_unique<AutoplayBot>(*game);
        if (w[1] == "off" && bot) {
            // Release comes before the bot is destroyed, while it can still act on the game.
            bot->Release();
            bot.reset();
        }
        return {};
    }

    Answer Screenshot(const Words& w) {
        if (w.size() != 2) return Answer::Fail("usage: screenshot PATH");
        if (options.headless)
            return Answer::Fail("screenshot needs a window: run the driver without --headless "
                                "(SDL_VIDEODRIVER=offscreen draws without a display)");
        game->RequestScreenshot(w[1]);
        // The request is met while a frame is drawn, so one frame is run here and the frame count
        // rises by one. Only then does the written flag belong to this path.
        Step();
        if (!game->LastScreenshotWritten()) return Answer::Fail("could not write '" + w[1] + "'");
        return {};
    }

    Answer Quit(const Words&) {
        // Only sets the flag: Run still writes this command's answer, then leaves its loop and
        // saves.
        quit = true;
        return {};
    }

    using Handler = std::function<Answer(Session&, const Words&)>;
    // Each member function is stored as a callable that takes the session first, which is why
    // Execute passes `*this`. A command must be listed here to be reachable.
    const std::map<std::string, Handler> commands = {
        {"frames", &Session::RunFrames}, {"until", &Session::Until},   {"tap", &Session::Tap},
        {"buttons", &Session::Buttons},  {"pointer", &Session::Pointer}, {"change", &Session::Change},
        {"state", &Session::State},      {"prefs", &Session::Prefs},   {"clock", &Session::Clock},
        {"ads", &Session::Ads},          {"app", &Session::App},       {"lang", &Session::Lang},
        {"world", &Session::World},      {"autoplay", &Session::Autoplay}, {"screenshot", &Session::Screenshot},
        {"key", &Session::Key},          {"quit", &Session::Quit},
    };

    Options options;
    std::unique_ptr<Game> game;
    // Declared after `game`, so it is destroyed before the game it plays.
    std::unique_ptr<AutoplayBot> bot;
    bool quit = false;
};

Driver::Driver(const Options& options) : session(std::make_unique<Session>(options)) {}

Driver::~Driver() = default;

int Driver::Run(std::istream& in, std::ostream& out) {
    // A reader that goes away must not end the process before it saves: the failed write ends
    // the loop instead, and the session shuts down as at the end of its input.
    std::signal(SIGPIPE, SIG_IGN);
    // The tests before getline stop the loop without waiting for another line once the game is
    // gone, `quit` was given or the output failed. A blank line is a command too and gets an error
    // answer, so answers pair with input lines one to one.
    for (std::string line; session->game != nullptr && !session->quit && out && std::getline(in, line);) {
        out << DriverInput::AnswerLine(session->Execute(DriverInput::Split(line))) << '\n';
        // Flushed for each answer, since a script may wait for it before sending its next command,
        // and so that a failed write shows in `out` at the next test.
        out.flush();
    }
    // The platform could not open (already reported): nothing to run or save.
    if (session->game == nullptr) return 1;
    session->game->Shutdown();
    return 0;
}

}  // namespace App
