#!/usr/bin/env bash
# Writes the English screenshots, docs/screenshots/<name>_en_<W>x<H>.png, with the tests that draw
# the Russian ones: tests/res/english_screenshots.sh [BUILD] (default build).
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
cmake --build "$build" -j "${TAVORIN_JOBS:-3}" --target app_player_tests lyrics_view_tests prefs_effects_tests \
    prefs_chooser_tests prefs_location_tests lyrics_search_dialog_tests lyrics_editor_tests res_fit_tests \
    prefs_about_tests prefs_bookmarks_tests prefs_playlist_editor_tests prefs_options_tests || exit 1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# Each test in a process of its own, as ctest runs them.
run() {
    local test
    for test in $("$build/tests/$1" --gtest_filter="$2" --gtest_list_tests | awk '/^[^ ]/ {suite=$1} /^  / {print suite $1}'); do
        TAVORIN_LANGUAGE=en TAVORIN_SCREENSHOT_FOLDER=$shots "$build/tests/$1" --gtest_filter="$test" >/dev/null
    done
}
run app/app_player_tests '*PlayerScreenshot*'
for size in 480x640 240x320; do run lyrics/lyrics_view_tests "*MainMenusScreenshot*$size"; done
run prefs/effects/prefs_effects_tests '*ScreenshotsOfEveryPage*'
run prefs/chooser/prefs_chooser_tests '*Layout*'
run prefs/location/prefs_location_tests '*Layout*'
run prefs/lyrics_search/lyrics_search_dialog_tests '*Screenshot*'
run prefs/lyrics_editor/lyrics_editor_tests '*Screenshot*'
run res/res_fit_tests '*'
for suite in about bookmarks playlist_editor options; do run prefs/$suite/prefs_${suite}_tests '*Screenshot*'; done
for shot in "$shots"/*.png; do
    name=$(basename "$shot" .png)
    cp "$shot" "$top/docs/screenshots/${name%_*}_en_${name##*_}.png"
done
ls "$shots"
