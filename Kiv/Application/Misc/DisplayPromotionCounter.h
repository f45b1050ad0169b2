#pragma once

#include <cstdint>
#include <string>

#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Misc {

/// The calendar's countdown to the next reward day; a calendar still open when that day comes
/// closes itself.
class DisplayPromotionCounter : public Entity {
public:
    Kiv::Entities::Text* text = nullptr;
    /// The translated lead text, and the text last written.
    std::string nextStr;
    std::string showStr;

    /// When the next reward falls due: "promotion.time" + 24 hours.
    virtual int32_t GetTime() const;

    /// Translates the lead text.
    void OnCreate() override;
    /// Writes "lead:hh:mm:ss"; at the due time closes the calendar.
    void Tick() override;
};

}  // namespace Kiv::Application::Misc
