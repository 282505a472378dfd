#!/usr/bin/env bash
# Measures how late each lyrics line becomes current against the sound heard, end to end: the
# player window on the headless host plays a 24 s track with 36 timed lines through the paced
# capture driver, whose file length is the sample clock; each paint of the lyrics pane that shows
# a new current line is timed against the moment that line's first frame was heard. Run with the
# one-shot line timer (goal: every line within 30 ms) and, for comparison, with the 333 ms tick only.
# Usage: bench/lyrics_sync.sh [BUILD_FOLDER]   (default: build; ./test builds it)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
bench=$build/bench/lyrics_sync/lyrics_sync_bench
work=$(mktemp -d "${TMPDIR:-/tmp}/tavorin-lyrics-sync.XXXXXX")
trap 'rm -rf "$work"' EXIT
for mode in "" --tick-only; do
    rm -rf "$work/run" && mkdir "$work/run"
    "$bench" "$work/run" $mode
done
