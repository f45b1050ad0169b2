#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The outcome of loading one resource.
struct Resource {
    bool found = false;
    /// The file that was read, when found.
    std::filesystem::path path;
    /// The file's bytes, unchanged: UTF-8 text for text resources, raw data for images and sounds.
    std::string content;
    /// Why nothing was loaded, naming the resource, when not found.
    std::string error;

    explicit operator bool() const { return found; }
};

/// The application's resource folder. Resources are named by relative paths inside it with '/'
/// between folders ("Json/structure.store"); the caller lists the extensions to try after the
/// name as given. A name that could reach outside the folder (a ".." or "." part, an empty part,
/// a leading '/', a backslash, a NUL byte) is refused exactly like a missing resource.
/// Symbolic links inside the folder are followed: the folder's builder owns what they point to.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }

    /// True when Load would find a regular file for the name.
    bool Exists(std::string_view name, std::initializer_list<std::string_view> extensions = {}) const;

    /// Reads the first regular file among `name`, then `name` + each extension in turn.
    Resource Load(std::string_view name, std::initializer_list<std::string_view> extensions = {}) const;

private:
    /// The file for the name, or nothing with `error` saying why.
    std::optional<std::filesystem::path> Find(std::string_view name,
                                              std::initializer_list<std::string_view> extensions,
                                              std::string* error) const;

    std::filesystem::path root;
};

}  // namespace Engine
