#include <cstdio>
#include <cstring>

#include "bench.h"

namespace bench {
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace bench

// rollwick_bench [NAME...]: runs the named benchmarks, or all of them.
int main(int argc, char** argv) {
    int status = 0;
    for (const bench::Entry& e : bench::Entries()) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], e.name) == 0;
        if (!wanted) continue;
        std::printf("== %s\n", e.name);
        std::fflush(stdout);
        status |= e.run();
    }
    return status;
}
