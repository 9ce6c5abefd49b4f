#!/usr/bin/env bash
# Builds the game for 64-bit Windows and prints the paths of the installer a player starts and
# of the zip a player unpacks, build-windows/zwackel-VERSION-windows-x64-setup.exe and
# build-windows/zwackel-VERSION-windows-x64.zip. Installs what is missing (tools/setup.sh
# windows), builds SDL2, SDL2_mixer, libpng and zlib for Windows from Debian's source packages
# once (tools/windows/build_deps.sh, kept in build-windows/deps), then the game with the preset
# `windows`, and the installer (Debian's nsis) and the zip with CPack.
set -euo pipefail
cd "$(dirname "$0")"
[ $# -eq 0 ] || { echo "usage: ./windows.sh" >&2; exit 2; }
tools/setup.sh windows
tools/windows/build_deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows
(cd build-windows && cpack >/dev/null)
name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build-windows/CPackConfig.cmake)
echo "$PWD/build-windows/$name-setup.exe"
echo "$PWD/build-windows/$name.zip"
