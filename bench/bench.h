#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

/// A benchmark prints its own figures; it is not a test and asserts nothing.
struct Entry {
    const char* name;
    int (*run)();
};
std::vector<Entry>& Entries();
inline bool Register(const char* name, int (*run)()) {
    Entries().push_back({name, run});
    return true;
}

inline double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

/// Median of `runs` timings of fn, in milliseconds.
inline double MedianMs(int runs, const std::function<void()>& fn) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        double start = NowMs();
        fn();
        times.push_back(NowMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// Median wall time of `runs` runs of a program (args[0], a path) to its exit, in
/// milliseconds, its output to /dev/null. Runs that fail to start or exit non-zero are
/// counted in `failures`.
inline double MedianProcessMs(std::vector<std::string> args, int runs, int* failures) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    *failures = 0;
    const double ms = MedianMs(runs, [&] {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) < 0 ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++*failures;
    });
    posix_spawn_file_actions_destroy(&quiet);
    return ms;
}

}  // namespace bench

#define BENCH_REGISTER(name, fn) static const bool bench_registered_##fn = ::bench::Register(name, fn)
