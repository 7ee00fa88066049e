#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Fails when a source file of a layer includes a header it may not see. The
# build gives each library only the include folders of the layers it may use,
# but a quoted include with a relative path ("../solver/x.h", or "x.h" found
# beside the file) reaches past that: this check refuses every "../" in an
# include, and every "layer/..." include of a layer the file's own may not use.
# Usage: include_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# Which layers each may include (its own among them), as the build's arrows say.
declare -A may=(
  [core]="core"
  [solver]="core solver"
  [control]="core solver control"
  [render]="core render"
  [platform]="core platform"
  [ui]="core solver control render platform ui"
  [app]="core solver control render platform ui app"
)
status=0
for layer in "${!may[@]}"; do
  while IFS= read -r -d '' file; do
    while IFS= read -r line; do
      target=${line#*\"}
      target=${target%%\"*}
      case $target in
        */../* | ../*)
          echo "$file: relative include across folders: $target"
          status=1
          continue
          ;;
      esac
      first=${target%%/*}
      [ "$first" = "$target" ] && continue  # no folder: a header beside the file
      [ -n "${may[$first]+set}" ] || continue  # not a layer of the tree
      if [[ " ${may[$layer]} " != *" $first "* ]]; then
        echo "$file: the $layer layer may not include $target"
        status=1
      fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
  done < <(find "src/$layer" \( -name '*.cpp' -o -name '*.h' \) -print0)
done
# Tests, benchmarks and tools reach the layers by their folder names too.
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(\.\./|.*/\.\./)' tests bench tools \
  --include='*.cpp' --include='*.h' --include='*.cc'; then
  echo "relative include across folders (above)"
  status=1
fi
exit $status
