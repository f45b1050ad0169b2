#include "Engine/Platform/Resources.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "Engine/Platform/FileBytes.h"

namespace Engine {

namespace {

// Only plain relative paths: every part a real name, '/' as the only separator. Backslashes are
// refused outright rather than interpreted, so "..\\x" can never mean a parent anywhere.
bool IsInsideName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The name as it can be shown in a message: control bytes written as \xNN.
std::string Printable(std::string_view name) {
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

bool IsFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

Resources::Resources(std::filesystem::path folder) : root(std::move(folder)) {}

std::optional<std::filesystem::path> Resources::Find(std::string_view name,
                                                     std::initializer_list<std::string_view> extensions,
                                                     std::string* error) const {
    std::string tried;
    bool refused = false;
    // The name as given first, then with each extension; each candidate is checked whole, so an
    // extension cannot smuggle a path in either.
    for (size_t i = 0; i <= extensions.size(); ++i) {
        std::string candidate(name);
        if (i > 0) candidate += *(extensions.begin() + (i - 1));
        if (!IsInsideName(candidate)) {
            refused = true;
            continue;
        }
        std::filesystem::path file = root / candidate;
        if (IsFile(file)) return file;
        tried += tried.empty() ? "" : ", ";
        tried += Printable(candidate);
    }
    if (error != nullptr) {
        if (refused && tried.empty()) {
            *error = "resource '" + Printable(name) +
                     "' not found: names are relative paths inside the resource folder";
        } else {
            *error = "resource '" + Printable(name) + "' not found in '" + root.string() + "' (tried " + tried + ")";
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view name, std::initializer_list<std::string_view> extensions) const {
    return Find(name, extensions, nullptr).has_value();
}

Resource Resources::Load(std::string_view name, std::initializer_list<std::string_view> extensions) const {
    Resource resource;
    std::optional<std::filesystem::path> file = Find(name, extensions, &resource.error);
    if (!file) return resource;
    std::optional<std::string> content = ReadFileBytes(*file);
    if (!content) {
        resource.error = "resource '" + Printable(name) + "' could not be read from '" + file->string() + "'";
        return resource;
    }
    resource.content = std::move(*content);
    resource.found = true;
    resource.path = std::move(*file);
    return resource;
}

}  // namespace Engine
