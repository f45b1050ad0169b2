/*
 * Reads the command line in one left-to-right pass over a struct of defaults. A flag with a value
 * also consumes the next argument, and the first bad value ends the pass, so callers must check
 * error before using the rest.
 */
#include "App/DemoOptions.h"

#include <charconv>
#include <cstring>

namespace App {

DemoOptions ParseDemoOptions(int argc, const char* const* argv) {
    DemoOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(flag, "--demo") == 0) {
            options.demo = true;
        } else if (std::strcmp(flag, "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(flag, "--fullscreen") == 0) {
            options.fullscreen = true;
        } else if (std::strcmp(flag, "--no-vsync") == 0) {
            options.vsync = false;
        } else if (std::strcmp(flag, "--screenshot") == 0) {
            if (!hasValue) {
                options.error = "--screenshot needs a file name";
                return options;
            }
            // Stepping i past the value keeps it from being read as a flag, even when it looks
            // like one.
            options.screenshot = argv[++i];
        } else if (std::strcmp(flag, "--frames") == 0) {
            const char* value = hasValue ? argv[++i] : "";
            const char* end = value + std::strlen(value);
            const auto [stop, failed] = std::from_chars(value, end, options.frames);
            // Requiring stop to reach end rejects trailing text: "12x" parses as 12 but stops at
            // the x.
            if (failed != std::errc() || stop != end || options.frames < 1) {
                options.error = std::string("--frames needs a positive whole number, not '") + value + "'";
                return options;
            }
        }
    }
    return options;
}

}  // namespace App
