#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Kiv/Node.h"

namespace Kiv::Entities {

/// Writes a string into the object's UI text and text mesh, and fills "^1", "^2", ... templates.
class Text : public Node {
public:
    /// The template last given by SetText (or set in the scene).
    std::string parameter;

    /// Writes `value` into the UI text and the text mesh (each that exists); the template stays.
    void SetValue(std::string_view value);
    /// Stores `value` as the template, then writes it.
    void SetText(std::string_view value);
    /// Writes the template with every "^i" replaced by the i-th value, for i = 1 up to the count
    /// (integers in plain decimal). Reuses its buffers, so a steady display allocates nothing.
    void SetData(std::initializer_list<int32_t> values);
    void SetData(std::initializer_list<std::string_view> values);

    /// Fills `pattern` into `out` as SetData does.
    static void Fill(std::string_view pattern, std::initializer_list<std::string_view> values, std::string& out);

private:
    std::string filled;
    std::string numbers[4];
};

}  // namespace Kiv::Entities
