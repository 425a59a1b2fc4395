#!/usr/bin/env bash
# Peak memory and time of korvane-tessaly-cli check on a document of 1,000 codes in rows at
# the default resolution. Usage: bench/check-memory.sh BUILD_DIR (a Release build).
set -euo pipefail
cli=${1:?build directory}/src/cli/korvane-tessaly-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# In the dark ink the placeholder colour is printed in, so that every code passes.
"$cli" sequence --prefix 690 --start 1 --end 1000 --verify \
  | "$cli" svg --ink '#000000' -o "$work/codes.svg"
/usr/bin/time -v "$cli" check "$work/codes.svg" > "$work/table.txt" 2> "$work/time.txt" || true
tail -n 1 "$work/table.txt"
grep -E 'Elapsed|Maximum resident' "$work/time.txt"
