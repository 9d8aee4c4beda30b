// Placeholder entry point until the command line lands.
#include <cstdio>

int main() {
    std::puts("shopfloor: engine foundation build");
    return 0;
}
