#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace Bench {

/// Per-frame samples of one benchmark, reported as median, p95, p99 and mean counters.
class FrameTimes {
public:
    explicit FrameTimes(int reserve) { samples.reserve(static_cast<std::size_t>(reserve)); }

    void Add(double value) { samples.push_back(value); }
    int Count() const { return static_cast<int>(samples.size()); }
    /// The value below which `fraction` of the samples lie (nearest rank).
    double Percentile(double fraction) const {
        if (samples.empty()) return 0.0;
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[index];
    }
    /// Per sample, the lower of this one and the other's sample at the same place (the same
    /// count of samples from a repeated, identical session).
    FrameTimes LowerOfEach(const FrameTimes& other) const {
        FrameTimes lower(Count());
        for (std::size_t i = 0; i < samples.size() && i < other.samples.size(); ++i)
            lower.Add(std::min(samples[i], other.samples[i]));
        return lower;
    }
    /// Counters `<prefix>median_<unit>`, `<prefix>p95_<unit>`, `<prefix>p99_<unit>`, `<prefix>mean_<unit>`.
    void Report(benchmark::State& state, const std::string& unit, const std::string& prefix = "") const {
        double sum = 0.0;
        for (double v : samples) sum += v;
        state.counters[prefix + "median_" + unit] = Percentile(0.5);
        state.counters[prefix + "p95_" + unit] = Percentile(0.95);
        state.counters[prefix + "p99_" + unit] = Percentile(0.99);
        state.counters[prefix + "mean_" + unit] = samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
    }

private:
    std::vector<double> samples;
};

}  // namespace Bench
