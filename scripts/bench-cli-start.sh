#!/usr/bin/env bash
# The cost of one waterway-cli call against the floor of an iostream
# hello-world built with the same compiler and flags; goal: at most 1.3 times.
# hyperfine (Debian's) runs the commands interleaved in one run, after warm-up
# rounds; installed when missing. The tool is measured on a command that loads
# nothing (peak-flow) and on one that decodes the county map (county).
# Usage: scripts/bench-cli-start.sh [BUILD_DIR [RUNS]]   (defaults: build, 300)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-300}
if ! command -v hyperfine > /dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends hyperfine > /dev/null
fi
cmake --build "$build" --target waterway-cli > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/hello.cpp" <<'CPP'
#include <iostream>
int main() { std::cout << "{\"hello\": true}\n"; }
CPP
flags=$(sed -n 's/^CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=//p' "$build/CMakeCache.txt")
# shellcheck disable=SC2086
c++ -std=c++20 $flags -ffp-contract=off "$work/hello.cpp" -o "$work/hello"
cli=$build/src/cli/waterway-cli
echo "shared objects mapped: hello $(ldd "$work/hello" | wc -l), waterway-cli $(ldd "$cli" | wc -l)"
hyperfine -N --style basic --warmup 30 --runs "$runs" --export-json "$work/times.json" \
  -n hello "$work/hello" \
  -n peak-flow "$cli peak-flow --slope 3 --area 100 --curve-number 72 --flow-length 6500 --rainfall 4.4" \
  -n county "$cli county 200 182" > "$work/hyperfine.log"
python3 - "$work/times.json" <<'PY'
import json, statistics, sys
results = {r["command"]: r["times"] for r in json.load(open(sys.argv[1]))["results"]}
hello = statistics.median(results["hello"])
for name, times in results.items():
    m = statistics.median(times)
    print(f"{name:10s} median {m * 1000:6.3f} ms  mean {statistics.mean(times) * 1000:6.3f} ms  "
          f"{m / hello:5.2f} x hello")
PY
