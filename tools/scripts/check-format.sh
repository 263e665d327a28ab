#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it (.clang-format), and shows
# the differences of the first few. `clang-format -i FILE` fixes a file.
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"
mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.cxx' '*.inl' '*.ipp')
[ ${#files[@]} -eq 0 ] && exit 0
# One file per call: with -Werror clang-format stops at the first file that differs.
mapfile -t differ < <(printf '%s\0' "${files[@]}" |
    xargs -0 -P "$(nproc)" -n 1 sh -c 'clang-format --dry-run -Werror "$0" >/dev/null 2>&1 || echo "$0"' | sort)
if [ ${#differ[@]} -eq 0 ]; then
    echo "check-format: ${#files[@]} files as .clang-format wants them"
    exit 0
fi
for f in "${differ[@]:0:5}"; do
    clang-format "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - >&2 || true
done
echo "check-format: ${#differ[@]} file(s) differ from .clang-format (clang-format -i FILE):" >&2
printf '  %s\n' "${differ[@]}" >&2
exit 1
