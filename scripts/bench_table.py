#!/usr/bin/env python3
"""Turns the benchmark programs' JSON results into one Markdown table.

Usage: bench_table.py RESULTS_FOLDER SIZE...

Each row is one benchmark; a column per drawing size holds the median rate (entities per
second where the benchmark counts them, else the time of one run), and the last columns hold
the time at the largest size over the time at 100k and the benchmark's own counters at the
largest size. Benchmarks that do not run over the sizes get a row of their own with their
figure in a table of their own.
"""
import json
import pathlib
import sys

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
STANDARD_KEYS = {
    "name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
    "aggregate_name", "aggregate_unit", "iterations", "real_time", "cpu_time", "time_unit",
    "items_per_second", "bytes_per_second", "family_index", "per_family_instance_index",
    "label", "error_occurred", "error_message",
}


def size_label(size):
    for factor, suffix in ((1_000_000, "M"), (1_000, "k")):
        if size >= factor and size % factor == 0:
            return f"{size // factor}{suffix}"
    return str(size)


def rate_text(items_per_second):
    for factor, suffix in ((1e9, "G/s"), (1e6, "M/s"), (1e3, "k/s")):
        if items_per_second >= factor:
            return f"{items_per_second / factor:.3g} {suffix}"
    return f"{items_per_second:.3g} /s"


def time_text(seconds):
    for factor, suffix in ((1.0, "s"), (1e-3, "ms"), (1e-6, "us")):
        if seconds >= factor:
            return f"{seconds / factor:.3g} {suffix}"
    return f"{seconds / 1e-9:.3g} ns"


def medians(folder):
    """(program, benchmark name, argument or None) -> median entry."""
    found = {}
    for path in sorted(pathlib.Path(folder).glob("*.json")):
        for entry in json.loads(path.read_text()).get("benchmarks", []):
            if entry.get("aggregate_name", "median") != "median":
                continue
            # Options such as real_time or iterations:1 are not part of the benchmark's name.
            parts = [part for part in entry["run_name"].split("/")
                     if part != "real_time" and ":" not in part]
            argument = int(parts[1]) if len(parts) > 1 and parts[1].isdigit() else None
            found[(path.stem, parts[0], argument, "/".join(parts[1:]))] = entry
    return found


def seconds(entry):
    return entry["real_time"] * UNIT_SECONDS[entry["time_unit"]]


def figure(entry):
    if entry.get("error_occurred"):
        return "failed"
    if "items_per_second" in entry:
        return rate_text(entry["items_per_second"])
    return time_text(seconds(entry))


def counters_text(entry):
    extra = [f"{key} {value:.4g}" for key, value in sorted(entry.items())
             if key not in STANDARD_KEYS and isinstance(value, (int, float))]
    return ", ".join(extra)


def main():
    folder, sizes = sys.argv[1], [int(size) for size in sys.argv[2:]]
    results = medians(folder)
    largest = max(sizes)
    header = ["benchmark"] + [size_label(size) for size in sizes]
    header += [f"{size_label(largest)} / 100k time", f"counters at {size_label(largest)}"]
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    rows = {}
    for (program, name, argument, rest), entry in results.items():
        if argument in sizes and rest == str(argument):
            rows.setdefault((program, name), {})[argument] = entry
    for (program, name), by_size in sorted(rows.items()):
        cells = [name] + [figure(by_size[size]) if size in by_size else "" for size in sizes]
        ratio = ""
        if largest in by_size and 100000 in by_size and largest != 100000:
            ratio = f"{seconds(by_size[largest]) / seconds(by_size[100000]):.1f}"
        cells += [ratio, counters_text(by_size[largest]) if largest in by_size else ""]
        print("| " + " | ".join(cells) + " |")
    fixed = [(key, entry) for key, entry in sorted(results.items(), key=lambda r: r[0][:2])
             if not (key[2] in sizes and key[3] == str(key[2]))]
    if not fixed:
        return
    print("\n| benchmark at its own size | median | counters |\n|---|---|---|")
    for (program, name, argument, rest), entry in fixed:
        label = name + ("/" + rest if rest else "")
        print(f"| {label} | {figure(entry)} | {counters_text(entry)} |")

if __name__ == "__main__":
    main()
