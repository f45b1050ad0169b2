#include "Kiv/Json.h"

#include "Engine/Core/Fatal.h"
#include "Engine/Platform/Resources.h"

namespace Kiv::Json {

namespace {

const Engine::Resources* installed = nullptr;

std::string ResourceName(std::string_view filename) { return "Json/" + std::string(filename); }

}  // namespace

void Use(const Engine::Resources* resources) { installed = resources; }

namespace Detail {

void MappingError::InsideMember(std::string_view member) { Prepend(member); }

void MappingError::InsideElement(size_t index) {
    std::string part = "[";
    part += std::to_string(index);
    part += ']';
    Prepend(part);
}

void MappingError::Prepend(std::string_view part) {
    std::string joined(part);
    if (!where.empty() && where.front() != '[') joined += '.';
    joined += where;
    where = std::move(joined);
}

nlohmann::json Load(std::string_view filename) {
    const std::string name = ResourceName(filename);
    if (installed == nullptr) {
        KIV_FATAL("Kiv::Json::Get(\"%s\"): no resource folder installed; call Kiv::Json::Use(resources) first",
                  name.c_str());
    }
    const Engine::Resource resource = installed->Load(name, {".json"});
    if (!resource) KIV_FATAL("Kiv::Json::Get: %s", resource.error.c_str());
    try {
        return nlohmann::json::parse(resource.content);
    } catch (const nlohmann::json::parse_error& error) {
        KIV_FATAL("Kiv::Json::Get: resource '%s' (%s) is not valid JSON at byte %zu: %s", name.c_str(),
                  resource.path.c_str(), error.byte, error.what());
    } catch (const nlohmann::json::exception& error) {
        // A number past the range of a double (1e400) fails the parse with another error kind.
        KIV_FATAL("Kiv::Json::Get: resource '%s' (%s) cannot be read: %s", name.c_str(), resource.path.c_str(),
                  error.what());
    }
}

void Stop(std::string_view filename, const MappingError& error) {
    if (error.Where().empty()) {
        KIV_FATAL("Kiv::Json::Get: resource '%s' does not fit its record: %s", ResourceName(filename).c_str(),
                  error.what());
    }
    KIV_FATAL("Kiv::Json::Get: resource '%s', member '%s': %s", ResourceName(filename).c_str(),
              error.Where().c_str(), error.what());
}

void ExpectObject(const nlohmann::json& json) {
    if (!json.is_object()) throw MappingError(std::string("expected an object, found ") + json.type_name());
}

}  // namespace Detail

}  // namespace Kiv::Json
