#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Ads/UrlOpener.h"

namespace Engine {

/// Opens nothing: remembers the last link it was given (headless runs and the driver's state).
class NullUrlOpener : public UrlOpener {
public:
    void Open(std::string_view url) override {
        lastUrl = url;
        ++openCount;
    }

    /// The last link opened; empty before the first.
    const std::string& LastUrl() const { return lastUrl; }
    int32_t OpenCount() const { return openCount; }

private:
    std::string lastUrl;
    int32_t openCount = 0;
};

}  // namespace Engine
