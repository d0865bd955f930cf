/*
 * Hands Google Benchmark its flags, registers the program's cases, then runs them.
 */
#include "BenchMain.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    kelvar::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
