#pragma once

#include <string>
#include <vector>

#include "Kiv/Entity.h"
#include "Kiv/Json.h"

namespace Kiv::Application {

/// The cross-promotion list of the settings screen, read from "Json/structure.applications".
class ControllerApplications : public Entity {
public:
    /// Another game to promote.
    struct Application {
        std::string id;
        /// Shown on the tile.
        std::string name;
        /// The other game's bundle id; also the sprite resource of its icon.
        std::string bundle;
    };
    struct Structure {
        std::vector<Application> applications;
    };

    static constexpr const char* resource = "structure.applications";

    Structure structure;

    /// Loads the list. A missing, malformed or empty list is reported and leaves the list
    /// empty: the settings screen then shows no promotion.
    void OnStart() override;
    /// True when there is an entry to draw.
    bool HasApplications() const { return !structure.applications.empty(); }
    /// A uniformly drawn entry; the list must not be empty.
    virtual const Application& GetApplication() const;

    /// Why `structure` cannot be used (an entry without a name or bundle, an empty list), or
    /// empty when it can.
    static std::string Check(const Structure& structure);
};

KIV_JSON_RECORD(ControllerApplications::Application, id, name, bundle)
KIV_JSON_RECORD(ControllerApplications::Structure, applications)

}  // namespace Kiv::Application
