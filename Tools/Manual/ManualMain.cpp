// Writes the manual page stairfall(6) to standard output: stairfall_manual > stairfall.6
#include <cstdio>

#include "App/ManualPage.h"

int main() { return std::fputs(App::ManualPage().c_str(), stdout) < 0 ? 1 : 0; }
