#!/usr/bin/env bash
# The soak: autoplayed battles on random levels, sides, difficulties and seeds, one after another, in
# the sanitizer build, until the time is up. Stops at the first sanitizer report, crash or ERROR line
# and prints the command that repeats that run.
#   QUORVEX            the program (build/asan-ubsan/quorvex)
#   SOAK_SECONDS       how long to soak (3600)
#   SOAK_MAX_MINUTES   the cap of battle clock of one battle (30)
set -uo pipefail
cd "$(dirname "$0")/../.."
QUORVEX=${QUORVEX:-build/asan-ubsan/quorvex}
SOAK_SECONDS=${SOAK_SECONDS:-3600}
SOAK_MAX_MINUTES=${SOAK_MAX_MINUTES:-30}
[ -x "$QUORVEX" ] || { echo "no $QUORVEX: build the asan-ubsan preset first (make soak does)" >&2; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
difficulties=(easy medium hard very_hard)
factions=(ant robot)
end=$(($(date +%s) + SOAK_SECONDS))
runs=0 clock=0

while :; do
    left=$((end - $(date +%s)))
    [ "$left" -gt 0 ] || break
    level=$((RANDOM % 22))
    difficulty=${difficulties[$((RANDOM % 4))]}
    faction=${factions[$((RANDOM % 2))]}
    seed=$(((RANDOM << 15) | RANDOM))
    data="$work/run-$runs"
    mkdir -p "$data"
    args=(--headless --battle "$level" --faction "$faction" --difficulty "$difficulty" --seed "$seed" --autoplay
        --until-end --max-minutes "$SOAK_MAX_MINUTES" --campaign-progress)
    # The last battle may be cut short when the time is up; that is the end of the soak, not a fault.
    QUORVEX_DATA_DIR="$data" timeout --signal=INT --kill-after=10 "$left" "$QUORVEX" "${args[@]}" >"$data/out" 2>"$data/err"
    rc=$?
    if [ "$rc" = 124 ] || { [ "$rc" -ne 0 ] && [ "$(date +%s)" -ge "$end" ]; }; then
        break
    fi
    runs=$((runs + 1))
    fault=""
    if grep -qE 'Sanitizer|runtime error:' "$data/err"; then
        fault="a sanitizer report"
    elif [ "$rc" -ne 0 ]; then
        fault="exit code $rc"
    elif grep -qE '^ERROR' "$data/err" "$data/out"; then
        fault="an ERROR line"
    fi
    if [ -n "$fault" ]; then
        echo "soak: $fault in run $runs:"
        grep -hE 'Sanitizer|runtime error:|^ERROR|^#[0-9]+ ' "$data/err" "$data/out" | head -40
        echo
        echo "repeat it with:"
        echo "  QUORVEX_DATA_DIR=\$(mktemp -d) SDL_AUDIODRIVER=dummy $QUORVEX ${args[*]}"
        exit 1
    fi
    result=$(grep -m1 '^result:' "$data/out" || echo "result: none")
    echo "soak: run $runs: level $level $faction $difficulty seed $seed: ${result#result: }"
    c=$(sed -n 's/^speed: \([0-9.]*\) s of battle clock.*/\1/p' "$data/out")
    clock=$(awk -v a="$clock" -v b="${c:-0}" 'BEGIN { print a + b }')
    rm -rf "$data"
done
echo "soak: $runs battles, $clock s of battle clock in $SOAK_SECONDS s, no fault found"
