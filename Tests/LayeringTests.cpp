/*
 * Scans the source tree for include lines that break the layering, then proves the scan on a small
 * made-up tree. Each file and each included header gets a layer number from its path prefix. A
 * header from a higher layer is a breach, and so is a platform library header outside the
 * backends. Breaches are collected as text, so a failing run lists them all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "Support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The layers from the bottom up; a file may include its own layer and those below it.
int LayerOf(const std::string& path) {
    if (path.starts_with("Engine/")) return 1;
    // Has to come before the plain Kiv/ test, which would also match Kiv/Application/ and give it
    // 2. Both folders here share layer 3 and may include each other.
    if (path.starts_with("Kiv/Application/") || path.starts_with("Services/")) return 3;
    if (path.starts_with("Kiv/")) return 2;
    if (path.starts_with("Scene/")) return 4;
    if (path.starts_with("App/")) return 5;
    return 6;  // tools, benchmarks and tests sit on top of everything
}

bool IsThirdPartyPlatformHeader(const std::string& header) {
    // Anchored at the start, so only prefixes count: btBulletDynamicsCommon.h matches, btree.h
    // does not.
    static const std::regex kPlatform(R"(^(SDL2?/|SDL[._]|epoxy/|GLES\d?/|GL/|AL/|al\.h|alc\.h|bt[A-Z]|Bullet|LinearMath/|sqlite3))");
    return std::regex_search(header, kPlatform);
}

/// Every include in the source folders of `root` that breaks the layering, as "file: header".
std::vector<std::string> LayeringViolations(const fs::path& root) {
    // Spaces are allowed around the hash, and the header name is group 1. The hash must be the
    // first thing on the line, so commented-out includes and the sample text in the test below are
    // not picked up when this folder is scanned.
    static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> violations;
    for (const char* folder : {"Engine", "Kiv", "Services", "Scene", "App", "Tools", "Bench", "Tests"}) {
        // Iterating over a missing folder would throw, and the sample tree has only some of them.
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            // Forward slashes on every platform, as the prefix tests expect.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                std::smatch match;
                if (!std::regex_search(line, match, kInclude)) continue;
                const std::string header = match[1];
                // The backends, and their own tests, may reach the libraries they wrap.
                const bool backend = file.starts_with("Engine/Backends/") || file.starts_with("Tests/Engine/Backends/");
                const bool platform = IsThirdPartyPlatformHeader(header) && !backend;
                // Headers such as vector match no prefix and get 6, so 6 is left out; otherwise
                // each standard include would count as upward. Kiv/Node.cpp (2) including
                // Services/AdsManager.h (3) is a breach.
                const bool upward = LayerOf(header) < 6 && LayerOf(header) > LayerOf(file);
                if (platform || upward) violations.push_back(file + ": " + header);
            }
        }
    }
    return violations;
}

}  // namespace

TEST(Layering, PlatformHeadersStayInTheBackendsAndNoLayerIncludesAHigherOne) {
    const std::vector<std::string> violations = LayeringViolations(STAIRFALL_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

TEST(Layering, TheCheckFindsEachKindOfBreach) {
    TestFolder tree;
    // Platform headers in a backend are allowed, so this file must not show up among the results.
    tree.Write("Engine/Backends/Sdl/Window.cpp", "#include <SDL.h>\n#include <sqlite3.h>\n");
    tree.Write("Engine/Core/Log.cpp", "#include \"Engine/Core/Log.h\"\n#include \"Kiv/Node.h\"\n");
    tree.Write("Kiv/Node.cpp", "#include <btBulletDynamicsCommon.h>\n#include \"Services/AdsManager.h\"\n");
    // The first include stays within layer 3 and is allowed. The odd spacing of the second checks
    // the pattern.
    tree.Write("Kiv/Application/Counter.cpp", "#include \"Services/AdsManager.h\"\n  #  include <AL/al.h>\n");
    tree.Write("Scene/Builder.cpp", "#include \"App/Game.h\"\n#include <epoxy/gl.h>\n");
    tree.Write("App/Main.cpp", "#include \"Scene/GameScene.h\"\n#include <SDL2/SDL_ttf.h>\n");
    tree.Write("Tests/AnyTest.cpp", "#include \"App/Game.h\"\n#include <GLES3/gl3.h>\n");
    const std::vector<std::string> expected = {
        "Engine/Core/Log.cpp: Kiv/Node.h",
        "Kiv/Node.cpp: btBulletDynamicsCommon.h",
        "Kiv/Node.cpp: Services/AdsManager.h",
        "Kiv/Application/Counter.cpp: AL/al.h",
        "Scene/Builder.cpp: App/Game.h",
        "Scene/Builder.cpp: epoxy/gl.h",
        "App/Main.cpp: SDL2/SDL_ttf.h",
        "Tests/AnyTest.cpp: GLES3/gl3.h",
    };
    std::vector<std::string> found = LayeringViolations(tree.Path());
    // Directory order is unspecified, so both lists are sorted before they are compared.
    std::sort(found.begin(), found.end());
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(found, sorted);
}
