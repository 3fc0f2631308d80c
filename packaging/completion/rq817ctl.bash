# bash completion for rq817ctl: its commands, options, the field names of set and
# --set (asked of rq817ctl itself, so they are always the program's own), the port
# names for --port, and settings files.

_rq817ctl_fields()
{
    rq817ctl fields 2>/dev/null | awk '{ print $1 }'
}

_rq817ctl()
{
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion -n = || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    local commands="ports read write verify defaults show diff set symbols fields recent"
    local i command=""
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        -p | --port | -o | --output | --set | --lang) ((i++)) ;;
        -*) ;;
        *)
            command=${words[i]}
            break
            ;;
        esac
    done

    case $prev in
    -p | --port)
        local ports
        ports=$(printf 'COM%d ' {1..16})
        COMPREPLY=($(compgen -W "$ports" -- "$cur") $(compgen -f -- "$cur"))
        return
        ;;
    -o | --output)
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    --lang)
        COMPREPLY=($(compgen -W "en zh_CN ru de es pt_BR ja" -- "$cur"))
        return
        ;;
    --set)
        COMPREPLY=($(compgen -S = -W "$(_rq817ctl_fields)" -- "$cur"))
        compopt -o nospace 2>/dev/null
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--port --output --set --verify --lang --help --version" -- "$cur"))
        return
    fi
    if [ -z "$command" ]; then
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        return
    fi
    # How many words the command has before this one.
    local given=0
    for ((i = i + 1; i < cword; i++)); do
        case ${words[i]} in
        -p | --port | -o | --output | --set | --lang) ((i++)) ;;
        -*) ;;
        *) ((given++)) ;;
        esac
    done
    case $command in
    set)
        # The file first, then FIELD=VALUE pairs.
        if [ "$given" -eq 0 ]; then
            COMPREPLY=($(compgen -f -- "$cur"))
        elif [[ $cur != *=* ]]; then
            COMPREPLY=($(compgen -S = -W "$(_rq817ctl_fields)" -- "$cur"))
            compopt -o nospace 2>/dev/null
        fi
        ;;
    write | verify | show | diff)
        COMPREPLY=($(compgen -f -- "$cur"))
        ;;
    esac
}

complete -F _rq817ctl rq817ctl
