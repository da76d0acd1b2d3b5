// The one entry point of the benchmark program; each subject adds its own *_bench.cpp.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
