#pragma once

#include <iosfwd>
#include <memory>

#include "App/Options.h"

namespace App {

class Game;

/// The automation driver: one command per input line, one JSON object per answer line.
/// Unknown commands or names answer {"ok":false,"error":...} and the session goes on.
class Driver {
public:
    explicit Driver(const Options& options);
    ~Driver();

    /// Reads commands until `quit` or the end of `in`; returns the process exit code.
    int Run(std::istream& in, std::ostream& out);

private:
    struct Session;
    std::unique_ptr<Session> session;
};

}  // namespace App
