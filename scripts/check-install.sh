#!/usr/bin/env bash
# Checks what a user gets from the build in build/ (or $BUILD_DIR):
#
# - `cmake --install --strip` into a scratch folder: the three programs present,
#   stripped and answering --version/--help without a display; the desktop entry, the
#   AppStream metadata and the icons passing their validators; the man pages rendering
#   without a warning; every version the same as the project's.
# - the .deb from CPack: its fields and dependencies, its contents stripped; then
#   installed with apt-get, its programs run from /usr/bin (the window on an X server,
#   Xvfb) and removed again.
#
#   scripts/check-install.sh
#
# Builds what build/ lacks first; after scripts/test.sh there is nothing left to build.
# RQ817_DEB_INSTALL=0 leaves out installing the package on this machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
app_id=io.github.rq817.Config
programs=(rq817-config rq817ctl rq817-sim)
icon_sizes=(16 24 32 48 64 128 256)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# Waits for another apt-get or dpkg to finish rather than failing at once.
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 "$@"; }

# The build's needs (with rsvg-convert and CPack's dpkg-shlibdeps), then the validators
# and an X server for the installed window.
"$root/scripts/install-deps.sh"
"$root/scripts/install-packages.sh" desktop-file-utils appstream man-db groff-base xvfb xauth lintian \
    libxml2-utils shared-mime-info libglib2.0-bin

# Configuring again finds rsvg-convert when it was installed only now.
"$root/scripts/build.sh"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || { echo "no CPACK_PACKAGE_VERSION in $build/CPackConfig.cmake" >&2; exit 1; }

scratch=$(mktemp -d)
installed_by_us=""
cleanup() {
    if [ -n "$installed_by_us" ]; then
        apt_get purge -y -qq rq817-config >/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
# The programs keep their settings file under XDG_CONFIG_HOME: a scratch one, and no
# display, so that --help and --version show they need none.
run() { env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$scratch/config" "$@"; }

failures=0
fail() {
    echo "!! $*"
    failures=$((failures + 1))
}
# Runs a command; any output on its standard error, or a non-zero exit, is a failure.
quiet() {
    local what=$1 out
    shift
    if ! out=$("$@" 2>&1 >/dev/null) || [ -n "$out" ]; then
        fail "$what:"
        printf '%s\n' "$out" | head -20
    fi
}

# The programs' own answers: the version of each, and that each starts and ends.
check_programs() {
    local bin=$1 out
    out=$(run "$bin/rq817-config" --version) || fail "rq817-config --version failed"
    [ "$out" = "rq817-config $version" ] || fail "rq817-config --version says '$out'"
    out=$(run "$bin/rq817ctl" --version) || fail "rq817ctl --version failed"
    [ "$out" = "rq817ctl $version" ] || fail "rq817ctl --version says '$out'"
    out=$(run "$bin/rq817-sim" --help) || fail "rq817-sim --help failed"
    [[ $out == Usage:* ]] || fail "rq817-sim --help says '${out%%$'\n'*}'"
    run "$bin/rq817ctl" --help >/dev/null || fail "rq817ctl --help failed"
}

check_stripped() {
    local f description
    for f in "$@"; do
        description=$(file -b "$f")
        [[ $description == *", stripped"* ]] || fail "not stripped: $f ($description)"
    done
}

echo "== cmake --install --strip"
prefix=$scratch/tree/usr
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

for p in "${programs[@]}"; do
    [ -x "$prefix/bin/$p" ] || fail "bin/$p is not installed"
    # An RPATH would point into the build folder.
    if readelf -d "$prefix/bin/$p" | grep -q -E '\((RPATH|RUNPATH)\)'; then
        fail "bin/$p carries an RPATH"
    fi
done
check_stripped "${programs[@]/#/$prefix/bin/}"
check_programs "$prefix/bin"

desktop=$prefix/share/applications/$app_id.desktop
# Hints too: it prints nothing for an entry it has nothing to say about.
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
grep -q -x "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
grep -q -x "Exec=rq817-config %f" "$desktop" || fail "the desktop entry does not start rq817-config with a file"

# The languages of po/desktop: each one's texts in the desktop entry, the metadata and
# the settings files' type.
doc_languages=$(cat "$root/po/desktop/LINGUAS")
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
mime_xml=$prefix/share/mime/packages/$app_id.xml
for lang in $doc_languages; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=" "$desktop" || fail "the desktop entry has no $key[$lang]"
    done
    for element in name summary p; do
        grep -q "<$element xml:lang=\"$lang\">" "$metainfo" ||
            fail "the metainfo has no $element in $lang"
    done
    grep -q "<comment xml:lang=\"$lang\">" "$mime_xml" || fail "the settings files' type has no comment in $lang"
done

# The settings files' type: well-formed, taken by update-mime-database (which refuses
# what the shared-mime-info format does not know), and then what the desktop's own
# type detection (GLib, as file managers use it) makes of a settings file: by its
# ending, and by its content when the name says nothing.
mime_type=application/x-rq817-settings
grep -q -x "MimeType=$mime_type;" "$desktop" || fail "the desktop entry does not open $mime_type"
xmllint --noout "$mime_xml" || fail "xmllint $mime_xml"
mime_db=$scratch/mime-db/share
mkdir -p "$mime_db/mime/packages"
cp "$mime_xml" "$mime_db/mime/packages/"
# In the search path, or it says on standard error that applications may not find it.
quiet "update-mime-database" env XDG_DATA_DIRS="$mime_db:/usr/share" update-mime-database "$mime_db/mime"
run "$prefix/bin/rq817ctl" defaults -o "$scratch/N0CALL-9.rq817.json"
cp "$scratch/N0CALL-9.rq817.json" "$scratch/settings-without-ending"
for f in "$scratch/N0CALL-9.rq817.json" "$scratch/settings-without-ending"; do
    type=$(XDG_DATA_DIRS="$mime_db:/usr/share" gio info -a standard::content-type "$f" |
        sed -n 's/^ *standard::content-type: //p')
    [ "$type" = "$mime_type" ] || fail "$(basename "$f") is taken as '$type', not $mime_type"
done

# Every finding that is not pedantic fails: errors, warnings and infos. validate-tree
# checks the metadata against the desktop entry installed beside it.
appstreamcli validate-tree --no-net --pedantic --strict "$scratch/tree" ||
    fail "appstreamcli validate-tree"
newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', not $version"

icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
for s in "${icon_sizes[@]}"; do
    png=$icons/${s}x${s}/apps/$app_id.png
    [[ $(file -b "$png" 2>/dev/null) == "PNG image data, $s x $s,"* ]] ||
        fail "no ${s}x${s} PNG icon: $(file -b "$png" 2>&1)"
done

# The English pages and each language's, as man finds them for the language.
man_languages=$(cd "$root/po/man" && ls -- *.po 2>/dev/null | sed 's/\.po$//')
for lang in "" $man_languages; do
    for p in "${programs[@]}"; do
        page=$prefix/share/man/${lang:+$lang/}man1/$p.1.gz
        [ -f "$page" ] || { fail "no ${lang:-English} man page for $p"; continue; }
        # man passes troff's warnings on and still exits 0: its standard error decides.
        quiet "${lang:-English} man page of $p" env MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings=w -E UTF-8 -l "$page"
        lexgrog "$page" >/dev/null || fail "${lang:-English} man page of $p: no NAME section whatis can read"
        # po4a writes the translated pages' hyphens as \-.
        zgrep -q -E "^\.TH .* \"rq817\\\\?-config $version\"" "$page" ||
            fail "${lang:-English} man page of $p: not version $version"
    done
done

rule=$prefix/share/rq817-config/udev/70-rq817-serial.rules
[ -f "$rule" ] || fail "the udev rule is not installed"
# udevadm verify came with systemd 253; Debian 12 has 252.
if udevadm verify --help >/dev/null 2>&1; then
    quiet "udevadm verify" udevadm verify "$rule"
fi
[ -f "$prefix/share/doc/rq817-config/copyright" ] || fail "no copyright file"
[ -f "$prefix/share/bash-completion/completions/rq817ctl" ] || fail "no bash completion"
[ -f "$prefix/share/zsh/vendor-completions/_rq817ctl" ] || fail "no zsh completion"
changelog=$prefix/share/doc/rq817-config/changelog.gz
zcat "$changelog" 2>/dev/null | head -1 | grep -q "^rq817-config ($version) " ||
    fail "the changelog's newest entry is not version $version"

echo "== cpack -G DEB"
debs=$scratch/deb
(cd "$build" && cpack -G DEB -B "$debs" >"$scratch/cpack.log" 2>&1) || {
    cat "$scratch/cpack.log"
    exit 1
}
deb=$(echo "$debs"/rq817-config_"$version"_*.deb)
[ -f "$deb" ] || { fail "no package rq817-config_${version}_*.deb"; cat "$scratch/cpack.log"; exit 1; }
dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends Recommends Homepage
[ "$(dpkg-deb -f "$deb" Section)" = hamradio ] || fail "the package's section is not hamradio"
# The Chinese and Japanese window needs a font with their characters.
[[ $(dpkg-deb -f "$deb" Recommends) == *fonts-wqy-microhei* ]] || fail "Recommends lacks fonts-wqy-microhei"
# Depends must come from dpkg-shlibdeps: without it the package installs without Qt.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6serialport6 libqt6core6; do
    grep -q -E "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib"
done
# The package's tree is the one checked above; only stripping is CPack's own.
dpkg-deb -x "$deb" "$scratch/unpacked"
check_stripped "${programs[@]/#/$scratch/unpacked/usr/bin/}"
contents=$(cd "$scratch/tree" && find . -type f | sort)
package_contents=$(cd "$scratch/unpacked" && find . -type f | sort)
[ "$contents" = "$package_contents" ] || {
    fail "the package holds other files than cmake --install puts in place:"
    diff <(echo "$contents") <(echo "$package_contents") || true
}

# Errors and warnings fail; the hardening tags among them tell of flags the build
# did not take from dpkg-buildflags.
echo "== lintian"
lintian --fail-on error,warning "$deb" || fail "lintian"

if [ "${RQ817_DEB_INSTALL:-1}" = 0 ]; then
    echo "== the package is not installed (RQ817_DEB_INSTALL=0)"
elif dpkg-query -W -f='${Status}' rq817-config 2>/dev/null | grep -q "install ok installed"; then
    fail "rq817-config is installed on this machine already; remove it, or set RQ817_DEB_INSTALL=0"
else
    echo "== apt-get install $(basename "$deb")"
    # apt-get reads the file as the user _apt.
    chmod 755 "$scratch" "$debs"
    installed_by_us=1
    apt_get install -y -qq --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 || {
        cat "$scratch/apt.log"
        fail "apt-get install"
    }
    if dpkg-query -W -f='${Status}' rq817-config 2>/dev/null | grep -q "install ok installed"; then
        check_programs /usr/bin
        # dpkg leaves man pages out where it is told to (Docker's images).
        if [ -f /usr/share/man/man1/rq817ctl.1.gz ]; then
            [ "$(man -w rq817ctl)" = /usr/share/man/man1/rq817ctl.1.gz ] || fail "man -w rq817ctl"
        fi
        # The window on an X server, through the platform plugin the package's
        # dependencies bring: still running after 3 s (timeout ends it: 124).
        status=0
        env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$scratch/config" \
            xvfb-run -a -s "-screen 0 1024x768x24" timeout 3 /usr/bin/rq817-config \
            >"$scratch/window.log" 2>&1 || status=$?
        [ "$status" -eq 124 ] || {
            fail "the installed window did not stay up on Xvfb (exit $status):"
            head -20 "$scratch/window.log"
        }
        echo "== apt-get purge rq817-config"
        apt_get purge -y -qq rq817-config >/dev/null
        installed_by_us=""
        [ ! -e /usr/bin/rq817-config ] || fail "/usr/bin/rq817-config is left after removal"
    fi
fi

if [ "$failures" -gt 0 ]; then
    echo "check-install: $failures problems"
    exit 1
fi
echo "check-install: all good"
