/*
 * Reads JSON resources into parsed documents and words the errors for those that cannot be loaded
 * or mapped. Use must run first, because loading goes through the pointer it stores. TryLoad does
 * the reading and hands failures back as text, while Load wraps it and makes them fatal. As a
 * MappingError unwinds through the nested readers, each level adds its own step to the path that
 * Describe later prints.
 */
#include "Kiv/Json.h"

#include "Engine/Core/Fatal.h"
#include "Engine/Platform/Resources.h"

namespace Kiv::Json {

namespace {

// Borrowed, so the folder must outlive every load made until Use replaces it or clears it.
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

// Builds the path from the inside out, since the innermost reader catches the error first.
// "price", then element 3, then "items" gives "price", "[3].price", "items[3].price"; the dot is
// left out before a bracket.
void MappingError::Prepend(std::string_view part) {
    std::string joined(part);
    if (!where.empty() && where.front() != '[') joined += '.';
    joined += where;
    where = std::move(joined);
}

std::optional<nlohmann::json> TryLoad(std::string_view filename, std::string& error) {
    const std::string name = ResourceName(filename);
    // Fatal for TryLoad too: only a resource that fails to load or parse is reported through
    // `error`.
    if (installed == nullptr) {
        KIV_FATAL("Kiv::Json::Get(\"%s\"): no resource folder installed; call Kiv::Json::Use(resources) first",
                  name.c_str());
    }
    const Engine::Resource resource = installed->Load(name, {".json"});
    if (!resource) {
        error = resource.error;
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(resource.content);
    } catch (const nlohmann::json::parse_error& parse) {
        error = "resource '" + name + "' (" + resource.path.string() + ") is not valid JSON at byte " +
                std::to_string(parse.byte) + ": " + parse.what();
        return std::nullopt;
    } catch (const nlohmann::json::exception& failure) {
        // A number past the range of a double (1e400) fails the parse with another error kind.
        error = "resource '" + name + "' (" + resource.path.string() + ") cannot be read: " + failure.what();
        return std::nullopt;
    }
}

nlohmann::json Load(std::string_view filename) {
    std::string error;
    std::optional<nlohmann::json> document = TryLoad(filename, error);
    if (!document) KIV_FATAL("Kiv::Json::Get: %s", error.c_str());
    return std::move(*document);
}

std::string Describe(std::string_view filename, const MappingError& error) {
    // An empty path means the document's root itself did not fit, so there is no member to name.
    if (error.Where().empty()) return "resource '" + ResourceName(filename) + "' does not fit its record: " + error.what();
    return "resource '" + ResourceName(filename) + "', member '" + error.Where() + "': " + error.what();
}

void Stop(std::string_view filename, const MappingError& error) {
    KIV_FATAL("Kiv::Json::Get: %s", Describe(filename, error).c_str());
}

// Without this check a record given an array or a number would find none of its members and
// quietly keep every default.
void ExpectObject(const nlohmann::json& json) {
    if (!json.is_object()) throw MappingError(std::string("expected an object, found ") + json.type_name());
}

}  // namespace Detail

}  // namespace Kiv::Json
