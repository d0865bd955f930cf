#!/usr/bin/python3
"""kelvar-puzzle against the literal reference as whole processes: for each speed case (the
layout settings and seeds of generation_bench), `kelvar-puzzle --seed S` and `literal_puzzle` run
in turns, their outputs checked byte for byte, and each one's CPU time (user and system, from the
kernel's accounting, which a loaded machine disturbs less than the wall clock) taken per run. Per
case the ratio of the medians; over the cases their geometric mean and the lowest.

    python3 bench/whole_process_ratios.py BUILD_DIR [ROUNDS [BEFORE]]

BUILD_DIR: a native tree with kelvar-puzzle and bench/literal_puzzle (build/release); BEFORE:
another kelvar-puzzle, such as an older build's, timed in the same turns.
"""
import math
import os
import statistics
import subprocess
import sys

# rows, columns, ratio, shortest and longest field, No Lakes, seeds
SETTINGS = [
    (10, 10, 50, 2, 9, 1, range(1, 11)),
    (25, 25, 50, 2, 9, 1, (1, 2, 5, 6, 9)),
    (25, 25, 70, 2, 9, 1, (1, 2, 3, 4, 5)),
    (18, 18, 60, 4, 7, 1, (3, 12, 13, 16, 20)),
    (10, 10, 30, 2, 5, 1, (14, 18, 24)),
    (9, 9, 99, 2, 9, 0, (3,)),
    (10, 10, 80, 3, 9, 0, (21, 28, 30)),
]


def run(command):
    """The process's output and its CPU seconds."""
    read, write = os.pipe()
    process = subprocess.Popen(command, stdout=write, stderr=subprocess.DEVNULL)
    os.close(write)
    chunks = []
    with os.fdopen(read, "rb") as pipe:
        while chunk := pipe.read(65536):
            chunks.append(chunk)
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"{command[0]} exited with {status}")
    return b"".join(chunks), usage.ru_utime + usage.ru_stime


def main():
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    programs = {"fast": os.path.join(build, "tools/kelvar-puzzle/kelvar-puzzle")}
    if len(sys.argv) > 3:
        programs["before"] = sys.argv[3]
    literal = os.path.join(build, "bench/literal_puzzle")
    ratios = {name: [] for name in programs}
    print(f"{'case':38} {'literal':>10} {'kelvar-puzzle':>14} {'ratio':>7}" +
          (f" {'before':>10} {'ratio':>7}" if "before" in programs else ""))
    for rows, columns, ratio, low, high, lakes, seeds in SETTINGS:
        for seed in seeds:
            settings = [str(n) for n in (rows, columns, ratio, low, high, lakes, seed)]
            options = ["--rows", settings[0], "--columns", settings[1], "--ratio", settings[2], "--min-field",
                       settings[3], "--max-field", settings[4], "--no-lakes", settings[5], "--seed", settings[6]]
            commands = {"literal": [literal] + settings}
            commands.update({name: [program] + options for name, program in programs.items()})
            times = {name: [] for name in commands}
            outputs = {}
            for _ in range(rounds):
                for name, command in commands.items():
                    outputs[name], seconds = run(command)
                    times[name].append(seconds)
            if any(output != outputs["literal"] for output in outputs.values()):
                sys.exit(f"outputs differ for {' '.join(settings)}")
            medians = {name: statistics.median(values) for name, values in times.items()}
            line = f"{rows}x{columns} ratio {ratio} fields {low}-{high}{' lakes' if not lakes else ''} seed {seed}"
            line = f"{line:38} {medians['literal'] * 1e3:7.2f} ms"
            for name in programs:
                ratios[name].append(medians["literal"] / medians[name])
                line += f" {medians[name] * 1e3:11.2f} ms {ratios[name][-1]:7.1f}"
            print(line)
    for name, values in ratios.items():
        mean = math.exp(sum(map(math.log, values)) / len(values))
        print(f"{'kelvar-puzzle' if name == 'fast' else name}: {len(values)} cases, outputs identical, geometric "
              f"mean {mean:.1f}, lowest {min(values):.1f} (CPU time, medians of {rounds} rounds)")


if __name__ == "__main__":
    main()
