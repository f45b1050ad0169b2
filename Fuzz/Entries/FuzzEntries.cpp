/*
 * Feeds raw bytes to the game's parsers, its preference store and a short headless run. Entries
 * pairs each function with a name, and they all share one signature of data and size. The text
 * entries work purely in memory, while the two store entries write a database in a per-process
 * scratch folder and remove it before and after use. Results are mostly dropped, because a fault
 * shows as a crash or an uncaught exception; only DriverLine checks its own output.
 */
#include "Fuzz/Entries/FuzzEntries.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "App/DriverInput.h"
#include "App/Game.h"
#include "App/Options.h"
#include "Engine/Backends/Sqlite/SqlitePreferenceStore.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/StructureJson.h"
#include "Kiv/Json.h"
#include "Scene/SceneValues.h"
#include "Scene/SceneValuesCheck.h"
#include "Services/I18NManager.h"

namespace Fuzz {

namespace {

std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Parses and maps a resource's text the way the loader does, with its refusals as exceptions
// instead of a stop, so the fuzzer sees only real faults.
template <typename T>
bool MapRecord(std::string_view text, T& record) {
    // Just these two exception types count as refusals; anything else escapes to the caller as a
    // fault. On false the record may be partly filled and must not be used.
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        Kiv::Json::Detail::ReadValue(document, record);
        return true;
    } catch (const nlohmann::json::exception&) {
    } catch (const Kiv::Json::Detail::MappingError&) {
    }
    return false;
}

// A folder of this process's own for the files an entry writes.
std::filesystem::path Scratch() {
    // Built on the first call and then reused. The process id keeps fuzzers running side by side
    // from overwriting each other's files.
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("stairfall-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// Removes the database with the journal, lock and corrupt-numbered files beside it, so nothing
// from one input leaks into the next. The error code keeps a missing file from throwing.
void RemoveStore(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm", ".lock"})
        std::filesystem::remove(file.string() + suffix, ignored);
    for (int n = 1; n <= 3; ++n) std::filesystem::remove(file.string() + ".corrupt-" + std::to_string(n), ignored);
}

// The keys the game reads numbers from at start and during a run.
constexpr const char* kHostileKeys[] = {
    "values.level",         "values.currency",        "values.score.best",     "values.build.index",
    "missions.index",       "missions.skipped",       "missions.1",            "missions.1.type",
    "missions.1.behaviour", "missions.1.state",       "missions.1.values.complete", "missions.1.values.start",
    "missions.1.values.games", "missions.1.values.plays", "missions.1.values.currency", "promotion.time",
    "qk.game.version",      "store.element.1.1005.state", "store.element.2.2001.state", "promotion.index",
};

}  // namespace

void Dictionary(const uint8_t* data, size_t size) { I18NManager::ParseDictionary(Text(data, size)); }

void Catalogue(const uint8_t* data, size_t size) {
    Kiv::Application::ControllerStore::Structure structure;
    MapRecord(Text(data, size), structure);
}

void SceneValues(const uint8_t* data, size_t size) {
    Scene::SceneValues values;
    // The check runs only on a fully mapped record.
    if (MapRecord(Text(data, size), values)) Scene::SceneValuesProblem(values);
}

void PreferenceStore(const uint8_t* data, size_t size) {
    const std::filesystem::path file = Scratch() / "prefs.db";
    RemoveStore(file);
    // The temporary stream is flushed and closed at the end of this statement, before the store
    // opens the file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        Engine::SqlitePreferenceStore store(file);
        const auto entries = store.Entries();
        // Writing and saving after the read also exercises the store on whatever it made of the
        // damaged file. The string is capped at 64 bytes.
        store.SetInt("values.level", static_cast<int32_t>(entries.size()));
        store.SetString("fuzz", Text(data, std::min<size_t>(size, 64)));
        store.Save();
    }
    // The store has been destroyed by the end of the block above, so the file is no longer in use
    // here.
    RemoveStore(file);
}

void DriverLine(const uint8_t* data, size_t size) {
    const std::string_view line = Text(data, size);
    // Each word goes through all the number parsers, whether or not it looks like a number.
    for (const std::string& word : App::DriverInput::Split(line)) {
        App::DriverInput::Number<double>(word);
        App::DriverInput::Number<float>(word);
        App::DriverInput::Number<int64_t>(word);
        App::DriverInput::FrameCount(word);
    }
    // An answer echoing the line must always be one line of valid JSON.
    const std::string answer = App::DriverInput::AnswerLine({{"error", "unknown command '" + std::string(line) + "'"}});
    // The trap stops the process, which turns a malformed answer into a crash the fuzzer can
    // record. Quotes, line breaks and invalid UTF-8 in the line must all survive the echo.
    if (answer.find('\n') != std::string::npos || !nlohmann::json::accept(answer)) __builtin_trap();
}

void HostileStore(const uint8_t* data, size_t size) {
    constexpr size_t kCount = sizeof kHostileKeys / sizeof kHostileKeys[0];
    const std::filesystem::path file = Scratch() / "hostile.db";
    RemoveStore(file);
    {
        Engine::SqlitePreferenceStore store(file);
        // Each write takes five bytes: one picks the key modulo the table size, four are copied as
        // the value. With 20 keys, a first byte of 23 picks index 3, values.build.index. A tail
        // shorter than five bytes is ignored, so 12 bytes make two writes.
        for (size_t at = 0; at + 5 <= size; at += 5) {
            int32_t value = 0;
            std::memcpy(&value, data + at + 1, sizeof value);
            store.SetInt(kHostileKeys[data[at] % kCount], value);
        }
        store.Save();
    }
    {
        // The store above is saved and closed before the game opens the same file. A fixed seed
        // and clock help the same input replay the same run.
        App::Options options;
        options.headless = true;
        options.seed = 1;
        options.clock = 1798018200;
        options.prefs = file.string();
        App::Game game(options);
        constexpr double kFrame = 1.0 / 60.0;
        auto& controller = game.GetController();
        // The frames give each state time to act on the stored numbers: half a second after start,
        // 1.5 s in GAME and 1 s in LOSE.
        for (int i = 0; i < 30; ++i) game.Frame(kFrame);
        controller.ChangeState(Kiv::Application::State::GAME, 0);
        for (int i = 0; i < 90; ++i) game.Frame(kFrame);
        controller.ChangeState(Kiv::Application::State::LOSE, 0);
        for (int i = 0; i < 60; ++i) game.Frame(kFrame);
        game.Shutdown();
    }
    RemoveStore(file);
}

// The list is built on the first call and lives until the process exits, so callers may keep the
// reference.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"dictionary", &Dictionary},           {"catalogue", &Catalogue},   {"scene", &SceneValues},
        {"preferences", &PreferenceStore},     {"driver", &DriverLine},     {"hostile-store", &HostileStore},
    };
    return entries;
}

}  // namespace Fuzz
