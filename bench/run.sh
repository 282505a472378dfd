#!/usr/bin/env bash
# Measures the engine side by side with its yardsticks in one run and prints the ratios:
#   decode: CPU seconds of `tavorin-cli decode` on a 5-minute 128 kbit/s stereo MP3, equalizer
#           off and on, against a minimal libmad loop, madplay and mpg123 (best of 5 each);
#           and the same ratio in instructions counted by callgrind on 30 s (repeatable on a busy
#           machine, where CPU seconds are not);
#   effects: the same decode with all five effects on;
#   ogg:    CPU seconds of `tavorin-cli decode` on a 5-minute Ogg Vorbis file against a minimal
#           Tremor loop and oggdec;
#   play:   CPU seconds and peak memory of `tavorin-cli play --device null` over 60 s of audio;
#   allocations: malloc calls of a 30 s and a 300 s decode (nearly equal when nothing is allocated per block).
# Usage: bench/run.sh [BUILD_FOLDER]   (default: build; ./test builds it)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cli=$build/cli/tavorin-cli
for tool in sox lame madplay mpg123 oggenc oggdec; do
    command -v $tool >/dev/null || { echo "bench: $tool is missing (apt-get install $tool)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/tavorin-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Music-like material: a chord of plucked notes over noise, so every subband carries signal.
make_mp3() {  # seconds output
    sox -R -n -r 44100 -c 2 -b 16 "$work/src.wav" synth "$1" pluck C3 pluck E4 pluck G4 \
        brownnoise tremolo 3 40 vol 0.5
    lame --quiet --cbr -b 128 "$work/src.wav" "$2"
    [ -n "${3:-}" ] && oggenc --quiet -q 4 -o "$3" "$work/src.wav"
    rm -f "$work/src.wav"
}
make_mp3 300 "$work/five.mp3" "$work/five.ogg"
make_mp3 30 "$work/short.mp3" "$work/short.ogg"
make_mp3 60 "$work/minute.mp3"

# best_cpu COMMAND... -> best user+sys CPU seconds of five runs, to the millisecond (the shell's
# times builtin; /usr/bin/time rounds to 10 ms, which is 1.5 % of a decode here)
best_cpu() {
    local best=""
    for _ in 1 2 3 4 5; do
        local seconds
        # the second line of times: the children's user and system time as 0m0.712s 0m0.020s
        seconds=$( ("$@" >/dev/null 2>&1; times) | tail -1 | tr -d s | awk -F '[ m]+' '{print $1 * 60 + $2 + $3 * 60 + $4}')
        if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN{exit !(a < b)}'; then best=$seconds; fi
    done
    echo "$best"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{ if (b > 0) printf "%.3f", a / b; else print "n/a" }'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN{ print (v <= limit) ? "met" : "MISSED" }'; }

minimal=$(best_cpu "$build/bench/minimal_mad_decode" "$work/five.mp3" "$work/minimal.raw")
engine=$(best_cpu "$cli" decode "$work/five.mp3" -o "$work/engine.wav")
engine_eq=$(best_cpu "$cli" decode --eq 31,20,25,31,31,31,31,31,35,40,40 "$work/five.mp3" -o "$work/engine-eq.wav")
madplay_s=$(best_cpu madplay -Q -o "raw:$work/madplay.raw" "$work/five.mp3")
mpg123_s=$(best_cpu mpg123 -q -t "$work/five.mp3")
engine_fx=$(best_cpu "$cli" decode --reverb 100,20 --echo 200,20 --surround 20 --chorus 20 --bass 10 \
    "$work/five.mp3" -o "$work/engine-fx.wav")
minimal_ogg=$(best_cpu "$build/bench/vorbis/minimal_tremor_decode" "$work/five.ogg" "$work/minimal-ogg.raw")
engine_ogg=$(best_cpu "$cli" decode "$work/five.ogg" -o "$work/engine-ogg.wav")
oggdec_s=$(best_cpu oggdec --quiet -o "$work/oggdec.wav" "$work/five.ogg")

echo "decode of 300 s at 128 kbit/s, CPU seconds (best of 5):"
printf '  %-28s %8s\n' "minimal libmad loop" "$minimal" "tavorin-cli decode" "$engine" \
    "tavorin-cli decode --eq" "$engine_eq" "madplay" "$madplay_s" "mpg123 -t" "$mpg123_s"
r_min=$(ratio "$engine" "$minimal"); r_mad=$(ratio "$engine" "$madplay_s"); r_eq=$(ratio "$engine_eq" "$engine")
echo "  engine / minimal loop     $r_min   (goal <= 1.15: $(verdict "$r_min" 1.15))"
echo "  engine / madplay          $r_mad   (goal < 1: $(verdict "$r_mad" 0.999))"
echo "  engine / mpg123           $(ratio "$engine" "$mpg123_s")"
echo "  equalizer on / off        $r_eq   (goal <= 1.10: $(verdict "$r_eq" 1.10))"
# instructions COMMAND... -> instructions counted by callgrind (repeatable, unlike CPU seconds)
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | awk '/Collected/ {print $4}'
}
if command -v valgrind >/dev/null; then
    engine_i=$(instructions "$cli" decode "$work/short.mp3" -o "$work/engine-short.wav")
    minimal_i=$(instructions "$build/bench/minimal_mad_decode" "$work/short.mp3" "$work/minimal-short.raw")
    r_i=$(ratio "$engine_i" "$minimal_i")
    echo "  instructions, 30 s: engine $engine_i, minimal loop $minimal_i: $r_i   (goal <= 1.15: $(verdict "$r_i" 1.15))"
fi
r_fx=$(ratio "$engine_fx" "$engine")
echo "  all five effects / none   $r_fx   (goal < 1.15: $(verdict "$r_fx" 1.149))   ($engine_fx s)"

echo "Ogg Vorbis decode of 300 s (quality 4), CPU seconds (best of 5):"
printf '  %-28s %8s\n' "minimal Tremor loop" "$minimal_ogg" "tavorin-cli decode" "$engine_ogg" "oggdec" "$oggdec_s"
r_ogg=$(ratio "$engine_ogg" "$minimal_ogg")
echo "  engine / minimal loop     $r_ogg   (goal <= 1.15: $(verdict "$r_ogg" 1.15))"
echo "  engine / oggdec           $(ratio "$engine_ogg" "$oggdec_s")"
if command -v valgrind >/dev/null; then
    engine_oi=$(instructions "$cli" decode "$work/short.ogg" -o "$work/engine-short-ogg.wav")
    minimal_oi=$(instructions "$build/bench/vorbis/minimal_tremor_decode" "$work/short.ogg" "$work/minimal-short-ogg.raw")
    r_oi=$(ratio "$engine_oi" "$minimal_oi")
    echo "  instructions, 30 s: engine $engine_oi, minimal loop $minimal_oi: $r_oi   (goal <= 1.15: $(verdict "$r_oi" 1.15))"
fi

/usr/bin/time -f "%U %S %M" -o "$work/play" "$cli" play --device null "$work/minute.mp3" >/dev/null
read -r user system rss < "$work/play"
play_share=$(awk -v u="$user" -v s="$system" 'BEGIN{printf "%.3f", (u + s) / 60 * 100}')
echo "play of 60 s with the null device:"
echo "  CPU $play_share % of one core   (goal < 1 %: $(verdict "$play_share" 0.999))"
echo "  peak memory $((rss / 1024)) MiB"

count() {
    LD_PRELOAD="$build/bench/libcount_allocations.so" "$cli" decode "$1" -o "$work/count.wav" 2>&1 >/dev/null \
        | awk '/^allocations/ {print $2}'
}
short_count=$(count "$work/short.mp3"); long_count=$(count "$work/five.mp3")
# The long run queues some 3,000 blocks more; a handful more allocations come from longer numbers.
echo "allocations: 30 s decode $short_count, 300 s decode $long_count   (goal: fewer than 10 more: $(verdict "$((long_count - short_count))" 9))"
