#!/usr/bin/env bash
# Writes the screenshots of the player, its menus and every dialog in one language:
#   tests/res/dialog_screenshots.sh ru|en [BUILD]   (BUILD defaults to build)
# Russian ones are docs/screenshots/<name>_<W>x<H>.png, English ones <name>_en_<W>x<H>.png.
set -u
language=${1:?ru or en}
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${2:-$top/build}" && pwd)
case $language in
    ru) infix= ;;
    en) infix=_en ;;
    *) echo "dialog_screenshots.sh: no language '$language' (ru or en)" >&2; exit 2 ;;
esac
cmake --build "$build" -j "${TAVORIN_JOBS:-3}" --target app_player_tests lyrics_view_tests prefs_effects_tests \
    prefs_chooser_tests prefs_location_tests lyrics_search_dialog_tests lyrics_editor_tests res_fit_tests \
    prefs_about_tests prefs_bookmarks_tests prefs_playlist_editor_tests prefs_options_tests || exit 1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# Each test in a process of its own, as ctest runs them: fonts are made for the first screen's dpi.
run() {
    local test
    for test in $("$build/tests/$1" --gtest_filter="$2" --gtest_list_tests | awk '/^[^ ]/ {suite=$1} /^  / {print suite $1}'); do
        TAVORIN_LANGUAGE=$language TAVORIN_SCREENSHOT_FOLDER=$shots "$build/tests/$1" --gtest_filter="$test" >/dev/null ||
            echo "dialog_screenshots.sh: $test failed" >&2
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
    cp "$shot" "$top/docs/screenshots/${name%_*}${infix}_${name##*_}.png"
done
ls "$shots"
