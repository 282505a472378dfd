#!/bin/sh
# Builds the libFuzzer targets with clang++ and runs each over its corpus for N seconds
# (default 60). Exits non-zero when a target fails to build or finds a crash.
# Usage: tests/fuzz/run.sh [seconds] [build folder]
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${2:-$root/build-fuzz}
mkdir -p "$out"
flags="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I$root"
acm="$root/platform/acm/acm_format.cpp $root/platform/acm/acm_stream.cpp $root/platform/acm/pcm_convert.cpp
     $root/platform/acm/float_convert.cpp $root/platform/acm/g711_convert.cpp $root/platform/acm/ima_adpcm.cpp
     $root/platform/acm/ms_adpcm.cpp"

# run NAME CORPUS SOURCES...
run() {
    name=$1
    corpus=$2
    shift 2
    # shellcheck disable=SC2086
    clang++ $flags -o "$out/$name" "$@" $acm
    work="$out/$name-corpus"
    mkdir -p "$work"
    # New inputs go to the work folder; the seeds in the tree stay as they are.
    "$out/$name" -max_total_time="$seconds" -max_len=16384 -artifact_prefix="$out/$name-" "$work" "$here/corpus/$corpus"
}

run wave_chunks_fuzz wave "$here/wave_chunks_fuzz.cpp" "$root/engine/wave_chunks.cpp"
run adpcm_fuzz adpcm "$here/adpcm_fuzz.cpp"
base="$root/platform/base/wide_string.cpp $root/platform/base/code_page.cpp"
# shellcheck disable=SC2086
run vorbis_comments_fuzz vorbis_comments "$here/vorbis_comments_fuzz.cpp" "$root/engine/vorbis_comments.cpp" $base
# shellcheck disable=SC2086
run icy_metadata_fuzz icy_metadata "$here/icy_metadata_fuzz.cpp" "$root/engine/icy_metadata.cpp" $base
# shellcheck disable=SC2086
run http_response_fuzz http_response "$here/http_response_fuzz.cpp" "$root/engine/http_response.cpp" $base
# shellcheck disable=SC2086
run lrc_reader_fuzz lrc_reader "$here/lrc_reader_fuzz.cpp" "$root/lyrics/lrc_paths.cpp" "$root/lyrics/lrc_reader.cpp" \
    "$root/lyrics/lrc_text_file.cpp" "$root/lyrics/lrc_time_tag.cpp" "$root/lyrics/lrc_writer.cpp" \
    "$root/lyrics/lyrics_document.cpp" "$root/platform/base/file.cpp" "$root/platform/base/last_error.cpp" \
    "$root/platform/base/path.cpp" "$root/platform/base/wide_format.cpp" $base
run time_tag_fuzz time_tag "$here/time_tag_fuzz.cpp" "$root/lyrics/lrc_time_tag.cpp" "$root/platform/base/wide_format.cpp" \
    "$root/platform/base/wide_string.cpp"
# shellcheck disable=SC2086
run playlist_reader_fuzz playlist_reader "$here/playlist_reader_fuzz.cpp" "$here/engine_stub.cpp" \
    "$root/playlist/playlist.cpp" "$root/playlist/playlist_files.cpp" "$root/playlist/playlist_folder.cpp" \
    "$root/playlist/playlist_order.cpp" "$root/playlist/playlist_readers.cpp" "$root/platform/base/clock.cpp" \
    "$root/platform/base/file.cpp" "$root/platform/base/find_files.cpp" "$root/platform/base/ini_file.cpp" \
    "$root/platform/base/last_error.cpp" "$root/platform/base/path.cpp" $base
# shellcheck disable=SC2086
run ini_value_fuzz ini_value "$here/ini_value_fuzz.cpp" "$root/platform/base/file.cpp" "$root/platform/base/ini_file.cpp" \
    "$root/platform/base/last_error.cpp" "$root/platform/base/path.cpp" $base
# shellcheck disable=SC2086
run id3v1_fuzz id3v1 "$here/id3v1_fuzz.cpp" "$root/engine/id3v1.cpp" "$root/engine/genre_names.cpp" \
    "$root/engine/file_source.cpp" "$root/platform/base/file.cpp" "$root/platform/base/last_error.cpp" \
    "$root/platform/base/path.cpp" $base
