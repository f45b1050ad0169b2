/*
 * Pins how the driver turns text into numbers, frame counts and words, and how it writes an answer
 * line. A value it cannot accept comes back as nullopt, not clamped or cut short.
 */
#include <gtest/gtest.h>

#include "App/DriverInput.h"

namespace DriverInput = App::DriverInput;

TEST(DriverInput, NumbersAreWholeAndFinite) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"2.5", 2.5},          {"-40", -40.0},         {"1e300", 1e300},        {"nan", std::nullopt},
                 {"inf", std::nullopt}, {"-inf", std::nullopt}, {"1e400", std::nullopt}, {"3x", std::nullopt},
                 {"", std::nullopt},    {" 1", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(DriverInput::Number<double>(c.text), c.value) << c.text;
    EXPECT_EQ(DriverInput::Number<float>("1e39"), std::nullopt) << "overflows a float";
    // One more than the largest int64_t, 9223372036854775807.
    EXPECT_EQ(DriverInput::Number<int64_t>("9223372036854775808"), std::nullopt);
}

TEST(DriverInput, FrameCountsStopAtAnHourOfGameTime) {
    EXPECT_EQ(DriverInput::FrameCount("0"), 0);
    // 60 frames x 60 seconds x 60 minutes = 216000 is the last count accepted.
    EXPECT_EQ(DriverInput::FrameCount("216000"), 216000);
    for (const char* text : {"216001", "-1", "9223372036854775807", "1.5", "many"})
        EXPECT_EQ(DriverInput::FrameCount(text), std::nullopt) << text;
}

TEST(DriverInput, SplitsAtAnyWhitespaceAndKeepsOtherBytes) {
    const std::vector<std::string> words = {"tap", "\xff\xfe", "x"};
    EXPECT_EQ(DriverInput::Split(" tap\t\xff\xfe  x\r"), words);
    EXPECT_TRUE(DriverInput::Split(" \t ").empty());
}

TEST(DriverInput, AnswersWithBytesThatAreNotUtf8StayValidJson) {
    const std::string line = DriverInput::AnswerLine({{"error", "unknown command '\xff\xc3'"}});
    const auto parsed = nlohmann::json::parse(line);
    // Each bad byte becomes its own U+FFFD (EF BF BD): \xff can start no sequence, and \xc3 is a
    // lead byte followed by a quote.
    EXPECT_EQ(parsed["error"], "unknown command '\xEF\xBF\xBD\xEF\xBF\xBD'");
}
