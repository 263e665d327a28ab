#!/usr/bin/env bash
# The balance table: every campaign level at every difficulty, the human's side autoplayed to the
# battle's decision (or the cap of battle clock) with a fixed seed and the progress of a player who has
# completed the levels leading to it, several at a time. Writes docs/balance.md.
#   QUORVEX   the program (build/release/quorvex)
#   SEED      the seed of every run (1)
#   JOBS      runs at a time (8)
#   FACTION   the human's side (ant)
#   OUT       the table (docs/balance.md)
set -euo pipefail
cd "$(dirname "$0")/../.."
QUORVEX=${QUORVEX:-build/release/quorvex}
SEED=${SEED:-1}
JOBS=${JOBS:-8}
FACTION=${FACTION:-ant}
OUT=${OUT:-docs/balance.md}
MAX_MINUTES=90
[ -x "$QUORVEX" ] || { echo "no $QUORVEX: build it first (make build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVEX SEED FACTION MAX_MINUTES work

run_one() {
    local level=$1 difficulty=$2 dir="$work/$1-$2"
    mkdir -p "$dir/data"
    # Each run keeps its log and progress in a folder of its own.
    QUORVEX_DATA_DIR="$dir/data" SDL_AUDIODRIVER=dummy "$QUORVEX" --headless --battle "$level" \
        --faction "$FACTION" --difficulty "$difficulty" --seed "$SEED" --autoplay --until-end \
        --max-minutes "$MAX_MINUTES" --campaign-progress >"$dir/out" 2>"$dir/err" || echo "exit $?" >>"$dir/out"
}
export -f run_one

difficulties="easy medium hard very_hard"
start=$(date +%s)
for level in $(seq 0 21); do
    for d in $difficulties; do echo "$level $d"; done
done | xargs -P "$JOBS" -n 2 bash -c 'run_one "$0" "$1"'
elapsed=$(($(date +%s) - start))

type_of() {
    if [ "$1" = 21 ]; then echo "both"; elif [ $(($1 % 2)) = 0 ]; then echo "vs computer"; else echo "turret defence"; fi
}

# One row per run: the decision and, per faction (ANT / ROBOT / BUG), units made, lost and bases taken.
row() {
    local level=$1 difficulty=$2 out="$work/$1-$2/out" err="$work/$1-$2/err"
    awk -v level="$level" -v difficulty="$difficulty" -v type="$(type_of "$level")" \
        -v errors="$(grep -c '^ERROR' "$err" || true)" '
        function field(line, name,    m) {
            if (match(line, name " [0-9-]+")) return substr(line, RSTART + length(name) + 1, RLENGTH - length(name) - 1)
            return "?"
        }
        /^result: .* wins at / { winner = $2; clock = $5 }
        /^result: no decision/ { winner = "none (cap)"; clock = $5 }
        /^summary / {
            f = $2; sub(":", "", f)
            made[f] = field($0, "made"); lost[f] = field($0, "lost"); taken[f] = field($0, "taken")
        }
        /^speed: / { speed = $(NF - 3) }
        /^exit / { winner = "crashed (" $0 ")" }
        END {
            if (winner == "") winner = "no result"
            t = clock + 0
            printf "| %s | %s | %s | %s | %d:%02d | %s / %s / %s | %s / %s / %s | %s / %s / %s | %sx | %s |\n",
                level, type, difficulty, winner, int(t / 60), int(t) % 60,
                made["ANT"], made["ROBOT"], made["BUG"], lost["ANT"], lost["ROBOT"], lost["BUG"],
                taken["ANT"], taken["ROBOT"], taken["BUG"], speed, errors
        }' "$out"
}

table="$work/table"
for level in $(seq 0 21); do
    for d in $difficulties; do row "$level" "$d"; done
done >"$table"

# The two aims: nothing decided in its first three minutes; everything decided on medium.
early=$(awk -F'|' '$5 !~ /none|crashed|no result/ { split($6, t, ":"); if (t[1] * 60 + t[2] < 180) { gsub(/ /, "", $2); gsub(/ /, "", $4); print "level " $2 " " $4 } }' "$table" | paste -sd, - | sed 's/,/, /g')
undecided=$(awk -F'|' '$4 ~ /medium/ && $5 ~ /none|crashed|no result/ { gsub(/ /, "", $2); print $2 }' "$table" | paste -sd, - | sed 's/,/, /g')

{
    echo "# Balance table"
    echo
    echo "Every campaign level at every difficulty, the human's side ($FACTION) played by the autoplayer"
    echo "(\`quorvex --headless --battle N --difficulty D --seed $SEED --autoplay --until-end --campaign-progress\`,"
    echo "written by \`make balance\`): the progress is that of a player who has completed every level leading"
    echo "to the level, so the artifacts and mutations unlocked are the ones that player would have. A battle"
    echo "runs to its decision or to $MAX_MINUTES minutes of battle clock. Units made and lost and bases taken are"
    echo "per faction, ANT / ROBOT / BUG; the speed is battle clock over wall time; errors counts ERROR lines."
    echo
    echo "| Level | Type | Difficulty | Winner | Clock | Made | Lost | Bases taken | Speed | Errors |"
    echo "|---|---|---|---|---|---|---|---|---|---|"
    cat "$table"
    echo
    echo "Decided in the first three minutes: ${early:-none}. Undecided on medium: ${undecided:-none}."
    echo "88 runs, $JOBS at a time, in $elapsed s of wall time."
    if [ -f tools/scripts/balance-note.md ]; then
        echo
        cat tools/scripts/balance-note.md
    fi
} >"$OUT"
echo "wrote $OUT ($elapsed s); decided in the first three minutes: ${early:-none}; undecided on medium: ${undecided:-none}"
