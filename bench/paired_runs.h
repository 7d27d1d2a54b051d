#pragma once
// The side-by-side timing every document benchmark runs: the module's path and its floor timed
// in interleaved pairs (which goes first alternates), one pair per benchmark iteration, the
// module's time reported as the iteration's. The result holds the median times and the median,
// lowest and highest ratio module / floor.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

struct PairedRuns {
    double module = 0, floor = 0;          // median seconds of each side
    double median = 0, low = 0, high = 0;  // ratios module / floor
};

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class Module, class Floor>
PairedRuns RunInterleaved(benchmark::State& state, Module&& module, Floor&& floor) {
    const auto time = [](auto&& f) {
        const auto s = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(f());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - s).count();
    };
    std::vector<double> ratios, modules, floors;
    for (auto _ : state) {
        double m = 0, f = 0;
        if (ratios.size() % 2 == 0) {
            m = time(module);
            f = time(floor);
        } else {
            f = time(floor);
            m = time(module);
        }
        state.SetIterationTime(m);
        ratios.push_back(m / f);
        modules.push_back(m);
        floors.push_back(f);
    }
    PairedRuns r;
    if (ratios.empty()) return r;
    r.module = Median(modules);
    r.floor = Median(floors);
    r.median = Median(ratios);
    r.low = *std::min_element(ratios.begin(), ratios.end());
    r.high = *std::max_element(ratios.begin(), ratios.end());
    state.counters["ratio"] = r.median;
    return r;
}

// The two lines every document benchmark ends with: both medians, the ratio's median and spread,
// and whether the median is within the target.
inline void PrintPairs(const PairedRuns& r, double target) {
    std::printf(
        "  module %.1f ms, floor %.1f ms; module / floor: median %.2f (min %.2f, max %.2f)\n"
        "  target: at most %.1f times the floor: %s\n",
        r.module * 1e3, r.floor * 1e3, r.median, r.low, r.high, target,
        r.median <= target ? "met" : "NOT met");
}

}  // namespace bench
