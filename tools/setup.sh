# Shared by ./run and ./test: install what tools/packages.txt lists, then configure and build.
# Sourced, not run; sets TAVORIN_BUILD to the build folder.

tavorin_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

tavorin_install_packages() {
    local wanted missing=()
    wanted=$(grep -v -e '^#' -e '^[[:space:]]*$' "$tavorin_top/tools/packages.txt")
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || exit 1
    apt-get install -y -qq --no-install-recommends "${missing[@]}" || exit 1
}

# tavorin_build FOLDER [cmake options...]
tavorin_build() {
    local folder=$1
    shift
    TAVORIN_BUILD="$tavorin_top/$folder"
    cmake -S "$tavorin_top" -B "$TAVORIN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || exit 1
    cmake --build "$TAVORIN_BUILD" -j "${TAVORIN_JOBS:-$(nproc)}" || exit 1
}
