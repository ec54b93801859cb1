#!/bin/sh
# The four speed figures in one run of the release benchmarks, each program's
# full report kept in a folder and its figure lines printed at the end:
#   - decoding and dispatch against the hand-written decoder (bench_protocol),
#   - the sprite frame against the bare transforms (bench_engine_frame),
#   - 10,000 entities created and leaving with a scene against 1,000 (bench_entities),
#   - the first open of every registered window: median and the five slowest (bench_windows).
#
# Usage: bench/ratios.sh [build folder]   (default: build/release)
# Build the benchmarks first: cmake --preset release && ninja -C build/release bench_protocol \
#   bench_engine_frame bench_entities bench_windows
# The machine may be shared: each program measures its compared cases in the same spells of
# load (repetitions, least or median), so the ratios hold better than the times.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
bin=$build/bench
for program in bench_protocol bench_engine_frame bench_entities bench_windows; do
    if [ ! -x "$bin/$program" ]; then
        echo "ratios.sh: $bin/$program is missing; build it first (ninja -C $build $program)" >&2
        exit 1
    fi
done

reports=$(mktemp -d "${TMPDIR:-/tmp}/ratios.XXXXXX")
echo "Full reports in $reports"

# Runs a benchmark program with its arguments into a report of that name.
run() {
    name=$1
    shift
    echo "running $name ..."
    if ! "$@" >"$reports/$name.txt" 2>&1; then
        echo "ratios.sh: $name failed; its report: $reports/$name.txt" >&2
        tail -n 20 "$reports/$name.txt" >&2
        exit 1
    fi
}

run protocol "$bin/bench_protocol" --benchmark_filter='^BM_DecodeAndDispatch|^BM_HandWrittenDecodeAndDispatch'
run engine_frame "$bin/bench_engine_frame" --benchmark_filter='^BM_EngineFrame/2000/0|^BM_BareTransforms/2000/1|^BM_HudOverWalkingHero'
run entities "$bin/bench_entities" --benchmark_filter='^BM_CreateDestroy/1.*/1'
# The windows draw through OpenGL ES 2 into an offscreen window, which needs a display.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    run windows xvfb-run -a "$bin/bench_windows"
else
    run windows "$bin/bench_windows"
fi

echo
echo "Decoding and dispatch against the hand-written decoder:"
grep -E '^BM_DecodeAndDispatch +/ BM_HandWrittenDecodeAndDispatch' "$reports/protocol.txt" || echo "  (no ratio line)"
echo "Sprite frame against the bare transforms:"
grep -E '^BM_EngineFrame/2000/0 +/ BM_BareTransforms/2000/1' "$reports/engine_frame.txt" || echo "  (no ratio line)"
grep -E '^BM_HudOverWalkingHero +[0-9.]+ us$' "$reports/engine_frame.txt" || echo "  (no HUD frame line)"
echo "Leaving a scene, 10,000 entities against 1,000:"
grep -E '^BM_CreateDestroy/10000/1 +/ BM_CreateDestroy/1000/1' "$reports/entities.txt" || echo "  (no ratio line)"
echo "First open of the windows:"
sed -n '/^First open of/,/^$/p' "$reports/windows.txt" | sed '/^$/d'
