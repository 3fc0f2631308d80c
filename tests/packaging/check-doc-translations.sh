#!/usr/bin/env bash
# The translations of the man pages, the desktop entry and the metadata:
# - every .po translates every message of the current English texts, none fuzzy;
# - each translated man page has the sections of the English one, in its order, and
#   the same structure of items, and man renders it without a warning.
#
#   check-doc-translations.sh SOURCE_DIR PACKAGING_BUILD_DIR
set -uo pipefail
shopt -s nullglob
src=$1
built=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The templates made afresh from the English sources: a .po made from an older text
# lacks the new messages even when msgfmt finds nothing wrong with it.
xgettext --from-code=UTF-8 -o "$scratch/desktop.pot" \
    "$src/packaging/io.github.rq817.Config.desktop" \
    "$src/packaging/io.github.rq817.Config.metainfo.xml.in" \
    "$src/packaging/io.github.rq817.Config.mime.xml" || fail "xgettext"
man_pot=""
if command -v po4a-updatepo >/dev/null; then
    man_pot=$scratch/man.pot
    po4a-updatepo --format man --master-charset UTF-8 --po "$man_pot" \
        -m "$src/packaging/man/rq817-config.1.in" -m "$src/packaging/man/rq817ctl.1.in" \
        -m "$src/packaging/man/rq817-sim.1.in" >/dev/null 2>&1 || fail "po4a-updatepo"
else
    echo "po4a is not installed: the man pages' .po files are checked against po/man's template"
    man_pot=$src/po/man/rq817-config-man.pot
fi

check_po() {
    local po=$1 pot=$2 stats
    # msgfmt's statistics go to standard error: "N translated messages." and nothing more.
    stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1)
    [[ $stats =~ ^[0-9]+\ translated\ messages?\.$ ]] || fail "$po: $stats"
    LC_ALL=C msgcmp "$po" "$pot" >"$scratch/msgcmp" 2>&1 ||
        fail "$po lacks translations of the current texts: $(head -5 "$scratch/msgcmp")"
}

langs=()
for po in "$src"/po/desktop/*.po; do
    check_po "$po" "$scratch/desktop.pot"
    lang=$(basename "$po" .po)
    grep -q -x "$lang" "$src/po/desktop/LINGUAS" || fail "po/desktop/LINGUAS lacks $lang"
done
for po in "$src"/po/man/*.po; do
    check_po "$po" "$man_pot"
    langs+=("$(basename "$po" .po)")
done

# The structure of a page: its section and subsection headings and every request that
# opens a paragraph, an item, an indent or a block, in order.
structure() {
    grep -o -E '^\.(SH|SS|TP|TQ|IP|RS|RE|nf|fi|PP)\b' "$1"
}
# Without po4a the build installs the English pages only (and says so).
command -v po4a-translate >/dev/null || langs=()
for lang in "${langs[@]}"; do
    for page in rq817-config rq817ctl rq817-sim; do
        english=$built/man/$page.1
        translated=$built/man/$lang/$page.1
        [ -f "$translated" ] || { fail "no $lang man page for $page (build the target rq817_packaging_files)"; continue; }
        diff <(structure "$english") <(structure "$translated") >"$scratch/diff" ||
            fail "$lang/$page.1 is not built as $page.1 is: $(head -6 "$scratch/diff")"
        if command -v man >/dev/null; then
            out=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings=w -E UTF-8 -l "$translated" 2>&1 >/dev/null)
            [ -z "$out" ] || fail "man warns on $lang/$page.1: $out"
        fi
    done
done

[ "$failures" -eq 0 ] || { echo "$failures problems"; exit 1; }
echo "all good: desktop and ${#langs[@]} man page translations"
