#!/usr/bin/env bash
# Measures the engine side by side with its yardsticks in one run and prints the ratios. Every
# peer writes its PCM into the same memory-backed folder (/dev/shm when there is one), and each
# comparison is the median of 11 interleaved pairs (A B A B ...), the ratio taken pair by pair,
# so a drift of the machine's speed during the run moves both sides alike:
#   decode: CPU seconds of `tavorin-cli decode` on a 5-minute 128 kbit/s stereo MP3 against a
#           minimal libmad loop that writes its PCM and against madplay in its rounding mode
#           (`-d`, the engine's arithmetic); the equalizer on against off, and mpg123 for scale;
#           and the ratio to the loop in instructions counted by callgrind on 30 s (repeatable
#           on a busy machine, where CPU seconds are not);
#   effects: the same decode with all five effects on;
#   ogg:    CPU seconds of `tavorin-cli decode` on a 5-minute Ogg Vorbis file against a minimal
#           Tremor loop that writes its PCM and against oggdec;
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
memory=/dev/shm
[ -d "$memory" ] && [ -w "$memory" ] || memory=${TMPDIR:-/tmp}
work=$(mktemp -d "$memory/tavorin-bench.XXXXXX")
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

# cpu_seconds COMMAND... -> user+sys CPU seconds of one run, to the millisecond (the shell's
# times builtin; /usr/bin/time rounds to 10 ms, which is 2 % of a decode here)
cpu_seconds() {
    # the second line of times: the children's user and system time as 0m0.712s 0m0.020s
    ("$@" >/dev/null 2>&1; times) | tail -1 | tr -d s | awk -F '[ m]+' '{print $1 * 60 + $2 + $3 * 60 + $4}'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
pairs=11
# paired A B -> "median-A median-B median-of-A/B": the shell functions A and B run in turn, one
# warm-up each, then $pairs counted pairs.
paired() {
    "$1" >/dev/null 2>&1; "$2" >/dev/null 2>&1
    local a b list_a="" list_b="" list_r=""
    for _ in $(seq "$pairs"); do
        a=$(cpu_seconds "$1"); b=$(cpu_seconds "$2")
        list_a+="$a"$'\n'; list_b+="$b"$'\n'
        list_r+=$(ratio "$a" "$b")$'\n'
    done
    echo "$(printf %s "$list_a" | median) $(printf %s "$list_b" | median) $(printf %s "$list_r" | median)"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{ if (b > 0) printf "%.3f", a / b; else print "n/a" }'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN{ print (v <= limit) ? "met" : "MISSED" }'; }
# compare A B NAME-A NAME-B [GOAL LIMIT]: one paired comparison; last_ratio keeps its ratio.
compare() {
    local a b r
    read -r a b r < <(paired "$1" "$2")
    printf '  %-34s %8s\n' "$3" "$a" "$4" "$b"
    if [ -n "${6:-}" ]; then
        printf '  %-34s %8s   (%s: %s)\n' "ratio, pair by pair" "$r" "$5" "$(verdict "$r" "$6")"
    else
        printf '  %-34s %8s\n' "ratio, pair by pair" "$r"
    fi
    last_ratio=$r
}

engine() { "$cli" decode "$work/five.mp3" -o "$work/engine.wav"; }
engine_eq() { "$cli" decode --eq 31,20,25,31,31,31,31,31,35,40,40 "$work/five.mp3" -o "$work/engine-eq.wav"; }
engine_fx() {
    "$cli" decode --reverb 100,20 --echo 200,20 --surround 20 --chorus 20 --bass 10 "$work/five.mp3" \
        -o "$work/engine-fx.wav"
}
mad_loop() { "$build/bench/minimal_mad_decode" "$work/five.mp3" "$work/minimal.raw"; }
madplay_d() { madplay -Q -d -o "raw:$work/madplay.raw" "$work/five.mp3"; }
mpg123_t() { mpg123 -q -t "$work/five.mp3"; }
engine_ogg() { "$cli" decode "$work/five.ogg" -o "$work/engine-ogg.wav"; }
tremor_loop() { "$build/bench/vorbis/minimal_tremor_decode" "$work/five.ogg" "$work/minimal-ogg.raw"; }
oggdec_q() { oggdec --quiet -o "$work/oggdec.wav" "$work/five.ogg"; }

echo "decode of 300 s at 128 kbit/s, CPU seconds (medians of $pairs interleaved pairs):"
compare engine mad_loop "tavorin-cli decode" "minimal libmad loop" "goal <= 1.10" 1.10
mp3_loop=$last_ratio
compare engine madplay_d "tavorin-cli decode" "madplay -d" "goal <= 0.90" 0.90
mp3_madplay=$last_ratio
compare engine_eq engine "tavorin-cli decode --eq" "tavorin-cli decode" "goal <= 1.10" 1.10
compare engine mpg123_t "tavorin-cli decode" "mpg123 -t"
# instructions COMMAND... -> instructions counted by callgrind (repeatable, unlike CPU seconds)
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | awk '/Collected/ {print $4}'
}
if command -v valgrind >/dev/null; then
    engine_i=$(instructions "$cli" decode "$work/short.mp3" -o "$work/engine-short.wav")
    minimal_i=$(instructions "$build/bench/minimal_mad_decode" "$work/short.mp3" "$work/minimal-short.raw")
    r_i=$(ratio "$engine_i" "$minimal_i")
    echo "  instructions, 30 s: engine $engine_i, minimal loop $minimal_i: $r_i   (goal <= 1.10: $(verdict "$r_i" 1.10))"
fi
compare engine_fx engine "tavorin-cli decode, five effects" "tavorin-cli decode" "goal < 1.15" 1.149

echo "Ogg Vorbis decode of 300 s (quality 4), CPU seconds (medians of $pairs interleaved pairs):"
compare engine_ogg tremor_loop "tavorin-cli decode" "minimal Tremor loop" "goal <= 1.10" 1.10
ogg_loop=$last_ratio
compare engine_ogg oggdec_q "tavorin-cli decode" "oggdec"
if command -v valgrind >/dev/null; then
    engine_oi=$(instructions "$cli" decode "$work/short.ogg" -o "$work/engine-short-ogg.wav")
    minimal_oi=$(instructions "$build/bench/vorbis/minimal_tremor_decode" "$work/short.ogg" "$work/minimal-short-ogg.raw")
    r_oi=$(ratio "$engine_oi" "$minimal_oi")
    echo "  instructions, 30 s: engine $engine_oi, minimal loop $minimal_oi: $r_oi   (goal <= 1.10: $(verdict "$r_oi" 1.10))"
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
# The long run queues some 3,000 blocks more; a handful more allocations come from longer numbers.
for kind in mp3 ogg; do
    short_count=$(count "$work/short.$kind"); long_count=$(count "$work/five.$kind")
    echo "allocations, $kind: 30 s decode $short_count, 300 s decode $long_count   (goal: fewer than 10 more: $(verdict "$((long_count - short_count))" 9))"
done

# Before: the capture driver took each block on its own thread (one thread switch per block) and
# copied it; Tremor read the file a kilobyte at a time. Figures of the team's shared machine.
echo "CPU ratios, medians of $pairs interleaved pairs, every peer writing into $memory:"
echo "  before the capture was serviced on write: MP3 1.140x the libmad loop, 0.998x madplay -d; Ogg 1.112x the Tremor loop"
echo "  after, measured when it landed:           MP3 0.957x the libmad loop, 0.846x madplay -d; Ogg 1.009x the Tremor loop"
echo "  this run:                                 MP3 ${mp3_loop}x the libmad loop, ${mp3_madplay}x madplay -d; Ogg ${ogg_loop}x the Tremor loop"
