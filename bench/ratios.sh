#!/bin/sh
# The speed goals in one run of the release benchmarks, each program's full
# report kept in a folder, every goal's ratio printed beside its goal at the
# end:
#   - decoding and dispatch against the hand-written decoder (bench_protocol), at most 1.3x,
#   - the sprite frame against the bare transforms (bench_engine_frame), at most 7.5x,
#   - 10,000 entities created and leaving with a scene against 1,000 (bench_entities), at most 13x,
#   - a frame of 1,000 moving name plates against one of 100, the crowd spread
#     over the map (bench_entities), at most 12x,
#   - the same with every figure on the screen (bench_entities), at most 12x,
#   - a frame of 10,000 patrolling monsters against one of 1,000 (bench_entities), at most 12x,
#   - the allocations of a frame of the plates on the screen, 1,000 against 100
#     (bench_entities): fewer than 9 more, no allocation for each plate;
# beside them, figures without a goal: the HUD frame, the frame of 1,000 name
# plates at rest against one where they move, the allocations of a frame of
# the plates on the screen, and the first open of every registered window
# (median and the five slowest, bench_windows).
# The status is 1 when a goal is missed (or a program failed), 0 otherwise.
#
# Usage: bench/ratios.sh [build folder]   (default: build/release)
# The four programs (bench_protocol, bench_engine_frame, bench_entities,
# bench_windows) are brought up to date in that folder first; make it once
# with `cmake --preset release`.
# The machine may be shared: each program measures its compared cases in the same spells of
# load (repetitions interleaved at random, the least time of each), so the ratios hold better
# than the times; on a busy machine compare several runs.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
bin=$build/bench
programs="bench_protocol bench_engine_frame bench_entities bench_windows"
if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "ratios.sh: $build is no build folder; make it with cmake --preset release" >&2
    exit 1
fi
# shellcheck disable=SC2086
if ! cmake --build "$build" --target $programs >/dev/null; then
    echo "ratios.sh: building the benchmarks failed: cmake --build $build --target $programs" >&2
    exit 1
fi
for program in $programs; do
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
run entities "$bin/bench_entities" --benchmark_filter='^BM_CreateDestroy/1.*/1|^BM_NamePlates|^BM_Patrol'
# The windows draw through OpenGL ES 2 into an offscreen window, which needs a display.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    run windows xvfb-run -a "$bin/bench_windows"
else
    run windows "$bin/bench_windows"
fi

# The ratio of the line "a / b  N.NNx" of a report, or nothing.
ratio_of() {
    grep -E "^$2 +/ $3 " "$reports/$1.txt" | awk '{ sub(/x$/, "", $NF); print $NF }' | tail -n 1
}

missed=0
# goal <report> <benchmark> <against> <most> <what>
goal() {
    r=$(ratio_of "$1" "$2" "$3")
    if [ -z "$r" ]; then
        printf '  %-58s %8s   goal %5sx  NO FIGURE\n' "$5" "-" "$4"
        missed=1
        return
    fi
    verdict=$(awk -v r="$r" -v g="$4" 'BEGIN { print (r <= g) ? "within" : "MISSED" }')
    [ "$verdict" = within ] || missed=1
    printf '  %-58s %7.2fx   goal %5sx  %s\n' "$5" "$r" "$4" "$verdict"
}

echo
echo "Goals (ratio, goal, verdict):"
goal protocol BM_DecodeAndDispatch BM_HandWrittenDecodeAndDispatch 1.3 "decoding and dispatch / the hand-written decoder"
goal engine_frame BM_EngineFrame/2000/0 BM_BareTransforms/2000/1 7.5 "sprite frame / the bare transforms"
goal entities BM_CreateDestroy/10000/1 BM_CreateDestroy/1000/1 13 "leaving a scene, 10,000 entities / 1,000"
goal entities BM_NamePlates/1000/1 BM_NamePlates/100/1 12 "moving name plates, 1,000 / 100, a frame"
goal entities BM_NamePlatesOnScreen/1000 BM_NamePlatesOnScreen/100 12 "name plates all on the screen, 1,000 / 100, a frame"
goal entities BM_Patrol/10000 BM_Patrol/1000 12 "patrolling monsters, 10,000 / 1,000, a frame"
# The allocations of a frame of the plates on the screen: no more at 1,000
# plates than at 100, but for fewer than one for every hundred plates more.
allocations_of() {
    grep -E "^Allocations a frame, $1 name plates on the screen: " "$reports/entities.txt" | awk '{ print $NF }' | tail -n 1
}
few=$(allocations_of 100)
many=$(allocations_of 1000)
if [ -z "$few" ] || [ -z "$many" ]; then
    printf '  %-58s %8s   goal %6s  NO FIGURE\n' "allocations a frame, plates on the screen, 1,000 - 100" "-" "< 9"
    missed=1
else
    verdict=$(awk -v a="$many" -v b="$few" 'BEGIN { print (a - b < 9) ? "within" : "MISSED" }')
    [ "$verdict" = within ] || missed=1
    printf '  %-58s %8.1f   goal %6s  %s\n' "allocations a frame, plates on the screen, 1,000 - 100" \
        "$(awk -v a="$many" -v b="$few" 'BEGIN { print a - b }')" "< 9" "$verdict"
fi
echo
echo "Without a goal:"
rest=$(ratio_of entities BM_NamePlates/1000/0 BM_NamePlates/1000/1)
printf '  %-58s %7sx\n' "1,000 name plates at rest / moving, a frame" "${rest:--}"
grep -E '^Allocations a frame' "$reports/entities.txt" | sed 's/^/  /' || true
grep -E '^BM_HudOverWalkingHero +[0-9.]+ us$' "$reports/engine_frame.txt" | sed 's/^/  /' || echo "  (no HUD frame line)"
echo "First open of the windows:"
sed -n '/^First open of/,/^$/p' "$reports/windows.txt" | sed '/^$/d'
exit "$missed"
