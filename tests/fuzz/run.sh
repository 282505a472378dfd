#!/bin/sh
# Builds the libFuzzer targets with clang and runs each over its seeds for N seconds (default 60).
# The code under test is compiled once, folder by folder, into one archive that every target
# links, so files moving inside those folders need no change here. Seed media files are made
# with the test tools; the hand-written seeds are in corpus/. Exits non-zero when a target fails
# to build or finds a crash, a leak or a hang.
# Usage: tests/fuzz/run.sh [seconds] [build folder]
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${2:-$root/build-fuzz}
mkdir -p "$out"
out=$(cd "$out" && pwd)

libraries="sdl2 alsa mad vorbisidec ogg taglib uchardet"
# Out-of-range float casts (a duration into 32 bits) and division by zero are named, as in CMake.
sanitizers="-fsanitize=address,undefined,float-cast-overflow,integer-divide-by-zero -fno-sanitize-recover=all"
# shellcheck disable=SC2086
flags="-O1 -g $sanitizers -I$root $(pkg-config --cflags $libraries)"
# shellcheck disable=SC2086
links="$(pkg-config --libs $libraries) -lpthread -ldl -lm"
launcher=""
command -v ccache >/dev/null && launcher=ccache

# The engine and the host layer below it, and the lyrics and playlist models; the window-system
# queue is the list its own CMake file names.
queue=$(sed -n 's/^set(queue_sources \(.*\))$/\1/p' "$root/platform/ui/CMakeLists.txt")
[ -n "$queue" ] || { echo "run.sh: no queue_sources in platform/ui/CMakeLists.txt" >&2; exit 1; }
sources=$(
    find "$root/engine" "$root/tags" -name '*.cpp'
    for folder in base acm audio net; do ls "$root/platform/$folder"/*.cpp; done
    for file in $queue; do echo "$root/platform/ui/$file"; done
    ls "$root"/lyrics/lyrics_document*.cpp "$root"/lyrics/lrc_*.cpp "$root"/playlist/*.cpp
)
rm -rf "$out/objects" "$out/libtavorin.a"
mkdir -p "$out/objects"
# One object per source, named by its path, compiled in parallel.
export FUZZ_COMPILE="$launcher clang++ -std=c++20 $flags -fsanitize=fuzzer-no-link" FUZZ_ROOT="$root" FUZZ_OBJECTS="$out/objects"
# shellcheck disable=SC2016,SC2086
printf '%s\n' $sources | xargs -P "$(nproc)" -n 1 sh -c \
    'exec $FUZZ_COMPILE -c "$1" -o "$FUZZ_OBJECTS/$(echo "${1#"$FUZZ_ROOT"/}" | tr / _).o"' compile
ar rcs "$out/libtavorin.a" "$out"/objects/*.o

# The test tone plug-ins, found through TAVORIN_PLUGIN_PATH: one that keeps to the rules and one
# that leaves every text unterminated (its files begin with "RUDE").
plugins="$out/test-plugins"
mkdir -p "$plugins"
tone="$root/tests/engine/plugins/tone_plugin.c"
plugin_flags="-shared -fPIC $flags -fsanitize=fuzzer-no-link"
# shellcheck disable=SC2086
clang $plugin_flags -o "$plugins/tone_generator.so" "$tone" -lm
# shellcheck disable=SC2086
clang $plugin_flags -DTONE_RUDE '-DTONE_NAME="Rude tone"' -o "$plugins/tone_rude.so" "$tone" -lm

# The FLAC and Opus plug-ins, each alone in a folder of its own, built from their sources as
# their CMake file builds them: with their own library's flags only (TagLib's folder has an
# opusfile.h of its own).
# decoder_plugin NAME PACKAGE
decoder_plugin() {
    folder="$out/$1-plugin"
    mkdir -p "$folder"
    # shellcheck disable=SC2046,SC2086
    clang++ -std=c++20 -shared -fPIC -O1 -g $sanitizers -fsanitize=fuzzer-no-link -fvisibility=hidden -I"$root" \
        $(pkg-config --cflags "$2") -o "$folder/$1.so" "$root"/plugins/common/*.cpp "$root/plugins/$1"/*.cpp \
        $(pkg-config --libs "$2")
}
decoder_plugin flac flac
decoder_plugin opus opusfile

# link NAME SOURCES... [compiler options]
link() {
    name=$1
    shift
    # shellcheck disable=SC2086
    clang++ -std=c++20 $flags -fsanitize=fuzzer -o "$out/$name" "$@" "$out/libtavorin.a" $links
}

link wave_chunks_fuzz "$here/wave_chunks_fuzz.cpp"
link adpcm_fuzz "$here/adpcm_fuzz.cpp"
link vorbis_comments_fuzz "$here/vorbis_comments_fuzz.cpp"
link icy_metadata_fuzz "$here/icy_metadata_fuzz.cpp"
link http_response_fuzz "$here/http_response_fuzz.cpp"
link lrc_reader_fuzz "$here/lrc_reader_fuzz.cpp"
link time_tag_fuzz "$here/time_tag_fuzz.cpp"
link playlist_reader_fuzz "$here/playlist_reader_fuzz.cpp" "$here/engine_stub.cpp"
link ini_value_fuzz "$here/ini_value_fuzz.cpp"
link id3v1_fuzz "$here/id3v1_fuzz.cpp"
link id3v2_fuzz "$here/id3v2_fuzz.cpp"
link engine_file_fuzz "$here/engine_file_fuzz.cpp"
link plugin_file_fuzz "$here/engine_file_fuzz.cpp" "-DFUZZ_PLUGIN_FOLDER=\"$plugins\""
link flac_file_fuzz "$here/engine_file_fuzz.cpp" "-DFUZZ_PLUGIN_FOLDER=\"$out/flac-plugin\""
link opus_file_fuzz "$here/engine_file_fuzz.cpp" "-DFUZZ_PLUGIN_FOLDER=\"$out/opus-plugin\""

sh "$here/make_seeds.sh" "$out/seeds"

export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"

# fuzz NAME BINARY MAX_LEN SEED_FOLDERS... [libFuzzer options]
fuzz() {
    name=$1
    binary=$2
    max_len=$3
    shift 3
    work="$out/$name-corpus"
    mkdir -p "$work"
    # New inputs go to the work folder; the seeds stay as they are. A run of over 10 s is a hang.
    "$out/$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -artifact_prefix="$out/$name-" \
        "$work" "$@"
}

fuzz wave_chunks_fuzz wave_chunks_fuzz 16384 "$here/corpus/wave"
fuzz adpcm_fuzz adpcm_fuzz 16384 "$here/corpus/adpcm"
fuzz vorbis_comments_fuzz vorbis_comments_fuzz 16384 "$here/corpus/vorbis_comments"
fuzz icy_metadata_fuzz icy_metadata_fuzz 16384 "$here/corpus/icy_metadata"
fuzz http_response_fuzz http_response_fuzz 16384 "$here/corpus/http_response"
fuzz lrc_reader_fuzz lrc_reader_fuzz 16384 "$here/corpus/lrc_reader"
fuzz time_tag_fuzz time_tag_fuzz 16384 "$here/corpus/time_tag"
fuzz playlist_reader_fuzz playlist_reader_fuzz 16384 "$here/corpus/playlist_reader"
fuzz ini_value_fuzz ini_value_fuzz 16384 "$here/corpus/ini_value"
fuzz id3v1_fuzz id3v1_fuzz 16384 "$here/corpus/id3v1"
fuzz id3v2_fuzz id3v2_fuzz 16384 "$here/corpus/id3v2"
fuzz mpeg_file_fuzz engine_file_fuzz 16384 "$out/seeds/mpeg"
fuzz ogg_file_fuzz engine_file_fuzz 16384 "$out/seeds/ogg"
fuzz wave_file_fuzz engine_file_fuzz 16384 "$out/seeds/wave" "$here/corpus/wave"
fuzz plugin_file_fuzz plugin_file_fuzz 256 "$here/corpus/plugin_file" -dict="$here/plugin_file.dict"
fuzz flac_file_fuzz flac_file_fuzz 16384 "$out/seeds/flac"
fuzz opus_file_fuzz opus_file_fuzz 16384 "$out/seeds/opus"
