#!/usr/bin/env bash
# Time and peak memory of korvane-tessaly-cli check on hostile input: every probe must end
# within 30 s and 512 MB, with a refusal (status 2) or a report. Some inputs are too large to
# write in a unit test; tests/cli/check_bounds_test.cpp checks the refusals' reasons.
# Usage: bench/check-probes.sh BUILD_DIR (a Release build).
set -euo pipefail
cli=$(realpath "${1:?build directory}")/src/cli/korvane-tessaly-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 - <<'PY'
ns = 'xmlns="http://www.w3.org/2000/svg"'
def write(name, text):
    with open(name, 'w') as f:
        f.write(text)
write('wide.svg', f'<svg {ns} width="1e9pt" height="100pt"><rect width="9" height="9"/></svg>')
write('tall.svg', f'<svg {ns} width="100pt" height="1e9pt"><rect width="9" height="9"/></svg>')
write('thin.svg', f'<svg {ns} width="10pt" height="2e8pt"/>')
write('blur.svg', f'<svg {ns} width="210mm" height="297mm"><filter id="b"><feGaussianBlur '
      'stdDeviation="20"/></filter><rect x="10" y="10" width="700" height="1000" fill="#ccc" '
      'filter="url(#b)"/></svg>')
with open('rects.svg', 'w') as f:
    f.write(f'<svg {ns} width="210mm" height="297mm">')
    for i in range(1000000):
        f.write(f'<rect x="{i % 700}" y="{i // 700 % 1000}" width="1" height="1"/>')
    f.write('</svg>')
depth = 300000
write('deep.svg', f'<svg {ns} width="100" height="100">' + '<g>' * depth
      + '<rect width="10" height="10"/>' + '</g>' * depth + '</svg>')
write('a4.svg', f'<svg {ns} width="210mm" height="297mm"><rect x="10" y="10" width="100" '
      'height="100"/></svg>')
PY
truncate -s 1G big.svg
# 887 kB of content outside any group: 1,000 codes whose rects and texts share one group.
"$cli" sequence --prefix 690 --start 1 --end 1000 --verify | "$cli" svg \
  | sed -e 's|<g><rect|<rect|g' -e 's|</text></g>|</text>|g' > loose.svg

probe() {
  local name=$1
  shift
  local status=0
  /usr/bin/time -f '%e %M' -o time.txt timeout 60 "$cli" check "$@" > /dev/null 2> err.txt \
    || status=$?
  read -r seconds kilobytes < <(tail -n 1 time.txt)
  local verdict=ok
  if awk "BEGIN { exit !($seconds > 30 || $kilobytes > 524288) }"; then verdict=OVER; fi
  printf '%-14s status %d  %6.2f s  %5d MB  %s  %s\n' "$name" "$status" "$seconds" \
    $((kilobytes / 1024)) "$verdict" "$(head -c 120 err.txt)"
}
probe 1e9pt-wide wide.svg
probe 1e9pt-high tall.svg
probe 2e8pt-empty thin.svg
probe blur blur.svg
probe blur-300dpi blur.svg --dpi 300
probe million-rects rects.svg
probe 300000-deep deep.svg
probe dev-zero /dev/zero
probe 1GB-file big.svg
probe a4-2400dpi a4.svg --dpi 2400
probe loose-1000 loose.svg
