#!/usr/bin/env bash
# Fails on an #include that points up a layer. Layers, top to bottom: app/ -> Scene/ -> Scripts/ ->
# engine/; tools/ sits on engine/ alone; tests/ and bench/ may include everything. SDL headers belong
# to the engine folders that wrap SDL (platform, render, audio, input, io), the tools and the tests.
#
# An include is resolved the way a build with every root on the path would resolve it (the file's
# own folder, then the repository root, Scripts/, Scene/, tests/), so a line that compiles only
# because of a stray include root is still caught. Includes found nowhere in the tree (system and
# generated headers) are left to the compiler.
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"

# The folders each layer may include from.
declare -A allowed_layers=(
    [engine]="engine"
    [Scripts]="Scripts engine"
    [Scene]="Scene Scripts engine"
    [app]="app Scene Scripts engine"
    [tools]="tools engine"
    [tests]="*"
    [bench]="*"
)

sdl_allowed() {
    case "$1" in
        engine/platform/* | engine/render/* | engine/audio/* | engine/input/* | engine/io/*) return 0 ;;
        tools/* | tests/* | bench/*) return 0 ;;
        *) return 1 ;;
    esac
}

mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.cxx' '*.inl' '*.ipp')
declare -A tracked
for f in "${files[@]}"; do tracked[$f]=1; done

# Normalises a/b/../c to a/c in REPLY; empty for a path that leaves the tree. Plain paths need no fork.
normalise() {
    REPLY=$1
    if [[ $REPLY == *..* || $REPLY == ./* || $REPLY == */./* ]]; then
        REPLY=$(realpath -m --relative-to=. -- "$REPLY")
        [[ $REPLY == ../* ]] && REPLY=
    fi
    return 0
}

# resolve FILE KIND NAME: the tracked file the include points at in RESOLVED, or empty.
resolve() {
    local file=$1 kind=$2 name=$3 dir c
    local -a candidates=()
    RESOLVED=
    dir=${file%/*}
    [[ $dir == "$file" ]] && dir=.
    [[ $kind == '"' ]] && candidates+=("$dir/$name")
    candidates+=("$name" "Scripts/$name" "Scene/$name" "tests/$name")
    for c in "${candidates[@]}"; do
        normalise "$c"
        if [[ -n $REPLY && -n ${tracked[$REPLY]:-} ]]; then
            RESOLVED=$REPLY
            return 0
        fi
    done
}

failures=0
while IFS= read -r entry; do
    file=${entry%%:*}
    rest=${entry#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
    kind=${BASH_REMATCH[1]}
    name=${BASH_REMATCH[2]}
    from=${file%%/*}

    if [[ $name =~ ^SDL2?/ || $name =~ ^SDL[_.a-zA-Z0-9]*\.h$ ]] && ! sdl_allowed "$file"; then
        echo "$file:$line: includes <$name>: SDL is used only in engine/platform, render, audio, input and io"
        failures=$((failures + 1))
        continue
    fi

    resolve "$file" "$kind" "$name"
    target=$RESOLVED
    [[ -z $target ]] && continue
    to=${target%%/*}
    allowed=${allowed_layers[$from]:-}
    if [[ -z $allowed ]]; then
        echo "$file:$line: $from/ is in no layer; add it to tools/scripts/check-layers.sh"
        failures=$((failures + 1))
        continue
    fi
    [[ $allowed == "*" ]] && continue
    if [[ " $allowed " != *" $to "* ]]; then
        echo "$file:$line: includes \"$name\" ($target): $from/ may include only ${allowed// /, }"
        failures=$((failures + 1))
    fi
done < <(printf '%s\0' "${files[@]}" | xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include' || true)

if ((failures > 0)); then
    echo "check-layers: $failures include(s) against the layers" >&2
    exit 1
fi
echo "check-layers: every include points down a layer"
