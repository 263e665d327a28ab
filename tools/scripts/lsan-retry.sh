#!/usr/bin/env bash
# Runs one test of the sanitizer build. When LeakSanitizer's own tracer crashes while it scans the
# threads at exit (a fault of the sanitizer, not a leak: no report is made), runs the test once more.
# Every other failure, a leak report included, stands as it is.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
rc=$?
cat "$out"
if [ "$rc" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$out" &&
  grep -q "Tracer caught signal" "$out"; then
  echo "lsan-retry: LeakSanitizer's tracer crashed at exit; running the test once more"
  "$@"
  rc=$?
fi
exit "$rc"
