#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says, and names it.
# The project's files are those git knows (or, outside a checkout, those under the source
# folders).
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
bad=$(printf '%s\n' "${files[@]}" | xargs -r clang-format --dry-run -Werror 2>&1 |
    grep -o '^[^:]*\.\(cpp\|h\):' | sort -u | tr -d ':' || true)
if [ -n "$bad" ]; then
    echo "Not formatted (run clang-format -i on them):"
    echo "$bad"
    exit 1
fi
echo "format: ${#files[@]} files formatted"
