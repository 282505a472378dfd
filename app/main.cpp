// Entry point of the player program. The player window is not built yet: until it is, this
// program says so and points at the command-line front end, which plays files already.
#include <cstdio>

int main() {
    std::fprintf(stderr,
                 "tavorin: the player window is not built yet; play files with "
                 "\"tavorin-cli play PATH\" meanwhile.\n");
    return 1;
}
