#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs to build, test and run, if any
# are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev libfontconfig-dev
    libgtest-dev
    # CI checks the formatting of every source file.
    clang-format
    # The window is laid out for Liberation Sans (the widths of a narrow 8-point
    # sans serif); without it a wider fallback font is used.
    fonts-liberation2
    # The icon's fixed sizes are rendered from its SVG; cpack -G DEB runs dpkg-shlibdeps
    # and file for the package's dependencies.
    librsvg2-bin dpkg-dev file
    # decode_aprs, an APRS decoder of its own, checks the positions the program makes.
    direwolf
    # Translations: lupdate and lrelease, Qt6LinguistTools for qt_add_translations, and
    # Qt's own translations (qtbase_*.qm) of its dialogs, buttons and command-line help.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # The man pages' translations (po4a), and those of the desktop entry, the AppStream
    # metadata and the settings files' type (msgfmt, with the ITS rules that appstream
    # and shared-mime-info install for it).
    po4a gettext appstream shared-mime-info
    # The Chinese and Japanese window's characters, measured by the tests that check
    # each translated caption fits.
    fonts-wqy-microhei
)

"$(dirname "$0")/install-packages.sh" "${packages[@]}"
