#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Support/TestFolder.h"

namespace Tests {

/// Runs the game's automation driver as its own process, the way a bot or a tool would: the
/// commands go to its standard input, each answer line comes back parsed.
class DriverSession {
public:
    /// `flags` go after `[--headless] --drive --prefs <folder>/prefs.db`.
    std::vector<nlohmann::json> Run(const std::vector<std::string>& commands, const std::string& flags = "") {
        const auto input = folder.Write("commands.txt", Join(commands));
        const auto output = folder / "answers.txt";
        const auto errors = folder / "log.txt";
        // A windowed session draws on SDL's offscreen driver, with no display and no sound card.
        const std::string program = headless ? std::string(STAIRFALL_BINARY) + " --headless"
                                             : "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " +
                                                   std::string(STAIRFALL_BINARY);
        const std::string command = program + " --drive --prefs '" +
                                    Prefs().string() + "' " + flags + " < '" + input.string() + "' > '" +
                                    output.string() + "' 2> '" + errors.string() + "'";
        exitCode = std::system(command.c_str());
        log = TestFolder::Read(errors);
        std::vector<nlohmann::json> answers;
        std::istringstream lines(TestFolder::Read(output));
        for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
        EXPECT_EQ(answers.size(), commands.size()) << "driver log:\n" << log;
        return answers;
    }

    std::filesystem::path Prefs() const { return folder / "prefs.db"; }
    const TestFolder& Folder() const { return folder; }

    /// False: the session opens a real window and renderer, so `screenshot` works.
    bool headless = true;
    int exitCode = 0;
    std::string log;

private:
    static std::string Join(const std::vector<std::string>& commands) {
        std::string text;
        for (const auto& command : commands) text += command + "\n";
        return text;
    }

    TestFolder folder;
};

}  // namespace Tests
