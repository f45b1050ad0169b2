#pragma once

#include <string>

namespace App {

/// The manual page stairfall(6) in troff, its options written from the same table as --help.
std::string ManualPage();

}  // namespace App
