#include <cstdio>

int main() {
    std::fprintf(stderr, "usage: qvtool COMMAND FILE\n");
    return 2;
}
