#!/bin/sh
# Writes tiny media files for the whole-file fuzz targets into FOLDER/mpeg, FOLDER/ogg,
# FOLDER/wave, FOLDER/flac and FOLDER/opus with sox, lame, twolame, oggenc, flac and opusenc:
# each layer, version and codec the engine and its plug-ins decode, with tags, so the fuzzer
# starts from every path. A few KB each at most; run.sh makes
# them anew on every run instead of keeping them in the tree.
# Usage: tests/fuzz/make_seeds.sh FOLDER
set -eu
seeds=$1
rm -rf "$seeds"
mkdir -p "$seeds/source" "$seeds/mpeg" "$seeds/ogg" "$seeds/wave" "$seeds/flac" "$seeds/opus"
source=$seeds/source
# -D: no dither, so every run makes the same files.
for rate in 8000 22050 32000 44100 96000; do
    sox -D -n -r $rate -c 1 -b 16 "$source/mono$rate.wav" synth 0.06 sine 440-2000 vol 0.5
    sox -D -n -r $rate -c 2 -b 16 "$source/stereo$rate.wav" synth 0.06 sine 300 sine 900 vol 0.5
done

# MPEG-1, -2 and -2.5 layer III, constant and variable rate (a Xing frame first), ID3 tags.
lame --quiet -b 32 "$source/stereo32000.wav" "$seeds/mpeg/mpeg1_layer3.mp3"
lame --quiet -b 16 "$source/mono22050.wav" "$seeds/mpeg/mpeg2_layer3.mp3"
lame --quiet -b 8 "$source/mono8000.wav" "$seeds/mpeg/mpeg25_layer3.mp3"
lame --quiet -V 9 "$source/stereo44100.wav" "$seeds/mpeg/vbr_xing.mp3"
lame --quiet -b 8 --add-id3v2 --tt Title --ta Artist --tl Album --ty 2024 --tn 3 --tg Rock \
    "$source/mono8000.wav" "$seeds/mpeg/id3_tags.mp3"
# Layer II, MPEG-1 and MPEG-2.
twolame --quiet -b 64 "$source/stereo32000.wav" "$seeds/mpeg/mpeg1_layer2.mp2"
twolame --quiet -b 16 -m m "$source/mono22050.wav" "$seeds/mpeg/mpeg2_layer2.mp2"

# Vorbis mono and stereo, with comments, at 96 kHz (no nominal bit rate) and two links chained.
oggenc --quiet -s 1 -q -1 -o "$seeds/ogg/mono.ogg" "$source/mono8000.wav"
oggenc --quiet -s 2 -q 0 -t Title -a Artist -l Album -d 2024 -N 3 -G Rock -c "COMMENT=seed" \
    -o "$seeds/ogg/stereo_tags.ogg" "$source/stereo22050.wav"
oggenc --quiet -s 3 -q -1 -o "$seeds/ogg/high_rate.ogg" "$source/mono96000.wav"
cat "$seeds/ogg/mono.ogg" "$seeds/ogg/stereo_tags.ogg" >"$seeds/ogg/chained.ogg"

# Every codec of the wave path: PCM 8 to 32 bits, float, A-law, mu-law, both ADPCMs, and the
# extensible record (sox writes it for more than 16 bits unless told "wavpcm").
wave() {
    name=$1
    input=$2
    shift 2
    sox -D "$input" "$@" "$seeds/wave/$name.wav"
}
wave pcm8 "$source/mono8000.wav" -b 8
wave pcm16_stereo "$source/stereo8000.wav" -b 16
wave pcm24 "$source/mono8000.wav" -t wavpcm -b 24
wave pcm32_extensible "$source/mono8000.wav" -b 32
wave float "$source/mono8000.wav" -e floating-point -b 32
wave alaw "$source/stereo8000.wav" -e a-law
wave ulaw "$source/mono8000.wav" -e u-law
wave ima_adpcm "$source/stereo8000.wav" -e ima-adpcm
wave ms_adpcm "$source/mono8000.wav" -e ms-adpcm
# FLAC (without padding) in 8, 16 and 24 bits, small blocks, with and without a seek table, with comments; Opus
# mono, stereo and from 44.1 kHz, with comments, short pages, and two links chained.
sox -D "$source/mono8000.wav" -b 8 "$source/mono8000_8.wav"
sox -D "$source/stereo96000.wav" -t wavpcm -b 24 "$source/stereo96000_24.wav"
flac --silent --no-padding -o "$seeds/flac/mono8.flac" "$source/mono8000_8.wav"
flac --silent --no-padding --blocksize=192 --no-seektable -o "$seeds/flac/stereo_small_blocks.flac" "$source/stereo22050.wav"
flac --silent --no-padding --tag=TITLE=Title --tag=ARTIST=Artist --tag=DATE=2024 --tag=TRACKNUMBER=3 \
    -o "$seeds/flac/stereo_tags.flac" "$source/stereo8000.wav"
flac --silent --no-padding -o "$seeds/flac/stereo24.flac" "$source/stereo96000_24.wav"
opusenc --quiet --bitrate 16 "$source/mono8000.wav" "$seeds/opus/mono.opus"
opusenc --quiet --bitrate 24 --max-delay 10 --title Title --artist Artist --date 2024 \
    "$source/stereo44100.wav" "$seeds/opus/stereo_tags.opus"
cat "$seeds/opus/mono.opus" "$seeds/opus/stereo_tags.opus" >"$seeds/opus/chained.opus"
rm -r "$source"
