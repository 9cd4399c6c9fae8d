#!/usr/bin/env python3
"""Prints the benchmark table: one row per figure with our median, the target or the peer's
figure where one exists, and the ratio (ours / reference; at most 1.00 meets it)."""
import json
import pathlib
import sys

UNIT = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def targets(path):
    found = {}
    for line in path.read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            name, micros, what = line.split("\t", 2)
            found[name] = (float(micros), what)
    return found


def main():
    results, peers = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    goals = targets(pathlib.Path(__file__).with_name("targets.tsv"))
    rows = []
    for report in sorted(results.glob("*.json")):
        for bench in json.loads(report.read_text()).get("benchmarks", []):
            if bench.get("aggregate_name") not in (None, "median"):
                continue
            name = bench["run_name"]
            ours = bench["real_time"] * UNIT[bench["time_unit"]]
            goal = goals.get(name)
            if goal:
                rows.append((name, f"{ours:.2f} us", f"target {goal[0]:g} us", f"{ours / goal[0]:.2f}"))
            else:
                rows.append((name, f"{ours:.2f} us", "-", "-"))
    if peers.exists():
        for line in peers.read_text().splitlines():
            parts = line.split("\t")
            if len(parts) == 4:
                rows.append(tuple(parts))
    header = ("figure", "ours", "reference", "ratio")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
    for row in [header] + rows:
        print("  ".join(cell.ljust(widths[i]) for i, cell in enumerate(row)))


if __name__ == "__main__":
    main()
