/*
 * Checks the command line parser by handing it argument lists and looking at the options or the
 * error text it returns. Errors come back as a string that is empty on success, so the tests read
 * that first. The last test walks the flag table itself, which ties the parser to the help text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "App/Options.h"
#include "App/Version.h"

namespace {

App::ParsedOptions Parse(std::vector<const char*> args) {
    // Puts the program's name in front, as argv has it, so the flags begin at index 1.
    args.insert(args.begin(), "stairfall");
    return App::ParseOptions(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(Options, ReadsEveryFlag) {
    const auto parsed = Parse({"--headless", "--drive", "--seed", "42", "--prefs", "/tmp/p.db", "--clock",
                               "2026-12-23T09:30:00", "--lang", "de", "--frames", "10", "--frame-times", "30"});
    ASSERT_EQ(parsed.error, "");
    const App::Options& o = parsed.options;
    EXPECT_TRUE(o.headless && o.drive);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.prefs, "/tmp/p.db");
    // Read as UTC: 20810 days x 86400 + 34200 seconds (09:30) = 1798018200.
    EXPECT_EQ(o.clock, 1798018200);
    EXPECT_EQ(o.lang, "de");
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.frameTimes, 30);
}

TEST(Options, BadInputNamesTheFlag) {
    // Messages are matched as fragments. Among the clock rows, 31 February has the right shape but
    // names no real day, while signs, spaces, a trailing Z and a one-digit month break the fixed
    // layout.
    struct Case { std::vector<const char*> args; const char* message; } cases[] = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"--seed"}, "--seed needs"},
        {{"--seed", "x1"}, "--seed needs a whole number"},
        {{"--clock", "2026-02-31T00:00:00"}, "--clock needs"},
        {{"--clock", "yesterday"}, "--clock needs"},
        {{"--frames", "-3"}, "--frames needs"},
        {{"--frames", "0"}, "--frames needs a positive"},
        {{"--frame-times", "0"}, "--frame-times needs a positive"},
        {{"--frame-times"}, "--frame-times needs"},
        {{"--clock", "2026-03-10T09:-1:00"}, "'2026-03-10T09:-1:00'"},
        {{"--clock", "2026-03-10T09:+1:00"}, "--clock needs"},
        {{"--clock", "2026-03-10T 9:01:00"}, "--clock needs"},
        {{"--clock", "2026-03-10T09:01:00Z"}, "--clock needs"},
        {{"--clock", "2026-3-10T09:01:00"}, "--clock needs"},
        {{"--clock", "2026-03-10T24:00:00"}, "--clock needs"},
    };
    for (const auto& c : cases) EXPECT_NE(Parse(c.args).error.find(c.message), std::string::npos) << c.message;
}

TEST(Options, WindowSize) {
    const auto parsed = Parse({"--window", "1280x720", "--fullscreen"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.windowWidth, 1280);
    EXPECT_EQ(parsed.options.windowHeight, 720);
    EXPECT_TRUE(parsed.options.fullscreen);
    // Besides malformed text, this covers an upper-case X and sizes that are well formed but too
    // small or too large.
    for (const char* bad : {"1280", "1280x", "x720", "1280X720", "100x720", "1280x99999", "12a0x720", "-1x720"})
        EXPECT_NE(Parse({"--window", bad}).error.find("--window needs a size"), std::string::npos) << bad;
}

// --help and the manual page are written from the table: every flag it lists must parse, with
// a value of the kind it names.
TEST(Options, EveryFlagInTheTableParses) {
    // Keyed by the kind of value the table names. A flag with a new kind needs a sample here, or
    // the assertion below stops the test.
    const std::map<std::string, const char*> samples = {
        {"N", "3"}, {"PATH", "/tmp/x"}, {"T", "2026-12-23T09:30:00"}, {"CODE", "de"}, {"WxH", "540x960"}};
    const std::string help = App::HelpText();
    for (const App::FlagHelp& flag : App::FlagTable()) {
        std::vector<const char*> args = {flag.flag};
        if (*flag.value != '\0') {
            ASSERT_TRUE(samples.contains(flag.value)) << flag.flag << " " << flag.value;
            args.push_back(samples.at(flag.value));
        }
        EXPECT_EQ(Parse(args).error, "") << flag.flag;
        EXPECT_NE(help.find(std::string("  ") + flag.flag), std::string::npos) << flag.flag;
    }
    EXPECT_TRUE(Parse({"--version"}).options.version);
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the name and version line.
    EXPECT_EQ(App::VersionText().rfind(std::string("stairfall ") + App::kVersion + "\n", 0), 0u);
}
