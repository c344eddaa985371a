#pragma once
// Benchmarks whose figures are printed as ratios against an anchor measured in the same run. A single
// repetition on a noisy machine says little, and families run one after the other drift apart, so
// unless the command line says otherwise every benchmark runs five times, interleaved at random, and
// each benchmark's own figures are medians. Ratios against an anchor are paired: the two bodies run
// alternately (A B A B ...), a ratio is taken within each pair and the median of those is printed with
// the load average, so a change of load between pairs cancels out.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Seconds per iteration.
struct Times {
    double real = 0, cpu = 0;
};

inline double MedianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            const Times t{run.real_accumulated_time / static_cast<double>(run.iterations),
                          run.cpu_accumulated_time / static_cast<double>(run.iterations)};
            // With aggregates only on the command line the repetitions never reach a reporter.
            if (run.run_type == Run::RT_Iteration)
                samples_[run.run_name.str()].push_back(t);
            else if (run.aggregate_name == "median")
                reportedMedians_[run.run_name.str()] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median over the repetitions of `name` ("BM_Family/arg"); nullptr when it did not run.
    const Times* Find(const std::string& name) const {
        auto it = medians_.find(name);
        if (it != medians_.end()) return &it->second;
        auto samples = samples_.find(name);
        if (samples != samples_.end()) return &(medians_[name] = Median(samples->second));
        auto reported = reportedMedians_.find(name);
        return reported == reportedMedians_.end() ? nullptr : &reported->second;
    }

private:
    static Times Median(std::vector<Times> samples) {
        auto middle = [&](double Times::*field) {
            std::vector<double> v;
            for (const Times& t : samples) v.push_back(t.*field);
            return MedianOf(std::move(v));
        };
        return {middle(&Times::real), middle(&Times::cpu)};
    }

    std::map<std::string, std::vector<Times>> samples_;
    std::map<std::string, Times> reportedMedians_;
    mutable std::map<std::string, Times> medians_;
};

// "load 5.1 4.8 4.0": the machine's load averages over 1, 5 and 15 minutes.
inline std::string LoadAverage() {
    double load[3] = {0, 0, 0};
    char text[64];
    if (getloadavg(load, 3) != 3) return "load unknown";
    std::snprintf(text, sizeof text, "load %.1f %.1f %.1f", load[0], load[1], load[2]);
    return text;
}

// Seconds of one call.
inline double TimeOnce(const std::function<void()>& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct PairedRatio {
    double ratio = 0;          // median of b / a over the pairs
    double low = 0, high = 0;  // the smallest and largest ratio of a pair
    double a = 0, b = 0;       // median seconds of one sample of each
    int pairs = 0;
    std::vector<std::pair<double, double>> samples;  // seconds of a and b, pair by pair
};

// `pairs` pairs of samples, A first then B; a sample is one call of the body, which returns the seconds
// it measured (so that it can leave its own setting up out). A first warm-up pair is not counted.
inline PairedRatio PairedTimed(const std::function<double()>& a, const std::function<double()>& b,
                               int pairs = 11) {
    a();
    b();
    std::vector<double> ratios, as, bs;
    PairedRatio out;
    for (int i = 0; i < pairs; ++i) {
        const double ta = a(), tb = b();
        if (ta <= 0 || tb <= 0) continue;  // a failed sample
        as.push_back(ta);
        bs.push_back(tb);
        ratios.push_back(tb / ta);
        out.samples.push_back({ta, tb});
    }
    if (ratios.empty()) return out;
    out.ratio = MedianOf(ratios);
    out.low = *std::min_element(ratios.begin(), ratios.end());
    out.high = *std::max_element(ratios.begin(), ratios.end());
    out.a = MedianOf(as);
    out.b = MedianOf(bs);
    out.pairs = static_cast<int>(ratios.size());
    return out;
}

// The same, each sample timed whole.
inline PairedRatio Paired(const std::function<void()>& a, const std::function<void()>& b, int pairs = 11) {
    return PairedTimed([&] { return TimeOnce(a); }, [&] { return TimeOnce(b); }, pairs);
}

// One line: "  <what>: 1.07x (0.98-1.15 over 11 pairs; 12.0 us against 11.2 us; load 5.1 4.8 4.0)",
// each sample's time divided by `ops`, the operations it ran.
inline void PrintPaired(const char* what, const PairedRatio& r, int ops = 1) {
    auto shown = [](double seconds, char* out, size_t size) {
        if (seconds >= 1e-3)
            std::snprintf(out, size, "%.2f ms", seconds * 1e3);
        else
            std::snprintf(out, size, "%.2f us", seconds * 1e6);
    };
    char a[32], b[32];
    shown(r.b / ops, b, sizeof b);
    shown(r.a / ops, a, sizeof a);
    std::printf("  %s: %.2fx (%.2f-%.2f over %d pairs; %s against %s; %s)\n", what, r.ratio, r.low, r.high,
                r.pairs, b, a, LoadAverage().c_str());
}

// Runs the benchmarks of the program (five interleaved repetitions unless the command line sets
// repetitions or interleaving), then `printRatios`.
inline int RunWithMedians(int argc, char** argv,
                          const std::function<void(const MedianReporter&)>& printRatios) {
    std::vector<char*> args(argv, argv + argc);
    auto given = [&](const char* flag) {
        return std::any_of(args.begin(), args.end(), [&](const char* a) { return std::strstr(a, flag); });
    };
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!given("--benchmark_repetitions")) args.push_back(repetitions);
    if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleaving);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
