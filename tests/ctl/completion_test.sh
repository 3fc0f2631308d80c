#!/usr/bin/env bash
# The shell completion for rq817ctl, as bash runs it on Tab: loaded from the file
# installed, with rq817ctl (the one built) answering for the field names.
#   completion_test.sh RQ817CTL BASH_COMPLETION ZSH_COMPLETION
set -uo pipefail
ctl=$1 bash_file=$2 zsh_file=$3
PATH="$(dirname "$ctl"):$PATH"
failures=0

bash -n "$bash_file" || { echo "bash -n $bash_file failed"; failures=$((failures + 1)); }
if command -v zsh >/dev/null; then
    zsh -n "$zsh_file" || { echo "zsh -n $zsh_file failed"; failures=$((failures + 1)); }
fi

# shellcheck source=/dev/null
source "$bash_file"
compopt() { :; } # only valid inside a completion bash itself started

# What Tab offers after the words given, the last being the one being typed.
offers() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _rq817ctl rq817ctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

expect() {
    local what=$1 wanted=$2 got=$3
    if [ "$got" != "$wanted" ]; then
        echo "$what: offered '$got', wanted '$wanted'"
        failures=$((failures + 1))
    fi
}

expect "commands" "defaults diff fields ports read recent set show symbols verify write " \
    "$(offers rq817ctl '')"
expect "commands by prefix" "set show symbols " "$(offers rq817ctl s)"
expect "options" "--verify --version " "$(offers rq817ctl write f.json --ve)"
expect "port names" "COM1 COM10 COM11 COM12 COM13 COM14 COM15 COM16 " \
    "$(offers rq817ctl read --port COM1)"
expect "field names after set's file" "Callsign= " "$(offers rq817ctl set f.json Call)"
expect "field names and shortcuts of --set" "Symbol= SymbolCode= SymbolTable= " \
    "$(offers rq817ctl write f.json --set Sym)"
expect "languages of --lang" "zh_CN " "$(offers rq817ctl --lang z)"
expect "a command after --lang's language" "set show symbols " "$(offers rq817ctl --lang de s)"
expect "a value is not completed" "" "$(offers rq817ctl set f.json Callsign=N)"

[ "$failures" -eq 0 ] && echo "completion: all good"
exit "$((failures > 0))"
