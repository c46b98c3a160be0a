#!/usr/bin/env bash
# The manual page generator on a made-up program whose help holds what the
# real ones may: headings, indented tables, a line ending in a colon inside a
# paragraph, roff's control characters, commands listed that do not answer.
# Usage: check-man-page.sh GENERATOR SCRATCH_DIR
set -euo pipefail
generator=$1 dir=$2
rm -rf "$dir"
mkdir -p "$dir"
cat >"$dir/tool" <<'TOOL'
#!/bin/sh
case "$1 ${2:-}" in
  "--help ")
    cat <<'HELP'
usage: tool COMMAND [--option TEXT]...
Computes things; the values are read as
follows: one a line.
.starts with a dot, 'with a quote, a back\slash.

commands:
  alpha --x N     the first
  beta            the second
  gamma           listed, but does not answer

options:
  --help          this text

exit status:
  0  success
  2  usage error
HELP
    ;;
  "alpha --help") printf 'usage: tool alpha --x N\nN: 1 to 3.\n\noptions:\n  --x N  the count\n' ;;
  "beta --help") printf 'usage: tool beta\n' ;;
  *) exit 2 ;;
esac
TOOL
chmod +x "$dir/tool"
sh "$generator" "$dir/tool" tool "a made-up tool" 9.9 2000-01-02 "waterway(1)" "$dir/tool.1" --commands
page=$(cat "$dir/tool.1")

status=0
expect() { grep -qxF -- "$1" <<<"$page" || { echo "no line: $1"; status=1; }; }
refuse() { ! grep -qxF -- "$1" <<<"$page" || { echo "unexpected line: $1"; status=1; }; }
expect '.TH TOOL 1 "2000-01-02" "Waterway Designer 9.9" "User Commands"'
expect 'tool \- a made\-up tool'     # the summary's hyphen once came out unescaped
expect '\fBtool COMMAND [\-\-option TEXT]...\fR'
expect '\&.starts with a dot, '"'"'with a quote, a back\eslash.'
expect 'follows: one a line.'           # inside a paragraph: no heading
refuse '.SH FOLLOWS'
expect '.SS alpha'
expect '.SS beta'
refuse '.SS gamma'                       # answers --help with an error
refuse '.SS \-\-help'
expect '\fBtool alpha \-\-x N\fR'
expect '\fBoptions:\fR'
expect 'N: 1 to 3.'
expect '\-\-x N  the count'
expect '.SH EXIT STATUS'
expect '0  success'                      # the table kept, less its indent
expect '\fBwaterway\fR(1)'
[ "$(grep -c '^\.SH COMMANDS$' <<<"$page")" = 1 ] || { echo "not one COMMANDS section"; status=1; }
# The commands stand where the help lists them, before the options.
[ "$(grep -n -e '^\.SS beta$' -e '^\.SH OPTIONS$' <<<"$page" | cut -d: -f2 | tr '\n' ' ')" = ".SS beta .SH OPTIONS " ] ||
  { echo "the commands are not in the place of the help's list"; status=1; }
gzip -dc "$dir/tool.1.gz" | cmp -s - "$dir/tool.1" || { echo "tool.1.gz is not tool.1"; status=1; }
if command -v man >/dev/null; then
  said=$(MANWIDTH=80 man --warnings -l "$dir/tool.1" 2>&1 >/dev/null)
  [ -z "$said" ] || { echo "man: $said"; status=1; }
fi
[ $status -eq 0 ] || cat "$dir/tool.1"
exit $status
