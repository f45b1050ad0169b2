#include <gtest/gtest.h>

#include <vector>

#include "App/Options.h"

namespace {

App::ParsedOptions Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "stairfall");
    return App::ParseOptions(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(Options, ReadsEveryFlag) {
    const auto parsed = Parse({"--headless", "--drive", "--seed", "42", "--prefs", "/tmp/p.db", "--clock",
                               "2026-12-23T09:30:00", "--lang", "de", "--frames", "10"});
    ASSERT_EQ(parsed.error, "");
    const App::Options& o = parsed.options;
    EXPECT_TRUE(o.headless && o.drive);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.prefs, "/tmp/p.db");
    EXPECT_EQ(o.clock, 1798018200);
    EXPECT_EQ(o.lang, "de");
    EXPECT_EQ(o.frames, 10);
}

TEST(Options, BadInputNamesTheFlag) {
    struct Case { std::vector<const char*> args; const char* message; } cases[] = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"--seed"}, "--seed needs"},
        {{"--seed", "x1"}, "--seed needs a whole number"},
        {{"--clock", "2026-02-31T00:00:00"}, "--clock needs"},
        {{"--clock", "yesterday"}, "--clock needs"},
        {{"--frames", "-3"}, "--frames needs"},
        {{"--frames", "0"}, "--frames needs a positive"},
        {{"--clock", "2026-03-10T09:-1:00"}, "'2026-03-10T09:-1:00'"},
        {{"--clock", "2026-03-10T09:+1:00"}, "--clock needs"},
        {{"--clock", "2026-03-10T 9:01:00"}, "--clock needs"},
        {{"--clock", "2026-03-10T09:01:00Z"}, "--clock needs"},
        {{"--clock", "2026-3-10T09:01:00"}, "--clock needs"},
        {{"--clock", "2026-03-10T24:00:00"}, "--clock needs"},
    };
    for (const auto& c : cases) EXPECT_NE(Parse(c.args).error.find(c.message), std::string::npos) << c.message;
}
