#!/usr/bin/env bash
# The product's functions are at most 40 lines long, counted as Debian's pmccabe counts
# them (from the line of the name to the closing brace). Prints every longer one.
#   function_length.sh SOURCE_ROOT [LIMIT]
set -euo pipefail
cd "$1"
limit=${2:-40}
mapfile -t sources < <(find addin cli common dialog memory_office platform vanhost \
                            -name '*.cpp' -o -name '*.h' | sort)
# pmccabe's columns: modified and traditional complexity, statements, first line, lines,
# then "file(line): name". Its complaints about syntax it does not know (C++11 and later)
# go unheard: the count is pmccabe's, as it stands.
long=$(pmccabe "${sources[@]}" 2>/dev/null | awk -v limit="$limit" '$5 > limit')
if [ -n "$long" ]; then
  echo "functions over $limit lines (lines, then where):"
  echo "$long" | awk '{ $1 = $2 = $3 = $4 = ""; print }' | sed 's/^ *//'
  exit 1
fi
echo "no function over $limit lines in ${#sources[@]} files"
