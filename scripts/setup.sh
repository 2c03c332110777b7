# shellcheck shell=bash
# What ./play, ./check and .ci/run share. They source this from the project's root.

build_packages=(g++ cmake ninja-build pkg-config mold nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libmpg123-dev python3)
art_packages=(librsvg2-dev libfontconfig-dev libharfbuzz-dev libwebp-dev libpugixml-dev
  fonts-comic-neue fonts-dosis)
sound_packages=(abcmidi libfluidsynth-dev fluid-soundfont-gm libmp3lame-dev sox)
# shellcheck disable=SC2034
game_packages=("${build_packages[@]}" "${art_packages[@]}" "${sound_packages[@]}")

step() { printf '\n== %s\n' "$*"; }

is_installed() { dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed; }

# Installs those of the named Debian packages that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so please see to it that the likes of these are installed: $*"
    return
  fi
  local package missing=() as_root=()
  for package; do is_installed "$package" || missing+=("$package"); done
  ((${#missing[@]})) || return 0

  step "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS]
configure() { cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"; }

# run_tests FOLDER: every test of that build, with no display or sound card in reach.
run_tests() {
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 900
}
