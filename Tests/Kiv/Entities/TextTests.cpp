/*
 * Checks that a text node keeps its template in parameter, apart from the displayed string, so
 * that SetData can refill the same ^1 and ^2 markers repeatedly while SetValue replaces only what
 * is displayed.
 */
#include <gtest/gtest.h>

#include "Kiv/Entities/Text.h"
#include "Support/NodeFixture.h"

using Tests::NodeFixture;

TEST(Text, SetDataFillsNumberedMarkersFromTheTemplate) {
    NodeFixture f;
    auto* text = f.Make<Kiv::Entities::Text, Engine::UIText, Engine::TextMesh>();
    text->SetText("GET ^1 POINTS IN ^2 GAMES, ^1!");
    text->SetData({1000, 3});
    EXPECT_EQ(text->components.text->text, "GET 1000 POINTS IN 3 GAMES, 1000!");
    EXPECT_EQ(text->components.textMesh->text, text->components.text->text);
    EXPECT_EQ(text->parameter, "GET ^1 POINTS IN ^2 GAMES, ^1!");

    text->SetData({std::string_view("x"), std::string_view("y")});
    EXPECT_EQ(text->components.text->text, "GET x POINTS IN y GAMES, x!");
    // With no values to insert, the markers stay as written and the raw template is displayed
    // again.
    text->SetData(std::initializer_list<int32_t>{});
    EXPECT_EQ(text->components.text->text, "GET ^1 POINTS IN ^2 GAMES, ^1!");

    text->SetValue("plain");
    EXPECT_EQ(text->components.text->text, "plain");
    EXPECT_EQ(text->parameter, "GET ^1 POINTS IN ^2 GAMES, ^1!");
}

TEST(Text, NegativeAndLargeNumbers) {
    NodeFixture f;
    auto* text = f.Make<Kiv::Entities::Text, Engine::UIText>();
    text->SetText("^1/^2");
    // A minus sign must survive, and 2147483647 is the largest value an int32_t holds.
    text->SetData({-5, 2147483647});
    EXPECT_EQ(text->components.text->text, "-5/2147483647");
}
