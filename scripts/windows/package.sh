#!/usr/bin/env bash
# Makes the Windows packages from a built build-windows/ (or $BUILD_DIR):
#   package/rq817-config-<version>-windows-x64.zip        a folder that runs where it is unpacked
#   package/rq817-config-<version>-windows-x64-setup.exe  a per-user installer (NSIS)
# Both hold the two programs (stripped), the Qt and MinGW runtime DLLs they load and
# no others, the Windows platform plugin, the Vista style, Qt's own translations for
# the programs' languages, and the licence texts. scripts/windows/build.sh calls it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-windows}
cache=$build/CMakeCache.txt
qt=$(sed -n 's/^RQ817_QT_WINDOWS_PREFIX:[A-Z]*=//p' "$cache")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$cache")
name=rq817-config-$version-windows-x64
out=$build/package
stage=$out/$name
objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")

rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$stage/licences"
cp "$build/src/rq817-config.exe" "$build/src/ctl/rq817ctl.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$root/packaging/windows/qt.conf" "$stage/"

# The DLLs the programs and plugins load, followed through the DLLs they load in
# turn; the system's own (KERNEL32, USER32 ...) are not shipped.
find_dll() {
    local dir
    for dir in "$qt/bin" "$gcc_dlls" "$pthread_dlls"; do
        if [ -f "$dir/$1" ]; then
            echo "$dir/$1"
            return
        fi
    done
}
queue=("$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll)
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [ -z "${seen[$key]:-}" ] || continue
        seen[$key]=1
        found=$(find_dll "$dll")
        [ -n "$found" ] || continue
        cp "$found" "$stage/"
        queue+=("$stage/$(basename "$found")")
    done < <("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$strip" --strip-unneeded {} +

# Qt's own texts (buttons, the command-line help) in the programs' languages.
for code in de es ja pt_BR ru zh_CN; do
    qm=/usr/share/qt6/translations/qtbase_$code.qm
    [ -f "$qm" ] && cp "$qm" "$stage/translations/"
done

# Licences: the program's, Qt's (LGPL 3), MinGW-w64's runtime and GCC's runtime.
cp "$root/LICENSE" "$stage/licences/rq817-config.txt"
cp /usr/share/doc/libqt6core6/copyright "$stage/licences/Qt.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licences/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licences/GPL-3.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/MinGW-w64.txt" 2>/dev/null || true
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC-runtime.txt" 2>/dev/null || true
for text in "$stage"/licences/*.txt; do sed -i 's/$/\r/' "$text"; done

rm -f "$out/$name.zip"
(cd "$out" && zip -qr -X "$name.zip" "$name")
echo "package: $out/$name.zip ($(du -k "$out/$name.zip" | cut -f1) KiB)"

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
    -DICON="$build/packaging/windows/rq817-config.ico" -DOUTFILE="$out/$name-setup.exe" \
    "$root/packaging/windows/rq817-config.nsi" >/dev/null
echo "package: $out/$name-setup.exe ($(du -k "$out/$name-setup.exe" | cut -f1) KiB)"
