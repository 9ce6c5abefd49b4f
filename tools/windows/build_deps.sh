#!/usr/bin/env bash
# Builds the libraries the Windows game links (zlib, libpng, SDL2, SDL2_mixer) for 64-bit Windows
# from Debian's own source packages, once, into build-windows/deps/prefix; a finished library is
# kept and reused. The sources come through apt-get source with an apt configuration of our own
# in build-windows/deps/apt: the machine's apt sources are read, never changed.
#   tools/windows/build_deps.sh [DEPS_FOLDER]     (default: build-windows/deps)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
deps=$(realpath -m "${1:-build-windows/deps}")
host=x86_64-w64-mingw32
prefix=$deps/prefix
jobs=2
mkdir -p "$deps/sources" "$deps/build" "$prefix"

# --- apt-get source through a private configuration ----------------------------------------
apt_dir=$deps/apt
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
             -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State=$apt_dir/state" -o "Dir::State::Lists=$apt_dir/state/lists"
             -o "Dir::State::status=$apt_dir/state/status" -o "Dir::Cache=$apt_dir/cache"
             -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")

# Every Debian archive the machine installs from, as deb-src lines of the one-line format: the
# same addresses, suites and components. Other archives (a vendor's repository) have no sources.
debian_source_lines() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?/deb-src \1/p' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # deb822 stanzas: one line per stanza that offers binary packages.
    awk 'function flush() {
           if (types ~ /(^| )deb( |$)/ && uris != "" && suites != "") {
             n = split(uris, u, " "); m = split(suites, s, " ")
             for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
               print "deb-src " (key != "" ? "[signed-by=" key "] " : "") u[i] " " s[j] " " comps
           }
           types = uris = suites = comps = key = ""
         }
         /^[[:space:]]*#/ { next }
         /^[[:space:]]*$/ { flush(); next }
         { field = tolower($1); sub(/^[^:]*:[[:space:]]*/, "") }
         field == "types:" { types = $0 } field == "uris:" { uris = $0 }
         field == "suites:" { suites = $0 } field == "components:" { comps = $0 }
         field == "signed-by:" { key = $0 }
         END { flush() }' "$file"
  done
}

fetch_sources() {
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
  touch "$apt_dir/state/status"
  # Only the Debian archives: their addresses end in /debian or /debian-security.
  debian_source_lines | grep -E '[[:space:]]https?://[^[:space:]]+/debian(-security)?/?[[:space:]]' \
    > "$apt_dir/sources.list.new" || true
  if [ ! -s "$apt_dir/sources.list.new" ]; then
    echo "zwackel: no Debian archive found in /etc/apt/sources.list*" >&2
    exit 1
  fi
  if ! cmp -s "$apt_dir/sources.list.new" "$apt_dir/sources.list" ||
     [ -z "$(ls "$apt_dir/state/lists" | grep Sources)" ]; then
    mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
    echo "zwackel: reading the source package lists (deb-src of $(awk '{print $(NF-1)}' "$apt_dir/sources.list" | sort -u | tr '\n' ' '))"
    apt-get "${apt_options[@]}" update -qq
  fi
}

# The unpacked source of a Debian source package, fetched once; prints its folder. The newest
# version comes first; when the archive cannot serve its files (a mirror without the security
# pool), the next older one is taken.
source_folder() {
  local package=$1 folder version
  folder=$(find "$deps/sources/$package" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1 || true)
  if [ -z "$folder" ]; then
    fetch_sources >&2
    for version in $(apt-cache "${apt_options[@]}" showsrc --only-source "$package" |
                     sed -n 's/^Version: //p' | sort -u -r -V); do
      rm -rf "$deps/sources/$package"
      mkdir -p "$deps/sources/$package"
      if (cd "$deps/sources/$package" &&
          apt-get "${apt_options[@]}" source -qq "$package=$version") >/dev/null 2>&1; then
        echo "zwackel: $package $version from Debian's sources" >&2
        break
      fi
    done
    folder=$(find "$deps/sources/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    if [ -z "$folder" ]; then
      echo "zwackel: cannot fetch the Debian source package $package" >&2
      exit 1
    fi
  fi
  echo "$folder"
}

# --- the builds ----------------------------------------------------------------------------
toolchain=$root/tools/windows/mingw-w64-x86_64.cmake
toolchain_hash=$(sha256sum < "$toolchain" | cut -c1-16)
cmake_options=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DZW_WINDOWS_DEPS="$prefix"
               -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
               -DBUILD_SHARED_LIBS=OFF -Wno-dev)

# zlib's own configure knows mingw; the library alone, static.
build_zlib() {
  local src=$1 work=$deps/build/zlib
  (cd "$work" && CHOST=$host "$src/configure" --static --prefix="$prefix" >/dev/null &&
     make -s -j$jobs libz.a && make -s install >/dev/null)
}

# libpng's autotools build with the zlib above: the library, no tools.
build_libpng() {
  local src=$1 work=$deps/build/libpng1.6
  (cd "$work" &&
     "$src/configure" --quiet --host=$host --prefix="$prefix" --disable-shared --enable-static \
       --enable-hardware-optimizations=no CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" &&
     make -s -j$jobs libpng16.la &&
     make -s install-libLTLIBRARIES install-pkgincludeHEADERS install-nodist_pkgincludeHEADERS \
       install-pkgconfigDATA install-header-links install-library-links install-libpng-pc \
       >/dev/null 2>&1)
}

# SDL2 with the parts the game uses: window, renderer, events, keyboard, gamepads, timers, sound
# and the program's folder. No haptics, sensors, power state, locale or URL opening, no OpenGL ES
# or Vulkan, no test library.
build_libsdl2() {
  local src=$1 work=$deps/build/libsdl2
  cmake -S "$src" -B "$work" "${cmake_options[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
    -DSDL_MISC=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_DISKAUDIO=OFF -DSDL_CCACHE=OFF \
    >/dev/null
  cmake --build "$work" -j $jobs >/dev/null
  cmake --install "$work" >/dev/null
  # The game has its own main and chooses a console or a window program by program: SDL's
  # description keeps the library and what it links, without SDL2main and -mwindows.
  sed -i -e 's/-lmingw32 -mwindows -lSDL2main //g' -e 's/ -Dmain=SDL_main//' \
    "$prefix/lib/pkgconfig/sdl2.pc"
}

# SDL2_mixer reads WAV files only: every music format and its decoder library is off.
build_libsdl2_mixer() {
  local src=$1 work=$deps/build/libsdl2-mixer
  cmake -S "$src" -B "$work" "${cmake_options[@]}" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVE=ON -DCMAKE_POSITION_INDEPENDENT_CODE=OFF >/dev/null
  cmake --build "$work" -j $jobs >/dev/null
  cmake --install "$work" >/dev/null
  # Its build describes only a shared library for pkg-config; this is the static one.
  local version
  version=$(basename "$src" | sed -E 's/^libsdl2-mixer-([0-9.]+).*/\1/')
  cat > "$prefix/lib/pkgconfig/SDL2_mixer.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SDL2_mixer
Description: mixer library for Simple DirectMedia Layer (WAV only)
Version: $version
Requires: sdl2
Libs: -L\${libdir} -lSDL2_mixer
Cflags: -I\${includedir}/SDL2
PC
}

# Each library is built again when its source, its recipe or one built before it changes.
chain=$toolchain_hash
for package in zlib libpng1.6 libsdl2 libsdl2-mixer; do
  src=$(source_folder "$package")
  stamp=$prefix/.built-$package
  builder=build_$(echo "${package%1.6}" | tr - _)
  chain=$(echo "$chain $(basename "$src") $(declare -f "$builder")" | sha256sum | cut -c1-16)
  want="$(basename "$src") $chain"
  if [ "$(cat "$stamp" 2>/dev/null)" = "$want" ]; then continue; fi
  echo "zwackel: building $(basename "$src") for Windows"
  started=$(date +%s)
  rm -rf "$deps/build/$package"
  mkdir -p "$deps/build/$package"
  "$builder" "$src"
  echo "$want" > "$stamp"
  echo "zwackel: $(basename "$src") built in $(( $(date +%s) - started )) s"
done

# Their licences go into the zip beside the game's, as Windows text files.
mkdir -p "$prefix/share/licences"
for entry in zlib:LICENSE libpng1.6:LICENSE libsdl2:LICENSE.txt libsdl2-mixer:LICENSE.txt; do
  package=${entry%%:*}
  src=$(source_folder "$package")
  name=$(basename "$src" | sed -E 's/^lib(sdl2)(-mixer)?-/SDL2\2-/; s/^libpng1\.6-/libpng-/; s/\+dfsg$//; s/\.dfsg$//')
  sed 's/\r*$/\r/' "$src/${entry#*:}" > "$prefix/share/licences/${name/-mixer/_mixer}.txt"
done
