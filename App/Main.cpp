#include <cstdio>

#include "App/DemoOptions.h"
#include "App/DemoRunner.h"

int main(int argc, char** argv) {
    const App::DemoOptions demo = App::ParseDemoOptions(argc, argv);
    if (demo.demo) return App::RunDemo(demo);
    std::puts("stairfall: nothing to run yet (try --demo)");
    return 0;
}
