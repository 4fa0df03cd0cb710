#!/bin/bash
# Every help context the program's dialogs, sheets and pages ask for has a topic in the help
# source, and so does the default topic (context 0).
#   check_help_contexts.sh SOURCE_TREE QVHC HELP_SOURCE
set -euo pipefail
src="$1/src"
qvhc="$2"
help="$3"

# The context argument: a number, or a named constant defined somewhere under src.
resolve() {
    local arg="$1"
    if [[ "$arg" =~ ^[0-9]+u?$ ]]; then
        echo "${arg%u}"
        return
    fi
    local name="${arg##*:}"
    local value
    value=$(grep -rhoE "\b${name}\s*=\s*[0-9]+" "$src" | head -1 | grep -oE '[0-9]+$' || true)
    if [[ -z "$value" ]]; then
        echo "cannot find the value of help context '$arg'" >&2
        exit 1
    fi
    echo "$value"
}

used=$( (echo 0
    grep -rhoE 'CHelpDialog\(\s*[A-Za-z0-9_:]+' "$src" --include=*.cpp --include=*.h |
        sed -E 's/.*\(\s*//'
    grep -rhoE 'CHelpPropertyPage\(\s*[A-Za-z0-9_:]+' "$src" --include=*.cpp --include=*.h |
        sed -E 's/.*\(\s*//') | grep -vE '^(unsigned|int|helpContext|context)$' | sort -u)

have=$("$qvhc" --contexts "$help" | cut -d' ' -f1 | sort -u)
missing=0
for arg in $used; do
    context=$(resolve "$arg")
    if ! grep -qx "$context" <<<"$have"; then
        echo "no help topic for context $context (used as $arg)"
        missing=1
    fi
done
if [[ $missing -ne 0 ]]; then
    exit 1
fi
echo "every help context used has a topic: $(echo $used | tr '\n' ' ')"
