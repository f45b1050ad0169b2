#include "App/Version.h"

namespace App {

const char* const kVersion = STAIRFALL_VERSION;

}  // namespace App
