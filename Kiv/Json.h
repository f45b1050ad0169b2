#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {
class Resources;
}

/// Loads the application's JSON resources (the "Json" folder) onto record types.
/// A record maps its fields by name with KIV_JSON_RECORD, written in the record's namespace:
///     struct Item { int32_t index = 0; std::string name; std::vector<int32_t> values; };
///     KIV_JSON_RECORD(Item, index, name, values)
/// Members without a field are ignored and fields without a member keep their defaults, through
/// nested records, std::vector and std::array alike. A missing resource, malformed JSON or a
/// member of the wrong type is a programming error: it stops naming the resource and the member.
namespace Kiv::Json {

/// Installs the resource folder Get reads from (not owned); nullptr uninstalls it.
void Use(const Engine::Resources* resources);

namespace Detail {

/// A member that does not fit its field, with where it sits ("items[3].price").
class MappingError : public std::exception {
public:
    explicit MappingError(std::string problem) : problem(std::move(problem)) {}
    const char* what() const noexcept override { return problem.c_str(); }
    const std::string& Where() const { return where; }
    void InsideMember(std::string_view member);
    void InsideElement(size_t index);

private:
    void Prepend(std::string_view part);

    std::string problem;
    std::string where;
};

/// Parses "Json/<filename>", trying the name as given, then with ".json"; stops on failure.
nlohmann::json Load(std::string_view filename);
/// As Load, but a missing or malformed resource leaves the reason in `error` and gives nothing.
std::optional<nlohmann::json> TryLoad(std::string_view filename, std::string& error);
/// The message for a member that does not fit, naming the resource and the member.
std::string Describe(std::string_view filename, const MappingError& error);
[[noreturn]] void Stop(std::string_view filename, const MappingError& error);
void ExpectObject(const nlohmann::json& json);

template <typename V>
void ReadValue(const nlohmann::json& json, V& value);
template <typename V>
void ReadValue(const nlohmann::json& json, std::vector<V>& values);
template <typename V, size_t N>
void ReadValue(const nlohmann::json& json, std::array<V, N>& values);

template <typename V>
void ReadMember(const nlohmann::json& json, const char* member, V& field) {
    const auto found = json.find(member);
    if (found == json.end()) return;
    try {
        ReadValue(*found, field);
    } catch (MappingError& error) {
        error.InsideMember(member);
        throw;
    }
}

/// As ReadMember, but a member the JSON object lacks is an error naming it.
template <typename V>
void ReadRequiredMember(const nlohmann::json& json, const char* member, V& field) {
    if (!json.contains(member)) {
        MappingError error("missing");
        error.InsideMember(member);
        throw error;
    }
    ReadMember(json, member, field);
}

template <typename V>
void ReadElement(const nlohmann::json& json, size_t index, V& value) {
    try {
        ReadValue(json, value);
    } catch (MappingError& error) {
        error.InsideElement(index);
        throw;
    }
}

template <typename V>
void ReadValue(const nlohmann::json& json, V& value) {
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        // A fraction or an out-of-range number would otherwise be cut silently.
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<V>(json.template get<unsigned long long>())
                              : json.is_number_integer() && std::in_range<V>(json.template get<long long>());
        if (!fits) {
            throw MappingError("expected an integer in " + std::to_string(std::numeric_limits<V>::min()) + ".." +
                               std::to_string(std::numeric_limits<V>::max()) + ", found " + json.dump().substr(0, 60));
        }
        value = json.template get<V>();
    } else if constexpr (std::is_floating_point_v<V>) {
        // A number too large for the field (1e39 for a float) would turn into infinity.
        if (!json.is_number()) throw MappingError(std::string("expected a number, found ") + json.type_name());
        const double number = json.template get<double>();
        if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<V>::max()))) {
            throw MappingError("expected a finite number, found " + json.dump().substr(0, 60));
        }
        value = static_cast<V>(number);
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> number{};
        ReadValue(json, number);
        value = static_cast<V>(number);
    } else {
        try {
            json.get_to(value);
        } catch (const nlohmann::json::exception& error) {
            throw MappingError(error.what());
        }
    }
}

template <typename V>
void ReadValue(const nlohmann::json& json, std::vector<V>& values) {
    if (!json.is_array()) throw MappingError(std::string("expected an array, found ") + json.type_name());
    values.clear();
    values.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        V value{};
        ReadElement(json[i], i, value);
        values.push_back(std::move(value));
    }
}

template <typename V, size_t N>
void ReadValue(const nlohmann::json& json, std::array<V, N>& values) {
    if (!json.is_array() || json.size() != N) {
        throw MappingError("expected an array of " + std::to_string(N) + " elements, found " +
                           (json.is_array() ? std::to_string(json.size()) + " elements" : json.type_name()));
    }
    for (size_t i = 0; i < N; ++i) ReadElement(json[i], i, values[i]);
}

}  // namespace Detail

/// Loads "Json/<filename>" (trying the name as given, then with ".json") and maps it onto a new T.
template <typename T>
T Get(std::string_view filename) {
    const nlohmann::json document = Detail::Load(filename);
    T record{};
    try {
        Detail::ReadValue(document, record);
    } catch (const Detail::MappingError& error) {
        Detail::Stop(filename, error);
    }
    return record;
}

/// As Get, for optional resources: a missing resource, malformed JSON or a member of the wrong
/// type gives nothing and says why in `error`, instead of stopping.
template <typename T>
std::optional<T> TryGet(std::string_view filename, std::string& error) {
    std::optional<nlohmann::json> document = Detail::TryLoad(filename, error);
    if (!document) return std::nullopt;
    T record{};
    try {
        Detail::ReadValue(*document, record);
    } catch (const Detail::MappingError& mapping) {
        error = Detail::Describe(filename, mapping);
        return std::nullopt;
    }
    return record;
}

}  // namespace Kiv::Json

#define KIV_JSON_MEMBER_(field) ::Kiv::Json::Detail::ReadMember(json, #field, record.field);
#define KIV_JSON_REQUIRED_MEMBER_(field) ::Kiv::Json::Detail::ReadRequiredMember(json, #field, record.field);

/// Declares the fields of `Type` that Kiv::Json::Get maps by name; use it in Type's namespace.
#define KIV_JSON_RECORD(Type, ...)                                               \
    inline void from_json(const nlohmann::json& json, Type& record) {            \
        ::Kiv::Json::Detail::ExpectObject(json);                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KIV_JSON_MEMBER_, __VA_ARGS__)) \
    }

/// As KIV_JSON_RECORD, but every field must be in the JSON: for values the resource alone
/// decides (tuning), where a forgotten key must stop the start rather than fall back quietly.
#define KIV_JSON_REQUIRED_RECORD(Type, ...)                                               \
    inline void from_json(const nlohmann::json& json, Type& record) {                     \
        ::Kiv::Json::Detail::ExpectObject(json);                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KIV_JSON_REQUIRED_MEMBER_, __VA_ARGS__)) \
    }
