#!/usr/bin/env bash
# Runs the Windows build under Wine: the cross-built quick tests (each test program
# started once, on the offscreen platform); then rq817ctl.exe from the zip end to end
# against the Linux simulator, whose pseudo-terminal Wine sees as COM5: a read, the
# file written back and verified, a second read that must give the same settings, a
# port that does not exist, Ctrl+C during a read, settings files shown alike by the
# Linux and the Windows rq817ctl, and the write's pauses as the simulator saw them; then
# the window, on a virtual display, reading the simulator with a click; then the
# installer, silently into a fresh Wine prefix, the installed program started,
# and the uninstaller, which must leave nothing behind.
#
# Builds first with scripts/windows/build.sh (build-windows/, or $BUILD_DIR), and the
# simulator in the Linux tree (build/, or $RQ817_LINUX_BUILD) when it is missing.
# The Wine prefix is build-windows/wine (or $WINEPREFIX), made on first use.
#
# Usage: scripts/windows/test.sh [build|test|e2e|window|install]: only build, only
# the quick tests, only rq817ctl.exe end to end, only the window's read, or only the
# installer's check; all of it when not given.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-windows}
linux_build=${RQ817_LINUX_BUILD:-$root/build}
step=${1:-all}

if [ "$step" = all ] || [ "$step" = build ]; then
    BUILD_DIR=$build "$root/scripts/windows/build.sh"
fi
[ "$step" != build ] || exit 0

say() { printf 'windows/test: %s\n' "$*"; }

# Debian's wine64 package has no `wine` on the PATH, only its loader.
wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX=${WINEPREFIX:-$build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=" # no Mono or Gecko installer dialogs
qt=$(sed -n 's/^RQ817_QT_WINDOWS_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$qt/bin;$gcc_dlls;$pthread_dlls"
export QT_QPA_PLATFORM=offscreen

# One wineserver for the whole run, and one idle program (a cmd.exe reading a FIFO
# that nobody writes) that keeps Wine's services running: a service that a test
# program starts keeps the test's output open, and CTest would wait for it to end.
hold=
stop_wine() {
    if [ -n "$hold" ]; then
        exec 9>&-
        rm -f "$hold"
        hold=
    fi
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
}
start_wine() {
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        say "making the Wine prefix $WINEPREFIX"
        "$wine" wineboot.exe --init >/dev/null 2>&1 </dev/null || true
        stop_wine
    fi
    "$wineserver" -p >/dev/null 2>&1 </dev/null || true # 2: one is running already
    hold=$(mktemp -u "${TMPDIR:-/tmp}/rq817-wine-hold.XXXXXX")
    mkfifo "$hold"
    "$wine" cmd.exe <"$hold" >/dev/null 2>&1 &
    exec 9>"$hold"
    # Wine's services are up once a program has run to its end.
    "$wine" cmd.exe /c exit >/dev/null 2>&1 </dev/null || true
}

quick_tests() {
    start_wine
    local started=$SECONDS
    (cd "$build" && ctest --output-on-failure -j "${RQ817_WINDOWS_JOBS:-$(nproc)}" -LE slow)
    say "quick tests under Wine: $((SECONDS - started)) s"
    stop_wine
}

end_to_end() {
    [ -x "$linux_build/tools/rq817-sim" ] && [ -x "$linux_build/src/ctl/rq817ctl" ] ||
        BUILD_DIR=$linux_build "$root/scripts/build.sh" rq817-sim rq817ctl
    local work sim_pid silent_pid status pts silent_pts ctl zip
    work=$(mktemp -d)
    # The program as shipped: from the zip, with the DLLs it brings and no others.
    zip=$(ls "$build"/package/rq817-config-*-windows-x64.zip)
    unzip -q "$zip" -d "$work/zip"
    ctl=$(ls "$work"/zip/*/rq817ctl.exe)
    # The simulator keeps its settings in a file of its own and names no port.
    "$linux_build/tools/rq817-sim" --state "$work/state" >"$work/sim.log" 2>&1 &
    sim_pid=$!
    # A tracker that never answers, on COM6, for a read that Ctrl+C stops.
    "$linux_build/tools/rq817-sim" --state "$work/silent-state" --no-handshake \
        >"$work/silent.log" 2>&1 &
    silent_pid=$!
    trap 'kill "$sim_pid" "$silent_pid" 2>/dev/null || true; stop_wine; rm -rf "$work"' RETURN
    for _ in $(seq 50); do
        pts=$(sed -n 's/^RQ817 stand-in on \([^,]*\),.*/\1/p' "$work/sim.log")
        silent_pts=$(sed -n 's/^RQ817 stand-in on \([^,]*\),.*/\1/p' "$work/silent.log")
        [ -z "$pts" ] || [ -z "$silent_pts" ] || break
        sleep 0.1
    done
    [ -n "$pts" ] && [ -n "$silent_pts" ] ||
        { say "the simulator did not start:"; cat "$work/sim.log" "$work/silent.log"; return 1; }

    # Wine's own list of ports makes COM5 a port the system lists, as an adapter is
    # on Windows; the link in dosdevices alone would open but not be listed.
    start_wine
    "$wine" reg.exe add 'HKLM\Software\Wine\Ports' /v COM5 /d "$pts" /f >/dev/null
    "$wine" reg.exe add 'HKLM\Software\Wine\Ports' /v COM6 /d "$silent_pts" /f >/dev/null
    stop_wine
    mkdir -p "$WINEPREFIX/dosdevices"
    ln -sfn "$pts" "$WINEPREFIX/dosdevices/com5"
    ln -sfn "$silent_pts" "$WINEPREFIX/dosdevices/com6"
    start_wine

    local started=$SECONDS
    local WINEPATH= # the zip's own DLLs only
    say "rq817ctl.exe --port COM5 read, write back with --verify, read again"
    # The first file in a folder whose name is not ASCII, as C:\Users\Jürgen is.
    mkdir -p "$work/Jürgen 李"
    (cd "$work" && "$wine" "$ctl" --port COM5 read -o "Jürgen 李/first.rq817.json")
    cp "$work/Jürgen 李/first.rq817.json" "$work/first.rq817.json"
    local mark
    mark=$(wc -l <"$work/sim.log")
    (cd "$work" && "$wine" "$ctl" --port COM5 write "Jürgen 李/first.rq817.json" --verify)
    local written=$work/write.log
    tail -n +"$((mark + 1))" "$work/sim.log" >"$written"
    (cd "$work" && "$wine" "$ctl" --port COM5 read -o second.rq817.json)
    # The files differ only in when they were saved.
    if ! diff <(grep -v '"saved"' "$work/first.rq817.json") \
        <(grep -v '"saved"' "$work/second.rq817.json"); then
        say "FAILED: the settings read back differ from those written"
        return 1
    fi
    "$wine" "$ctl" ports | grep -E '^COM5 ' || true

    # A settings file read on Windows reads the same on Linux, and one written on
    # Linux the same on Windows.
    "$linux_build/src/ctl/rq817ctl" defaults -o "$work/linux.rq817.json"
    if ! diff <("$wine" "$ctl" show "$work/first.rq817.json" | tr -d '\r') \
        <("$linux_build/src/ctl/rq817ctl" show "$work/first.rq817.json") >/dev/null ||
        ! diff <("$wine" "$ctl" show "$work/linux.rq817.json" | tr -d '\r') \
            <("$linux_build/src/ctl/rq817ctl" show "$work/linux.rq817.json") >/dev/null; then
        say "FAILED: a settings file shows otherwise on Windows than on Linux"
        return 1
    fi

    status=0
    "$wine" "$ctl" --port COM9 read -o "$work/none.json" 2>/dev/null || status=$?
    if [ "$status" -ne 10 ]; then
        say "FAILED: a port that does not exist ended with status $status, not 10"
        return 1
    fi

    # Ctrl+C (Wine makes SIGINT the console's Ctrl+C) stops a read that waits for the
    # tracker: status 130, the port closed.
    local reader
    "$wine" "$ctl" --port COM6 read -o "$work/stopped.json" >"$work/stopped.log" 2>&1 &
    reader=$!
    sleep 1.5
    kill -INT "$reader"
    status=0
    wait "$reader" || status=$?
    if [ "$status" -ne 130 ]; then
        say "FAILED: Ctrl+C ended a read with status $status, not 130:"
        cat "$work/stopped.log"
        return 1
    fi

    # The pauses before each write command, as the simulator timed them.
    say "the write's pauses, as the simulator saw them (seconds):"
    grep -E '  @[0-9]{2}' "$written" | awk '{ printf "  %s %s\n", $2, $4 }' | head -n 25
    say "end to end under Wine: $((SECONDS - started)) s, passed"
}

# The window from the zip under Wine on a virtual display (Xvfb): the port box set to
# COM5 and Read Config clicked, as a person would; the simulator must be asked for
# its settings. The window as it then looks is kept in build-windows/window-read.png.
window_read() {
    "$root/scripts/install-packages.sh" xvfb xdotool imagemagick
    [ -x "$linux_build/tools/rq817-sim" ] ||
        BUILD_DIR=$linux_build "$root/scripts/build.sh" rq817-sim
    local work sim_pid xvfb_pid gui_pid pts zip display=:${RQ817_XVFB_DISPLAY:-87}
    work=$(mktemp -d)
    zip=$(ls "$build"/package/rq817-config-*-windows-x64.zip)
    unzip -q "$zip" -d "$work/zip"
    "$linux_build/tools/rq817-sim" --state "$work/state" >"$work/sim.log" 2>&1 &
    sim_pid=$!
    Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    # Wine's desktop starts with its first program and takes that one's display.
    local DISPLAY=$display
    export DISPLAY
    gui_pid=
    trap 'kill $gui_pid "$sim_pid" "$xvfb_pid" 2>/dev/null || true; stop_wine; rm -rf "$work"' RETURN
    for _ in $(seq 50); do
        pts=$(sed -n 's/^RQ817 stand-in on \([^,]*\),.*/\1/p' "$work/sim.log")
        [ -z "$pts" ] || break
        sleep 0.1
    done
    [ -n "$pts" ] || { say "the simulator did not start:"; cat "$work/sim.log"; return 1; }
    start_wine
    "$wine" reg.exe add 'HKLM\Software\Wine\Ports' /v COM5 /d "$pts" /f >/dev/null
    stop_wine
    ln -sfn "$pts" "$WINEPREFIX/dosdevices/com5"
    start_wine

    local started=$SECONDS
    (cd "$work/zip"/*/ && WINEPATH= exec "$wine" rq817-config.exe) >"$work/window.log" 2>&1 &
    gui_pid=$!
    local id
    id=$(timeout 60 xdotool search --sync --onlyvisible --name 'RQ817 APRS Tracker Config' |
        head -n 1) || true
    [ -n "$id" ] || { say "FAILED: the window did not show"; cat "$work/window.log"; return 1; }
    sleep 2 # the ports are offered once the device list is read
    local x y
    eval "$(xdotool getwindowgeometry --shell "$id")"
    x=$X
    y=$Y
    # The port box and Read Config, where the window's layout puts them under the
    # menu bar.
    xdotool mousemove $((x + 48)) $((y + 421)) click 1 key ctrl+a type COM5
    xdotool mousemove $((x + 156)) $((y + 423)) click 1
    for _ in $(seq 100); do
        grep -q '@DISP' "$work/sim.log" && break
        sleep 0.2
    done
    sleep 1
    import -window root -crop "496x636+$x+$y" "$build/window-read.png" || true
    if ! grep -q '@DISP' "$work/sim.log"; then
        say "FAILED: a click on Read Config did not read the simulator"
        return 1
    fi
    say "the window read the simulator with a click: $((SECONDS - started)) s, passed ($build/window-read.png)"
}

# The installer, silently, into a Wine prefix of its own, as a user without
# administrator rights installs it; the installed program started; the uninstaller.
installer() {
    local setup work installed status=0
    setup=$(ls "$build"/package/rq817-config-*-windows-x64-setup.exe)
    work=$(mktemp -d)
    trap 'WINEPREFIX="$work/prefix" stop_wine; rm -rf "$work"' RETURN
    (
        export WINEPREFIX=$work/prefix WINEPATH=
        start_wine
        local started=$SECONDS
        "$wine" "$setup" /S
        installed=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/rq817-config
        [ -d "$installed" ] || installed=$(find "$WINEPREFIX/drive_c/users" -maxdepth 5 -type d \
            -path '*/AppData/Local/Programs/rq817-config' | head -n 1)
        [ -n "$installed" ] && [ -f "$installed/uninstall.exe" ] ||
            { say "FAILED: the installer installed nothing"; exit 1; }
        "$wine" "$installed/rq817ctl.exe" --version
        "$wine" reg.exe query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\rq817-config' |
            grep -E 'DisplayVersion|Publisher'
        find "$WINEPREFIX/drive_c" -iname 'rq817-config.lnk' | grep -q . ||
            { say "FAILED: no Start-menu entry"; exit 1; }
        # The uninstaller copies itself away and removes the folder from there.
        "$wine" "$installed/uninstall.exe" /S
        for _ in $(seq 60); do
            [ -e "$installed" ] || break
            sleep 0.5
        done
        local left
        left=$(find "$WINEPREFIX/drive_c" -iname '*rq817*')
        if [ -n "$left" ] || "$wine" reg.exe query 'HKCU\Software\Classes\rq817-config.settings' \
            >/dev/null 2>&1 || "$wine" reg.exe query \
            'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\rq817-config' >/dev/null 2>&1; then
            say "FAILED: the uninstaller left behind: ${left:-registry keys}"
            exit 1
        fi
        say "installer and uninstaller under Wine: $((SECONDS - started)) s, passed"
    ) || status=$?
    return "$status"
}

case $step in
all)
    quick_tests
    end_to_end
    window_read
    installer
    ;;
test) quick_tests ;;
e2e) end_to_end ;;
window) window_read ;;
install) installer ;;
*)
    echo "usage: $0 [build|test|e2e|window|install]" >&2
    exit 2
    ;;
esac
