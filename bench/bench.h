#pragma once
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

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

}  // namespace bench

#define BENCH_REGISTER(name, fn) static const bool bench_registered_##fn = ::bench::Register(name, fn)
