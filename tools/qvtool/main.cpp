#include "Verbs.h"

#include <cstdio>
#include <string>
#include <vector>

int main() {
    std::fprintf(stderr, "usage: qvtool COMMAND FILE\n");
    return 2;
}
