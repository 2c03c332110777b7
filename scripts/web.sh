# shellcheck shell=bash
# What the browser build needs, for ./play-web and CI. Source it after scripts/setup.sh.

# dpkg-dev unpacks the libraries' sources; chromium and firefox-esr are for the tests in a browser. Headless
# Firefox makes its WebGL through GLX alone: a virtual X display and Mesa's drawing on the processor give it one.
# shellcheck disable=SC2034
web_packages=(emscripten dpkg-dev python3)
# shellcheck disable=SC2034
browser_packages=(chromium firefox-esr xvfb libglx-mesa0 libgl1-mesa-dri)

# emcc runs its tools under Debian's Node.js, which keeps its modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The libraries are built from Debian's source packages, which apt offers only with deb-src lines.
enable_source_packages() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version' && return
  local as_root=() list=/etc/apt/sources.list.d/zelvane-sources.sources
  ((EUID == 0)) || as_root=(sudo)
  step "Letting apt fetch Debian's source packages"
  if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
    sed -n '/^Types:/s/\bdeb\b/deb-src/;/^Types:/,/^$/p' /etc/apt/sources.list.d/*.sources |
      "${as_root[@]}" tee "$list" >/dev/null
  fi
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${as_root[@]}" tee /etc/apt/sources.list.d/zelvane-sources.list >/dev/null
  fi
  "${as_root[@]}" apt-get update -qq
}

# The versions of all that goes into the libraries, so that a change to any makes a new build; with threads
# or without, as the libraries' first argument says, each in a folder of its own.
web_library_key() {
  local package
  {
    echo "${1:-}"
    emcc --version | head -1
    for package in libsdl2 libsdl2-image libsdl2-ttf libwebp freetype mpg123; do
      apt-cache showsrc "$package" | sed -n '0,/^Version:/s/^Version: //p' | sed "s/^/$package /"
    done
    cat scripts/build-web-libraries
  } | sha256sum | cut -c1-16
}

# find_web_libraries [threads]: sets web_libraries to a folder of the libraries for the browser, built once
# per machine and then reused. It lies outside the repository, since a clean clone should not pay for it again.
find_web_libraries() {
  enable_source_packages
  local cache=${ZELVANE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelvane/web-libraries}
  web_libraries="$cache/$(web_library_key "${1:-}")"
  mkdir -p "$cache"
  local started=$SECONDS
  # One build at a time on a machine: a second waits for the first and then takes what it made.
  (
    flock 9
    # Written last, so that a build cut short is never taken for a finished one.
    finished="$web_libraries/finished"
    [[ -f "$finished" ]] && exit
    step "Building the libraries for the browser (once on this machine, a few minutes)"
    scripts/build-web-libraries "$web_libraries" "${1:-}"
    echo "That took $((SECONDS - started)) seconds." | tee "$finished"
  ) 9>"$cache/lock"
}
