#!/usr/bin/env bash
# Measures the player program on the null sound device without a display (SDL offscreen):
#   start:  milliseconds from the start to the first frame, and to the first frame that shows the
#           20,000 entries of the default playlist (best of 5);
#   cpu:    CPU of the playing player over 20 s at the default tick, as % of one core;
#   memory: resident memory of the player playing with that playlist;
#   tick:   the repaint of a tick that changes only the time (player_tick_bench).
# Usage: bench/player.sh [BUILD_FOLDER]   (default: build)
#   With SDL_VIDEODRIVER=x11 and DISPLAY set (an Xvfb, say), it measures with a display instead.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
player=$build/app/tavorin
cli=$build/cli/tavorin-cli
for tool in sox lame; do
    command -v $tool >/dev/null || { echo "bench: $tool is missing (apt-get install $tool)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/tavorin-player-bench.XXXXXX")
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export TAVORIN_HOME=$work/home TAVORIN_AUDIO=null SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
mkdir -m 700 "$TAVORIN_HOME"
sox -R -n -r 44100 -c 2 -b 16 "$work/src.wav" synth 120 pluck C3 pluck E4 brownnoise vol 0.5
lame --quiet --cbr -b 128 --tt "bench song" "$work/src.wav" "$work/song.mp3"
rm "$work/src.wav"
# 20,000 entries, each its own name for the one song.
mkdir "$work/songs"
for ((index = 0; index < 20000; ++index)); do ln -s "$work/song.mp3" "$work/songs/$index.mp3"; done
for ((index = 0; index < 20000; ++index)); do echo "$work/songs/$index.mp3"; done > "$TAVORIN_HOME/tavorin.m3u"
cp "$TAVORIN_HOME/tavorin.m3u" "$work/playlist.m3u"

now_ms() { date +%s%3N; }

# start_player -> runs the player on the default playlist with --state into $work/state, sets pid
start_player() {
    "$player" --screen 480x640 --dpi 192 --state > "$work/state" 2>/dev/null &
    pid=$!
}
stop_player() {
    kill -TERM "$pid"; wait "$pid" || true; pid=""
    cp "$work/playlist.m3u" "$TAVORIN_HOME/tavorin.m3u"  # the close saved it again
}
wait_for() {  # PATTERN -> waits until the state output holds it
    until grep -q "$1" "$work/state" 2>/dev/null; do sleep 0.001; done
}

best_first=""; best_full=""
for _ in 1 2 3 4 5; do
    begin=$(now_ms); start_player
    wait_for '"state"'; first=$(( $(now_ms) - begin ))
    wait_for '"entry":0,"count":20000'; full=$(( $(now_ms) - begin ))  # the list read and its first entry open
    stop_player
    [ -z "$best_first" ] || [ "$first" -lt "$best_first" ] && best_first=$first
    [ -z "$best_full" ] || [ "$full" -lt "$best_full" ] && best_full=$full
done
echo "start with a 20,000-entry default playlist:"
echo "  first frame $best_first ms, first frame with the playlist $best_full ms   (goal < 300 ms)"

"$cli" settings set PlayOnStart 1 >/dev/null
start_player
wait_for '"state":1'
sleep 2
ticks=$(getconf CLK_TCK)
read_cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(read_cpu); sleep 20; after=$(read_cpu)
share=$(awk -v t="$(( after - before ))" -v hz="$ticks" 'BEGIN{printf "%.2f", t / hz / 20 * 100}')
rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status")
stop_player
echo "playing at the default tick on the null device:"
echo "  CPU $share % of one core   (goal < 1 %)"
echo "  resident memory $rss MiB with the 20,000-entry playlist   (goal < 80 MiB)"

echo "a tick that changes only the time (goal < 1 ms):"
TAVORIN_BENCH_TRACK=$work/song.mp3 "$build/bench/app/player_tick_bench" 2>/dev/null | grep TimeOnlyTick
