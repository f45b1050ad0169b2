#pragma once

#include <cstddef>
#include <string_view>

#include "Engine/Core/Fatal.h"

namespace Engine {

/// A sequence's id ("button.animation"), stored inline so naming a sequence allocates nothing.
class SequenceId {
public:
    static constexpr std::size_t kMaxLength = 47;

    /// Stops the program when `text` is longer than kMaxLength.
    void Set(std::string_view text) {
        if (text.size() > kMaxLength) {
            KIV_FATAL("Sequence id '%.*s' has %zu characters; ids hold at most %zu, use a shorter one",
                      static_cast<int>(text.size()), text.data(), text.size(), kMaxLength);
        }
        text.copy(chars, text.size());
        length = text.size();
    }

    void Clear() { length = 0; }

    std::string_view View() const { return {chars, length}; }

private:
    char chars[kMaxLength];
    std::size_t length = 0;
};

}  // namespace Engine
