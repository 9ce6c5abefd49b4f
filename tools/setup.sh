#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and test, when any is missing.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libsdl2-dev libpng-dev zlib1g-dev
          libgtest-dev libgmock-dev libbenchmark-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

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
