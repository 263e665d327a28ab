#!/usr/bin/env bash
# clang-tidy over our own code (engine/, Scripts/, Scene/, app/, tools/) with .clang-tidy; every
# finding fails the run. The test suites and benchmarks are left out: their fixtures and macros
# mostly give the analyser false alarms (a pointer used after an ASSERT, benchmark loop variables).
#
#   tidy.sh BUILD_DIR         every source file
#   tidy.sh BUILD_DIR BASE    only what changed since commit BASE: changed sources, and the sources
#                             that include a changed header (or sit beside it)
#
# BUILD_DIR holds compile_commands.json. A BASE missing from the clone's history (a shallow clone,
# a rewritten branch) checks every file instead: slower, never less.
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"
build=${1:?usage: tidy.sh BUILD_DIR [BASE]}
base=${2:-}
[ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json; configure first" >&2; exit 1; }

scope=(engine Scripts Scene app tools)
mapfile -t sources < <(git ls-files -- "${scope[@]/%//*.cpp}")

files=()
if [ -z "$base" ]; then
    files=("${sources[@]}")
elif ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
    echo "tidy: base $base is not in this clone's history; checking every file"
    files=("${sources[@]}")
else
    declare -A pick
    declare -A is_source
    for s in "${sources[@]}"; do is_source[$s]=1; done
    while IFS= read -r f; do
        case "$f" in
            *.cpp) [ -n "${is_source[$f]:-}" ] && pick[$f]=1 ;;
            *.h)
                [ -n "${is_source[${f%.h}.cpp]:-}" ] && pick[${f%.h}.cpp]=1
                # Direct includers, matched by file name (a same-named header elsewhere only adds work).
                name=${f##*/}
                while IFS= read -r s; do pick[$s]=1; done < <(
                    printf '%s\0' "${sources[@]}" |
                        xargs -0 grep -lE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*/)?${name//./\\.}\"" || true)
                ;;
        esac
    done < <(git diff --name-only --diff-filter=d "$base" -- "${scope[@]}")
    files=("${!pick[@]}")
    echo "tidy: ${#files[@]} file(s) changed since ${base:0:12}"
fi

[ ${#files[@]} -eq 0 ] && { echo "tidy: nothing to check"; exit 0; }
status=0
printf '%s\0' "${files[@]}" | sort -z |
    xargs -0 -P "${JOBS:-$(nproc)}" -n 4 clang-tidy -quiet --warnings-as-errors='*' -p "$build" \
        2> >(grep -vE '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$' >&2) || status=$?
if [ "$status" -ne 0 ]; then
    echo "tidy: findings above (fix them, or narrow a rule in .clang-tidy and say why)" >&2
    exit 1
fi
echo "tidy: clean"
