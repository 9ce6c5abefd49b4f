#!/usr/bin/env bash
# Installs what one kind of build needs, when anything is missing:
#   tools/setup.sh game       the Debian packages that building and playing the game needs (./run.sh)
#   tools/setup.sh test       those, plus what every desktop test needs (./test.sh; the default)
#   tools/setup.sh web        those, plus the browser build's and its tests': emscripten, chromium
#                             and the npm packages of tests/web (puppeteer-core, no browser of its own)
#   tools/setup.sh windows    those, plus the Windows build's and its tests': Debian's mingw-w64
#                             cross compiler, icoutils for the icon, nsis for the installer,
#                             wine64, xdotool and xwd
#   tools/setup.sh --have web|windows
#                             exits 0 when all of that build's own tools are there, installs nothing
set -euo pipefail
cd "$(dirname "$0")/.."

# Add a package to the first list that needs it; each list includes the one before it.
game_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev)
test_packages=("${game_packages[@]}"
               libgtest-dev libgmock-dev libbenchmark-dev python3
               # checking the install and the Debian package
               desktop-file-utils appstream man-db groff-base dpkg-dev file lintian
               # asking the desktop what a recording is and what opens it, as GNOME (gio) and a
               # plain desktop (File::MimeInfo's mimetype) do
               shared-mime-info xdg-utils libglib2.0-bin libfile-mimeinfo-perl
               # the fuzz targets: clang and libFuzzer's runtime
               clang-14 libclang-rt-14-dev
               # a virtual X server for a fatal error's message box (with the fonts the box needs)
               # and for the game's frames in a window, through SDL's software renderer and
               # through OpenGL (Mesa's llvmpipe)
               xvfb xfonts-base libgl1-mesa-dri)
# emscripten brings clang, lld, binaryen and node; npm comes with the machine's node, or Debian's.
web_packages=(emscripten chromium)
# The libraries for Windows are built from Debian's source packages (tools/windows/build_deps.sh,
# with dpkg-dev's dpkg-source); wine runs the programs on Xvfb (in the test list), typed at by
# xdotool and photographed by xwd (x11-apps); nsis makes the installer.
windows_packages=(g++-mingw-w64-x86-64 icoutils wine64 xdotool x11-apps nsis)
npm_folder=tests/web
npm_stamp=$npm_folder/node_modules/.installed-lock.json

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
npm_current() { cmp -s "$npm_folder/package-lock.json" "$npm_stamp" 2>/dev/null || return 1; }

if [ "${1:-}" = --have ]; then
  case "${2:-}" in
    web)
      for p in "${web_packages[@]}"; do installed "$p" || exit 1; done
      command -v node >/dev/null && npm_current ;;
    windows)
      for p in "${windows_packages[@]}"; do installed "$p" || exit 1; done ;;
    *) echo "usage: tools/setup.sh --have web|windows" >&2; exit 2 ;;
  esac
  exit
fi
case "${1:-test}" in
  game) packages=("${game_packages[@]}") ;;
  test) packages=("${test_packages[@]}") ;;
  web)
    packages=("${test_packages[@]}" "${web_packages[@]}")
    command -v npm >/dev/null || packages+=(npm) ;;
  windows) packages=("${test_packages[@]}" "${windows_packages[@]}") ;;
  *) echo "usage: tools/setup.sh [game|test|web|windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    as_root=(sudo)
  else
    echo "zwackel: these packages are missing: ${missing[*]}" >&2
    echo "zwackel: install them as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi

  echo "zwackel: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! { "${as_root[@]}" apt-get update -qq &&
         "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "zwackel: could not install: ${missing[*]}" >&2
    exit 1
  fi
fi

if [ "${1:-}" = web ] && ! npm_current; then
  echo "zwackel: installing the browser tests' npm packages ($npm_folder)"
  (cd "$npm_folder" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$npm_folder/package-lock.json" "$npm_stamp"
fi
