#!/usr/bin/env bash
# Makes the Qt 6.4.2 prefix for 64-bit Windows (MinGW-w64) that the Windows build
# compiles against, and prints its folder on the last line of its output.
#
# RQ817_QT_WINDOWS names a ready prefix: a folder (used where it is), or a .tar.xz of
# one (unpacked once into the cache folder; a changed archive is unpacked again).
# Without it the prefix is built from source into the cache folder: qtbase from
# Debian's source package qt6-base, Qt SerialPort from its release archive, named by
# RQ817_QTSERIALPORT_SOURCE (qtserialport-everywhere-src-6.4.2.tar.xz). That takes
# about 43 minutes of processor time (25 minutes on two cores), and is done once.
#
# RQ817_CACHE is the cache folder (~/.cache/rq817 when not set).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${RQ817_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rq817}
version=6.4.2
mkdir -p "$cache"

say() { echo "build-qt: $*" >&2; }

# A prefix is usable when Qt's CMake package and the Windows platform plugin are there.
usable() { [ -f "$1/lib/cmake/Qt6/Qt6Config.cmake" ] && [ -f "$1/plugins/platforms/qwindows.dll" ]; }

from_archive() {
    local archive=$1 target=$cache/qt-$version-mingw-ready stamp sum
    sum=$(sha256sum "$archive" | cut -d' ' -f1)
    stamp=$target/.archive-sha256
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sum" ] && usable "$target/prefix"; then
        echo "$target/prefix"
        return
    fi
    say "unpacking $archive into $target"
    rm -rf "$target"
    mkdir -p "$target/unpack"
    tar -xJf "$archive" -C "$target/unpack"
    # The archive holds one folder, whatever its name.
    local top
    top=$(find "$target/unpack" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    if [ -z "$top" ] || ! usable "$top"; then
        say "$archive holds no Qt prefix for Windows (no lib/cmake/Qt6, no plugins/platforms/qwindows.dll)"
        exit 1
    fi
    mv "$top" "$target/prefix"
    rmdir "$target/unpack"
    echo "$sum" >"$stamp"
    echo "$target/prefix"
}

if [ -n "${RQ817_QT_WINDOWS:-}" ]; then
    if [ -d "$RQ817_QT_WINDOWS" ]; then
        if ! usable "$RQ817_QT_WINDOWS"; then
            say "$RQ817_QT_WINDOWS is no Qt prefix for Windows"
            exit 1
        fi
        (cd "$RQ817_QT_WINDOWS" && pwd)
    elif [ -f "$RQ817_QT_WINDOWS" ]; then
        from_archive "$(cd "$(dirname "$RQ817_QT_WINDOWS")" && pwd)/$(basename "$RQ817_QT_WINDOWS")"
    else
        say "RQ817_QT_WINDOWS=$RQ817_QT_WINDOWS is neither a folder nor an archive"
        exit 1
    fi
    exit 0
fi

prefix=$cache/qt-$version-mingw
if usable "$prefix"; then
    echo "$prefix"
    exit 0
fi

serialport=${RQ817_QTSERIALPORT_SOURCE:-}
if [ -z "$serialport" ] || [ ! -f "$serialport" ]; then
    say "set RQ817_QT_WINDOWS to a ready prefix, or RQ817_QTSERIALPORT_SOURCE to"
    say "qtserialport-everywhere-src-$version.tar.xz to build one from source"
    exit 1
fi
serialport=$(cd "$(dirname "$serialport")" && pwd)/$(basename "$serialport")

"$root/scripts/install-packages.sh" g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools \
    dpkg-dev cmake ninja-build xz-utils >&2

work=$cache/qt-$version-mingw-build
mkdir -p "$work"

# Debian's qtbase source: apt-get source with a deb-src entry made from the machine's
# own list of sources, in a state folder of its own, so the system's lists stay as
# they are.
if [ ! -d "$work/qtbase" ]; then
    apt=$work/apt
    mkdir -p "$apt/lists/partial" "$apt/parts"
    sources=$(ls /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1 || true)
    if [ -n "$sources" ]; then
        list=$apt/deb-src.sources
        sed -E 's/^Types:.*/Types: deb-src/' "$sources" >"$list"
    else
        list=$apt/deb-src.list
        sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list >"$list"
    fi
    opts=(-o "Dir::Etc::sourcelist=$list" -o "Dir::Etc::sourceparts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists")
    say "fetching Debian's qt6-base source"
    apt-get "${opts[@]}" update >&2
    rm -rf "$work/fetch"
    mkdir -p "$work/fetch"
    (cd "$work/fetch" && apt-get "${opts[@]}" source --download-only "qt6-base=$version+dfsg-10" >&2 &&
        dpkg-source --no-check -x ./*.dsc qtbase >&2)
    mv "$work/fetch/qtbase" "$work/qtbase"
    # Without OpenGL the Windows platform plugin asks for OpenGL all the same.
    sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
        "$work/qtbase/src/plugins/platforms/windows/qwindowswindow.cpp"
fi

host=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
say "building qtbase (about 1,100 steps)"
cmake -G Ninja -S "$work/qtbase" -B "$work/qtbase-build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" "${host[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF -DINPUT_openssl=no \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF >&2
ninja -C "$work/qtbase-build" >&2
ninja -C "$work/qtbase-build" install >&2

say "building Qt SerialPort"
rm -rf "$work/qtserialport"
mkdir -p "$work/qtserialport"
tar -xJf "$serialport" -C "$work/qtserialport" --strip-components=1
"$prefix/bin/qt-cmake" -G Ninja -S "$work/qtserialport" -B "$work/qtserialport-build" "${host[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >&2
ninja -C "$work/qtserialport-build" >&2
ninja -C "$work/qtserialport-build" install >&2
find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} + >&2

usable "$prefix" || { say "the build made no usable prefix in $prefix"; exit 1; }
echo "$prefix"
