#!/usr/bin/env bash
# Every scene generator that can write elsewhere (--out DIR) writes, into a fresh folder,
# exactly the files committed under data/: the committed scenes are what the tools make.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
checked=0
for tool in "$root"/tools/make_*scenes.py; do
  grep -q -- '--out' "$tool" || continue
  python3 "$tool" --out "$out/$(basename "$tool" .py)"
  checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || { echo "no generator takes --out" >&2; exit 1; }
status=0
while IFS= read -r -d '' file; do
  sub=${file#"$out"/}
  tool=${sub%%/*}
  rel=${sub#*/}
  if ! cmp -s "$file" "$root/data/$rel"; then
    echo "data/$rel differs from what tools/$tool.py writes (run it again and commit)" >&2
    status=1
  fi
done < <(find "$out" -type f -print0)
exit $status
