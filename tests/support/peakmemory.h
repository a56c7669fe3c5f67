#pragma once
// The process's peak resident memory, for benchmarks that report what an output costs.
#include <sys/resource.h>

inline double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
