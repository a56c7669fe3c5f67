#!/usr/bin/env bash
# Times `quillora-qr --qr` against `qrencode` as whole processes writing the same symbol (the
# same link, 8-bit mode, level L, 3 pixels per module, quiet zone 4) to a PNG file. The two run
# in pairs, one right after the other and in alternating order, so that both see the same
# machine; prints the median wall time of each and the median of the per-pair ratios.
#   bench/cli_vs_qrencode.sh [PROGRAM] [PAIRS]     (defaults: build-rel/quillora-qr, 51)
set -euo pipefail
program=${1:-build-rel/quillora-qr}
pairs=${2:-51}
if ! command -v qrencode >/dev/null; then
    echo "qrencode is not installed; on Debian: sudo apt-get install qrencode" >&2
    exit 1
fi
if [ ! -x "$program" ]; then
    echo "no program at $program; build it first (cmake --build build-rel)" >&2
    exit 1
fi

payload="https://example.org/quillora"
scratch=$(mktemp -d ${QLR_BENCH_TMP:+-p "$QLR_BENCH_TMP"})
trap 'rm -rf "$scratch"' EXIT
ours=("$program" --qr link --set "tx01=$payload" --module 3 --margin 4 --level L
      -o "$scratch/ours.png")
theirs=(qrencode -8 -l L -s 3 -m 4 -o "$scratch/theirs.png" "$payload")

# Microseconds one run of the command takes, from the shell's own clock (no extra process).
elapsed() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    local end=$EPOCHREALTIME
    echo $(( (10#${end/./} - 10#${start/./}) ))
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

elapsed "${ours[@]}" >/dev/null # warm the file cache for both
elapsed "${theirs[@]}" >/dev/null
: > "$scratch/times"
for ((i = 0; i < pairs; i++)); do
    if ((i % 2)); then
        b=$(elapsed "${theirs[@]}"); a=$(elapsed "${ours[@]}")
    else
        a=$(elapsed "${ours[@]}"); b=$(elapsed "${theirs[@]}")
    fi
    echo "$a $b" >> "$scratch/times"
done

ours_ms=$(awk '{ print $1 / 1000 }' "$scratch/times" | median)
theirs_ms=$(awk '{ print $2 / 1000 }' "$scratch/times" | median)
ratio=$(awk '{ print $1 / $2 }' "$scratch/times" | median)
printf 'quillora-qr --qr  median %8.2f ms\n' "$ours_ms"
printf 'qrencode          median %8.2f ms\n' "$theirs_ms"
printf 'median ratio of %d pairs: %.2f\n' "$pairs" "$ratio"
