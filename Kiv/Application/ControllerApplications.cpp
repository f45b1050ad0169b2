/*
 * Loads the promotion list once at start and hands out random entries from it. OnStart keeps the
 * parsed list only if Check finds nothing to complain about; otherwise it logs the reason and goes
 * on with an empty list.
 */
#include "Kiv/Application/ControllerApplications.h"

#include "Engine/Core/Fatal.h"
#include "Engine/Core/Log.h"
#include "Kiv/Json.h"
#include "Kiv/Math.h"

namespace Kiv::Application {

std::string ControllerApplications::Check(const Structure& list) {
    if (list.applications.empty()) return "it lists no applications";
    for (size_t i = 0; i < list.applications.size(); ++i) {
        const Application& entry = list.applications[i];
        if (entry.id.empty() || entry.name.empty() || entry.bundle.empty())
            return "applications[" + std::to_string(i) + "] needs a non-empty id, name and bundle";
    }
    return {};
}

void ControllerApplications::OnStart() {
    Entity::OnStart();
    std::string error;
    std::optional<Structure> loaded = Json::TryGet<Structure>(resource, error);
    // Check runs only on a parsed list, and its answer overwrites error. The log below therefore
    // carries the parser's message after a failed load and Check's reason after a rejected list.
    if (loaded && (error = Check(*loaded)).empty()) {
        structure = std::move(*loaded);
        return;
    }
    structure.applications.clear();
    KIV_LOG_ERROR("ControllerApplications: 'Json/%s' cannot be used (%s); the settings screen shows no promotion",
                  resource, error.c_str());
}

const ControllerApplications::Application& ControllerApplications::GetApplication() const {
    KIV_ASSERT(HasApplications(), "ControllerApplications: GetApplication on an empty list; check HasApplications first");
    const int32_t last = static_cast<int32_t>(structure.applications.size()) - 1;
    return structure.applications[static_cast<size_t>(Kiv::Math::Random(0, last))];
}

}  // namespace Kiv::Application
