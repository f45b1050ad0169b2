#pragma once

#include "Engine/Ads/UrlOpener.h"

namespace Engine {

/// Opens links with the system's opener (SDL_OpenURL runs it with the link as one argument,
/// never through a shell).
class SdlUrlOpener final : public UrlOpener {
public:
    void Open(std::string_view url) override;
};

}  // namespace Engine
