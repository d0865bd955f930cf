#!/usr/bin/python3
"""The layout search's speed against the literal reference, both timed in one run of
generation_bench: per setting the literal time per puzzle over the fast one, and their geometric
mean over the settings. Each repetition runs both searches of every setting in turn.

    python3 bench/layout_ratios.py build/release/bench/generation_bench [REPETITIONS]
"""
import json
import math
import subprocess
import sys


def main():
    bench = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    output = subprocess.run([bench, "--benchmark_filter=^generateLayout/", "--benchmark_format=json",
                             "--benchmark_min_time=0.5s", f"--benchmark_repetitions={repetitions}",
                             "--benchmark_report_aggregates_only=true"],
                            check=True, capture_output=True, text=True).stdout
    medians = {}
    for run in json.loads(output)["benchmarks"]:
        if run.get("aggregate_name") == "median":
            _, kind, setting = run["run_name"].split("/")
            medians.setdefault(setting, {})[kind] = run["per_puzzle"]
    ratios = []
    print(f"{'setting':36} {'literal':>11} {'fast':>11} {'ratio':>7}")
    for setting, times in medians.items():
        ratio = times["literal"] / times["fast"]
        ratios.append(ratio)
        print(f"{setting:36} {times['literal'] * 1e3:8.3f} ms {times['fast'] * 1e3:8.4f} ms {ratio:7.1f}")
    mean = math.exp(sum(map(math.log, ratios)) / len(ratios))
    print(f"geometric mean {mean:.1f}, lowest {min(ratios):.1f} (medians of {repetitions} repetitions)")


if __name__ == "__main__":
    main()
