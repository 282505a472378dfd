#!/usr/bin/env bash
# Makes the demo song that ./run plays: assets/demo/demo.mp3 (49 s, sung by
# espeak-ng over a sox-synthesised backing) and assets/demo/demo.lrc, whose
# line times come from the LINES table below.
#
# Rerun from any folder:  tools/make_demo_song.sh
# Needs the Debian packages espeak-ng, sox, libsox-fmt-mp3, lame and mpg123.
# The output is the same on every run on the same machine, so the committed
# files only change when this script does.  After writing, it checks that
# speech starts at every LRC time and that the MP3 decodes.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dest="$top/assets/demo"

die() { echo "make_demo_song: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || die "'$1' not found; install the Debian package $2"; }
need espeak-ng espeak-ng
need sox sox
need soxi sox
need lame lame
need mpg123 mpg123
need awk mawk
need sha256sum coreutils
sox -h 2>/dev/null | grep -qw mp3 || die "sox cannot read MP3; install the Debian package libsox-fmt-mp3"

# ---- the song ---------------------------------------------------------------
readonly RATE=44100
readonly BAR=77175                 # samples in one 4/4 bar at 137.14 BPM (1.75 s)
readonly BARS=28                   # 49.0 s
readonly TOTAL=$((BAR * BARS))
readonly FIT=3.0                   # longest a sung line may be, so each has a quiet gap after it

# start (s) | voice | lyric.  Every line starts on the first beat of a two-bar phrase.
LINES=(
    "3.50|en+f3|Press play, and let the music start"
    "7.00|en-us+m3|Every word arrives right on the beat"
    "10.50|en+f3|Watch the lines light up as we sing"
    "14.00|en-us+m3|Tavorin keeps the lyrics in time"
    "17.50|en+f3|Count it in, and one, two, three, four"
    "21.00|en-us+m3|Bass is walking, drums are keeping count"
    "24.50|en+f3|Read along, the words will never lag"
    "28.00|en-us+m3|Every second has a line to show"
    "31.50|en+f3|Nudge the offset if it runs too late"
    "35.00|en-us+m3|Timestamps ticking like a friendly clock"
    "38.50|en+f3|Sing it loud, the screen is singing too"
    "42.00|en-us+m3|Thanks for listening, see you next time"
)
# Word pitches (percent above the voice's base) that make the speech a tune.
MELODY_F=(0 25 50 25 60 35 15 0 20)
MELODY_M=(10 35 10 45 20 55 30 0 15)

# Chord per bar, cycling: C G Am F.  Voicing, bass root, fifth, octave.
CHORDS=(C G Am F)
declare -A VOICING=([C]="C4 E4 G4 C5" [G]="D4 G4 B4 D5" [Am]="C4 E4 A4 C5" [F]="C4 F4 A4 C5")
declare -A BASSNOTES=([C]="C2 G2 C3" [G]="G1 D2 G2" [Am]="A1 E2 A2" [F]="F1 C2 F2")

readonly ARTIST="Tavorin Demo Band" TITLE="Lines in Time" ALBUM="Tavorin Demo" YEAR=2026
readonly GENRE="Pop" COMMENT="Made by tools/make_demo_song"
# 64 kbit/s is the lowest CBR rate at which lame still writes its gapless info frame
# at 44.1 kHz; without it every decoder starts the song ~30 ms late.
readonly KBPS=64
readonly VOICE_GAIN=0.85 BACKING_GAIN=0.15

# ---- helpers ----------------------------------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/tavorin-demo.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# Fixed seed (-R) and no dither (-D) keep every run bit-identical.
sx() { sox -R -D -V1 "$@"; }
calc() { awk "BEGIN { printf \"%s\", $1 }"; }
samples() { awk -v s="$1" -v r=$RATE 'BEGIN { printf "%d", s * r + 0.5 }'; }
# Sample offset of eighth note N inside a bar (8 per bar).
eighth() { awk -v n="$1" -v b=$BAR 'BEGIN { printf "%d", n * b / 8 + 0.5 }'; }
lrctime() { awk -v s="$1" 'BEGIN { c = int(s * 100 + 0.5); printf "%02d:%02d.%02d", c / 6000, (c / 100) % 60, c % 100 }'; }
rms_db() {  # RMS level in dBFS of FILE from START for LEN seconds
    local r
    r=$(sox "$1" -n trim "$2" "$3" remix - stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
    awk -v r="${r:-0}" 'BEGIN { if (r < 1e-6) printf "-120.0"; else printf "%.1f", 20 * log(r) / log(10) }'
}

# Places hits "FILE@SAMPLE ..." into one bar-long mono file.
place() {
    local out=$1 args=() f at
    shift
    for hit in "$@"; do
        f=${hit%@*} at=${hit#*@}
        sx "$f" "p$at-$(basename "$f")" pad "${at}s" 0 trim 0 "${BAR}s"
        args+=(-v 1 "p$at-$(basename "$f")")
    done
    if [ ${#args[@]} -eq 3 ]; then
        sx "${args[2]}" "$out" pad 0 "${BAR}s" trim 0 "${BAR}s"
    else
        sx -m "${args[@]}" "$out" pad 0 "${BAR}s" trim 0 "${BAR}s"
    fi
    rm -f p[0-9]*-*.wav
}

# ---- backing ----------------------------------------------------------------
echo "== backing"
sx -r $RATE -c 1 -n silent.wav trim 0 "${BAR}s"

# Drums: pitched-down sine kick, noise snare, short bright hat, one crash.
sx -r $RATE -c 1 -n kick.wav synth 0.22 sine 150:45 fade q 0.002 0.22 0.18 gain -2
# Headroom before each filter: full-scale noise overshoots when filtered.
sx -r $RATE -c 1 -n snare.wav synth 0.16 noise synth 0.16 sine mix 190 gain -8 highpass 900 \
    fade q 0.001 0.16 0.15 gain -n -4
sx -r $RATE -c 1 -n hat.wav synth 0.05 noise gain -6 highpass 7000 fade q 0.001 0.05 0.045 gain -n -6
sx -r $RATE -c 1 -n hatsoft.wav synth 0.04 noise gain -6 highpass 8000 fade q 0.001 0.04 0.035 gain -n -14
sx -r $RATE -c 1 -n crash.wav synth 1.7 noise gain -6 highpass 4000 fade q 0.001 1.7 1.65 gain -n -8
place drumbar.wav kick.wav@0 kick.wav@"$(eighth 4)" kick.wav@"$(eighth 5)" \
    snare.wav@"$(eighth 2)" snare.wav@"$(eighth 6)"
hits=()
for n in 0 1 2 3 4 5 6 7; do
    if [ $((n % 2)) -eq 1 ]; then hits+=(hat.wav@"$(eighth "$n")"); else hits+=(hatsoft.wav@"$(eighth "$n")"); fi
done
place hatbar.wav "${hits[@]}"
place crashbar.wav crash.wav@0

# Chords in a 3+3+2 pluck pattern; bass on the eighths with rests.
for c in "${CHORDS[@]}"; do
    read -r -a v <<<"${VOICING[$c]}"
    for len in 3 2; do
        sx -c 4 -r $RATE -n "stab$len.wav" synth "$(calc "$len * $BAR / 8 / $RATE")" \
            pluck "${v[0]}" pluck "${v[1]}" pluck "${v[2]}" pluck "${v[3]}" remix - \
            fade q 0.003 -0 0.04 gain -3
    done
    place "chord-$c.wav" stab3.wav@0 stab3.wav@"$(eighth 3)" stab2.wav@"$(eighth 6)"

    read -r -a b <<<"${BASSNOTES[$c]}"
    i=0
    for note in "${b[@]}"; do
        sx -r $RATE -c 1 -n "bn$i.wav" synth "$(calc "$BAR / 8 / $RATE * 0.9")" square "$note" gain -8 \
            lowpass 700 fade q 0.004 -0 0.03 gain -n -6
        i=$((i + 1))
    done
    # root . root fifth root . octave fifth
    place "bass-$c.wav" bn0.wav@0 bn0.wav@"$(eighth 2)" bn1.wav@"$(eighth 3)" \
        bn0.wav@"$(eighth 4)" bn2.wav@"$(eighth 6)" bn1.wav@"$(eighth 7)"
done

# Arrangement: bar 0 chords alone, bar 1 adds hats and kick, bars 2-25 full
# band under the singing, bars 26-27 chords and bass fading out.
ch=() ba=() dr=() ha=()
for ((bar = 0; bar < BARS; bar++)); do
    c=${CHORDS[$((bar % 4))]}
    ch+=("chord-$c.wav")
    if ((bar >= 2)); then ba+=("bass-$c.wav"); else ba+=(silent.wav); fi
    if ((bar >= 1 && bar < 26)); then ha+=(hatbar.wav); else ha+=(silent.wav); fi
    if ((bar == 1)); then
        dr+=(kick-only.wav)
    elif ((bar >= 2 && bar < 26)); then dr+=(drumbar.wav)
    elif ((bar == 26)); then dr+=(crashbar.wav)
    else dr+=(silent.wav); fi
done
place kick-only.wav kick.wav@0 kick.wav@"$(eighth 4)"
sx "${ch[@]}" chords.wav gain -n -1
sx "${ba[@]}" bass.wav gain -n -1
sx "${dr[@]}" drums.wav gain -n -1
sx "${ha[@]}" hats.wav gain -n -1
# Weights sum below 1 per side so the remix cannot clip; hats lean right, chords left.
sx -M chords.wav bass.wav drums.wav hats.wav backing.wav \
    remix 1v0.30,2v0.22,3v0.30,4v0.10 1v0.20,2v0.22,3v0.30,4v0.20 \
    fade q 0 "${TOTAL}s" 3.5 gain -n -1

# ---- voice ------------------------------------------------------------------
echo "== voice"
voice_args=()
i=0
for line in "${LINES[@]}"; do
    IFS='|' read -r start vname text <<<"$line"
    if [[ $vname == *+f* ]]; then mel=("${MELODY_F[@]}") base=55; else mel=("${MELODY_M[@]}") base=40; fi
    ssml="<speak>"
    w=0
    for word in $text; do
        ssml+="<prosody pitch=\"+${mel[$((w % ${#mel[@]}))]}%\">$word</prosody> "
        w=$((w + 1))
    done
    ssml+="</speak>"
    espeak-ng -m -v "$vname" -s 150 -p "$base" -g 2 -w "raw$i.wav" "$ssml"
    # Cut espeak's lead-in and tail so the first sound sits exactly on START.
    sx "raw$i.wav" "dry$i.wav" rate -v $RATE silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse
    len=$(soxi -D "dry$i.wav")
    tempo=()
    if awk -v l="$len" -v f=$FIT 'BEGIN { exit !(l > f) }'; then
        tempo=(tempo -s "$(calc "$len / $FIT")")
    fi
    # Compression lifts the voice's average level so it stands clear of the band.
    sx "dry$i.wav" "line$i.wav" "${tempo[@]}" compand 0.002,0.15 -60,-60,-30,-12,0,-3 -6 -90 \
        fade q 0.003 -0 0.02 gain -n -1 pad "$(samples "$start")s" 0
    printf '  %6.2f s  %-9s %.2f s%s  %s\n' "$start" "$vname" "$len" \
        "${tempo[*]:+ -> $FIT s}" "$text"
    voice_args+=(-v 1 "line$i.wav")
    i=$((i + 1))
done
# Lines never overlap, so mixing at unit volume cannot clip.
sx -m "${voice_args[@]}" voice.wav pad 0 "${TOTAL}s" trim 0 "${TOTAL}s" reverb 20 50 40 gain -n -1

# ---- mix and encode -----------------------------------------------------------
echo "== mix"
sx voice.wav voice-stereo.wav remix 1 1
# Voice well above the backing; final peak normalised.
sx -m -v $VOICE_GAIN voice-stereo.wav -v $BACKING_GAIN backing.wav mix.wav gain -n -1

# End line: where the voice (with its echo) dies away.
tail_s=$(sox voice.wav -n reverse silence 1 0.005 1% stat 2>&1 | awk '/^Length/ { print $3 }')
end=$(awk -v l="$tail_s" 'BEGIN { c = int(l * 100); if (c < l * 100) c++; printf "%.2f", c / 100 }')

{
    printf '[ar:%s]\n[ti:%s]\n[al:%s]\n[by:Tavorin team]\n[length:%02d:%02d]\n[offset:0]\n' \
        "$ARTIST" "$TITLE" "$ALBUM" $((TOTAL / RATE / 60)) $((TOTAL / RATE % 60))
    for line in "${LINES[@]}"; do
        IFS='|' read -r start _ text <<<"$line"
        printf '[%s]%s\n' "$(lrctime "$start")" "$text"
    done
    printf '[%s]\n' "$(lrctime "$end")"
} >demo.lrc

lame --quiet --nohist -q 2 --cbr -b $KBPS -m j --resample 44.1 \
    --id3v1-only --tt "$TITLE" --ta "$ARTIST" --tl "$ALBUM" --ty $YEAR --tc "$COMMENT" --tg "$GENRE" \
    mix.wav demo.mp3

# ---- checks -------------------------------------------------------------------
# First moment (5 ms above 1 % of full scale) FILE sounds from LEAD seconds before T.
onset() {
    local from rest
    from=$(calc "$2 - $3")
    rest=$(sox "$1" -n trim "$from" 1.0 remix - silence 1 0.005 1% stat 2>&1 | awk '/^Length/ { print $3 }')
    awk -v f="$from" -v r="${rest:-0}" 'BEGIN { printf "%.3f", f + 1.0 - r }'
}
echo "== checks"
fail=0
[ "$(tail -c 128 demo.mp3 | head -c 3)" = TAG ] || { echo "no ID3v1 tag"; fail=1; }
head -c 3 demo.mp3 | grep -q ID3 && { echo "unexpected ID3v2 tag"; fail=1; }
echo "ID3v1: title '$(tail -c 125 demo.mp3 | head -c 30 | tr -d '\0')'," \
    "artist '$(tail -c 95 demo.mp3 | head -c 30 | tr -d '\0')'," \
    "genre byte $(tail -c 1 demo.mp3 | od -An -tu1 | tr -d ' ')"

mpg123 -q -w decoded.wav demo.mp3 || die "mpg123 cannot decode demo.mp3"
dur=$(soxi -D decoded.wav)
grep -aq Info <(head -c 200 demo.mp3) || { echo "no gapless info frame"; fail=1; }
awk -v d="$dur" 'BEGIN { exit !(d >= 30 && d <= 60) }' || { echo "duration $dur s out of range"; fail=1; }
size=$(($(stat -c %s demo.mp3) + $(stat -c %s demo.lrc)))
((size <= 409600)) || { echo "demo files are $size bytes, over 400 KB"; fail=1; }
printf 'decoded with mpg123: %.3f s, %s Hz, %s ch (sox reads %.2f s); mp3 %d bytes, lrc %d bytes\n' \
    "$dur" "$(soxi -r decoded.wav)" "$(soxi -c decoded.wav)" "$(soxi -D demo.mp3)" \
    "$(stat -c %s demo.mp3)" "$(stat -c %s demo.lrc)"
# The decoded song must line up with the mix sample for sample: then their
# difference is only coding noise, while a shift of even 1 ms makes it louder than the song.
sx -m -v 0.5 mix.wav -v -0.5 decoded.wav residue.wav
resid=$(awk -v r="$(rms_db residue.wav 3.5 41.5)" -v m="$(rms_db mix.wav 3.5 41.5)" \
    'BEGIN { printf "%.1f", r - (m - 6.02) }')
awk -v r="$resid" 'BEGIN { exit !(r < -10) }' || { echo "decoded MP3 does not line up with the mix"; fail=1; }
echo "decoded MP3 minus mix: $resid dB (aligned to the sample; coding noise only)"
vdb=$(rms_db voice.wav 3.5 41.5) bdb=$(rms_db backing.wav 3.5 41.5)
lead=$(awk -v v="$vdb" -v b="$bdb" -v gv=$VOICE_GAIN -v gb=$BACKING_GAIN \
    'BEGIN { printf "%.1f", v - b + 20 * log(gv / gb) / log(10) }')
awk -v l="$lead" 'BEGIN { exit !(l >= 6) }' || { echo "voice only $lead dB above the backing"; fail=1; }
echo "voice is $lead dB (RMS) above the backing over the sung part"

for stem in voice backing; do
    [ "$(soxi -s $stem.wav)" -eq $TOTAL ] || { echo "$stem track is not $TOTAL samples long"; fail=1; }
done

# For each time in the written demo.lrc: where the voice really starts and where
# the bar's first kick falls, the voice level 0.3 s before and after, and the same
# in the decoded MP3.
echo
echo "voice/kick: measured start (s); delta: voice - lrc; levels: dBFS RMS over 0.3 s"
printf '%-10s %-8s %-7s %-7s %-9s %-10s %-8s %-8s %s\n' \
    lrc voice delta kick voice-pre voice-post mp3-pre mp3-post result
lrc_times=$(awk '/^\[[0-9][0-9]:[0-9][0-9]\.[0-9][0-9]\]./ { printf "%.2f\n", substr($0, 2, 2) * 60 + substr($0, 5, 5) }' demo.lrc)
[ "$(wc -l <<<"$lrc_times")" -eq ${#LINES[@]} ] || { echo "demo.lrc does not hold ${#LINES[@]} lines"; fail=1; }
for t in $lrc_times; do
    # The drums ring until 0.28 s before a bar, so look for the kick from 0.1 s before it.
    von=$(onset voice.wav "$t" 0.4) kon=$(onset drums.wav "$t" 0.1)
    delta=$(calc "$von - $t")
    vpre=$(rms_db voice.wav "$(calc "$t - 0.3")" 0.3) vpost=$(rms_db voice.wav "$t" 0.3)
    mpre=$(rms_db decoded.wav "$(calc "$t - 0.3")" 0.3) mpost=$(rms_db decoded.wav "$t" 0.3)
    ok=$(awk -v d="$delta" -v k="$kon" -v t="$t" -v a="$vpre" -v b="$vpost" -v c="$mpre" -v e="$mpost" \
        'BEGIN { print (d >= -0.005 && d <= 0.03 && k - t >= -0.005 && k - t <= 0.005 &&
                        a < -45 && b > -30 && e - c >= 3) ? "ok" : "FAIL" }')
    [ "$ok" = ok ] || fail=1
    printf '%-10s %-8s %+.3f  %-7s %-9s %-10s %-8s %-8s %s\n' "$(lrctime "$t")" "$von" "$delta" "$kon" \
        "$vpre" "$vpost" "$mpre" "$mpost" "$ok"
done
vpre=$(rms_db voice.wav "$(calc "$end - 0.3")" 0.3) vpost=$(rms_db voice.wav "$end" 0.3)
ok=$(awk -v a="$vpre" -v b="$vpost" 'BEGIN { print (b < -45 && a > b) ? "ok" : "FAIL" }')
[ "$ok" = ok ] || fail=1
printf '%-10s %-8s %-7s %-7s %-9s %-10s %-8s %-8s %s (end line: voice stops)\n' \
    "$(lrctime "$end")" - - - "$vpre" "$vpost" - - "$ok"
((fail == 0)) || die "checks failed; assets/demo left unchanged"

# ---- install ------------------------------------------------------------------
mkdir -p "$dest"
for f in demo.mp3 demo.lrc; do
    cp "$f" "$dest/.$f.new"
    mv -f "$dest/.$f.new" "$dest/$f"
done
echo
(cd "$dest" && sha256sum demo.mp3 demo.lrc)
echo "wrote $dest/demo.mp3 and $dest/demo.lrc"
