#pragma once

// The benchmarks' clock and what they make of many timed runs: the best shows the code's own
// cost, the median what a busy machine adds.

#include <algorithm>
#include <chrono>
#include <vector>

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double us_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The middle value; of an even count the upper of the two.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Timing {
    double best;
    double median;
};

inline Timing best_and_median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return { values.front(), values[values.size() / 2] };
}

// Microseconds per call over `repetitions` repetitions of `calls` calls of step(i).
template <typename Step> Timing time_calls(int repetitions, int calls, Step step)
{
    std::vector<double> per_call;
    for (int r = 0; r < repetitions; ++r) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < calls; ++i)
            step(i);
        per_call.push_back(us_since(start) / calls);
    }
    return best_and_median(per_call);
}

// Microseconds per repetition of step().
template <typename Step> Timing time_repetitions(int repetitions, Step step)
{
    return time_calls(repetitions, 1, [&](int) { step(); });
}

// The shortest run of work in microseconds, after one run that warms the caches: runs go on
// for at least `least_time` and `least_runs`. The machine is shared, and other work only ever
// makes a run slower.
template <typename Work>
double best_microseconds(Work&& work, std::chrono::milliseconds least_time, int least_runs)
{
    work();
    double best = 1e30;
    int runs = 0;
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < least_time || runs < least_runs) {
        const Clock::time_point before = Clock::now();
        work();
        best = std::min(best, us_since(before));
        ++runs;
    }
    return best;
}
