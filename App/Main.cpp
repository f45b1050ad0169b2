#include <cstdio>

int main() {
    std::puts("stairfall: nothing to run yet");
    return 0;
}
