/*
 * Fills numbered markers in a stored template and writes the result to whichever text parts the
 * object has. Integers are turned into strings first and then take the same route as string
 * values: Fill builds the text in a member buffer and SetValue shows it. SetData leaves the
 * template unchanged, so it can be called again with new values.
 */
#include "Kiv/Entities/Text.h"

#include <charconv>

#include "Engine/Core/Fatal.h"
#include "Engine/Scene/GameObject.h"

namespace Kiv::Entities {

void Text::SetValue(std::string_view value) {
    if (components.text != nullptr) components.text->text.assign(value);
    if (components.textMesh != nullptr) components.textMesh->text.assign(value);
}

void Text::SetText(std::string_view value) {
    parameter.assign(value);
    SetValue(parameter);
}

void Text::SetData(std::initializer_list<int32_t> values) {
    KIV_ASSERT(values.size() <= std::size(numbers), "Text '%s': SetData takes at most %zu numbers",
               gameObject->name.c_str(), std::size(numbers));
    std::string_view views[std::size(numbers)];
    std::size_t i = 0;
    for (int32_t value : values) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        // The digits are copied into a member because the local array ends with this loop pass,
        // while the views are still read after the loop.
        numbers[i].assign(digits, end);
        views[i] = numbers[i];
        ++i;
    }
    // An initializer list cannot be given a run-time length, so each count has its own call; the
    // default case handles four, the limit asserted above.
    switch (i) {
        case 0: SetData(std::initializer_list<std::string_view>{}); break;
        case 1: SetData({views[0]}); break;
        case 2: SetData({views[0], views[1]}); break;
        case 3: SetData({views[0], views[1], views[2]}); break;
        default: SetData({views[0], views[1], views[2], views[3]}); break;
    }
}

void Text::SetData(std::initializer_list<std::string_view> values) {
    Fill(parameter, values, filled);
    SetValue(filled);
}

void Text::Fill(std::string_view pattern, std::initializer_list<std::string_view> values, std::string& out) {
    out.assign(pattern);
    std::size_t index = 0;
    for (std::string_view value : values) {
        ++index;
        char marker[16] = {'^'};
        const auto end = std::to_chars(marker + 1, marker + sizeof marker, index).ptr;
        const std::string_view markerView(marker, static_cast<std::size_t>(end - marker));
        // The search resumes after the inserted text, so a value that contains its own marker is
        // not expanded again and the loop ends. For example, "^1/^2" with 3 and 10 becomes "3/^2"
        // and then "3/10".
        for (std::size_t at = out.find(markerView); at != std::string::npos; at = out.find(markerView, at + value.size()))
            out.replace(at, markerView.size(), value);
    }
}

}  // namespace Kiv::Entities
