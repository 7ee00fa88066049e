# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# copyright_check FILE: FILE is a machine-readable Debian copyright file
# (copyright-format 1.0) that puts every file of the program under GPL-3+,
# the GNU GPL version 3 or any later version, and gives that licence's text.
# Prints what is wrong and returns 1; nothing and 0 when all is well.
copyright_check() {
  local file=$1
  [ -f "$file" ] || { echo "no $file"; return 1; }
  [ "$(head -n1 "$file")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    { echo "$file: the first line is not the copyright-format 1.0 Format field"; return 1; }
  # Paragraphs of fields: "Name: value", continuation lines that start with a
  # space, blank lines between paragraphs.
  local bad
  bad=$(grep -nvE '^([A-Za-z][A-Za-z-]*: .*| .+|)$' "$file" || true)
  [ -z "$bad" ] || { echo "$file: not a field, a continuation or a blank line: $bad"; return 1; }
  # The paragraph of Files: * names its copyright holders and GPL-3+.
  local files
  files=$(awk -v RS= '/(^|\n)Files: \*(\n|$)/' "$file")
  [ -n "$files" ] || { echo "$file: no 'Files: *' paragraph"; return 1; }
  grep -qx 'Copyright: .*The Hanoi Tower authors' <<<"$files" || { echo "$file: Files: * names no copyright holder"; return 1; }
  grep -qx 'License: GPL-3+' <<<"$files" || { echo "$file: Files: * is not under GPL-3+"; return 1; }
  # The stand-alone paragraph that gives GPL-3+'s text.
  local licence
  licence=$(awk -v RS= '/^License: GPL-3\+\n/' "$file")
  [ -n "$licence" ] || { echo "$file: no stand-alone License: GPL-3+ paragraph with its text"; return 1; }
  grep -q 'either version 3 of the License, or' <<<"$licence" &&
    grep -q '(at your option) any later version' <<<"$licence" &&
    grep -qF '/usr/share/common-licenses/GPL-3' <<<"$licence" ||
    { echo "$file: the GPL-3+ paragraph lacks the licence's notice or where its text is"; return 1; }
}
