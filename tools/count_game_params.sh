#!/usr/bin/env bash
# Counts the core's function definitions and how many of them take the whole
# game object (a `Zarvek&` or `const Zarvek&` parameter), with universal-ctags.
#
#   tools/count_game_params.sh [SOURCE_DIR]   (default: src/core)
#
# Prints "functions N", "take_zarvek M (P %)" and the same by layer folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/src/core}
ctags --output-format=json --fields=+S --c++-kinds=f --language-force=c++ -R -f - "$dir" |
  python3 -c '
import json, re, sys, collections
root = sys.argv[1]
total = collections.Counter()
whole = collections.Counter()
for line in sys.stdin:
    tag = json.loads(line)
    if tag.get("_type") != "tag":
        continue
    rel = tag["path"][len(root):].lstrip("/")
    layer = rel.split("/")[0] if "/" in rel else "(top)"
    total[layer] += 1
    if re.search(r"\bZarvek\s*&", tag.get("signature", "")):
        whole[layer] += 1
def line(name, n, m):
    print(f"{name:<12} functions {n:4d}  take_zarvek {m:4d} ({100.0 * m / max(n, 1):.1f} %)")
for layer in sorted(total):
    line(layer, total[layer], whole[layer])
line("core", sum(total.values()), sum(whole.values()))
' "$dir"
