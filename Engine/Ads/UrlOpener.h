#pragma once

#include <string_view>

namespace Engine {

/// Opens a link in the system's browser or store app (the rate buttons' store page).
/// The desktop backend hands the link to the system as one argument, never through a shell;
/// headless runs only record it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(std::string_view url) = 0;
};

}  // namespace Engine
