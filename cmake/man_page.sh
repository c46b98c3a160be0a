#!/bin/sh
# Writes a manual page from what a program's --help prints, so that the two
# cannot say different things, and its gzipped copy for installation:
#   man_page.sh PROGRAM NAME SUMMARY VERSION DATE SEE_ALSO OUTPUT [--commands]
# OUTPUT is NAME.1; OUTPUT.gz is written beside it. With --commands, every
# word that begins an indented line of the help and that the program answers
# `WORD --help` for is a command: its own help becomes a subsection, in place
# of the help's list of commands when that list is headed "commands:".
#
# The help is read as plain text: the first line "usage: ..." is the synopsis;
# a line ending in a colon that begins a paragraph is a heading; a paragraph
# with indented lines is kept as laid out (less the indent all its lines
# share), any other is filled.
set -eu
program=$1 name=$2 summary=$3 version=$4 date=$5 see_also=$6 output=$7
commands=${8:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$program" --help >"$scratch/help"

# format FILE LEVEL: roff of one help text; LEVEL "page" makes headings .SH
# (the usage line the SYNOPSIS), "command" bold paragraphs under a .SS.
format() {
  awk -v level="$2" '
    function replace(s, from, to,    out, i) {
      out = ""
      while ((i = index(s, from)) > 0) { out = out substr(s, 1, i - 1) to; s = substr(s, i + length(from)) }
      return out s
    }
    function esc(s) {
      s = replace(s, "\\", "\\e")
      s = replace(s, "-", "\\-")
      if (substr(s, 1, 1) == "." || substr(s, 1, 1) == "\047") s = "\\&" s
      return s
    }
    function flush(    i, kept, indent, lead) {
      if (n == 0) return
      kept = 0
      indent = -1
      for (i = 1; i <= n; i++) {
        if (line[i] ~ /^[ \t]/) kept = 1
        match(line[i], /^ */)
        if (indent < 0 || RLENGTH < indent) indent = RLENGTH
      }
      if (skipping && kept) { n = 0; skipping = 0; print "@@COMMANDS@@"; marked = 1; return }
      skipping = 0
      print ".PP"
      if (kept) {
        print ".nf"
        for (i = 1; i <= n; i++) print esc(substr(line[i], indent + 1))
        print ".fi"
      } else {
        for (i = 1; i <= n; i++) { s = line[i]; sub(/^[ \t]+/, "", s); print esc(s) }
      }
      n = 0
    }
    NR == 1 && /^usage: / {
      usage = substr($0, 8)
      if (level == "page") { print ".SH SYNOPSIS"; print "\\fB" esc(usage) "\\fR"; print ".SH DESCRIPTION" }
      else { print ".PP"; print "\\fB" esc(usage) "\\fR" }
      next
    }
    /^[ \t]*$/ { flush(); next }
    n == 0 && /^[A-Za-z][^:]*:$/ {
      heading = substr($0, 1, length($0) - 1)
      if (level == "page") {
        print ".SH " esc(toupper(heading))
        if (tolower(heading) == "commands" && !marked) skipping = 1
      } else {
        print ".PP"; print "\\fB" esc(heading) ":\\fR"
      }
      next
    }
    { line[++n] = $0 }
    END {
      flush()
      if (level == "page" && !marked) print "@@COMMANDS@@"
    }
  ' "$1"
}

: >"$scratch/commands.roff"
if [ "$commands" = --commands ]; then
  awk '/^[ \t]+[^- \t]/ { print $1 }' "$scratch/help" | awk '!seen[$0]++' >"$scratch/words"
  while IFS= read -r word; do
    if "$program" "$word" --help >"$scratch/command" 2>/dev/null; then
      printf '.SS %s\n' "$(printf '%s' "$word" | sed 's/-/\\-/g')" >>"$scratch/commands.roff"
      format "$scratch/command" command >>"$scratch/commands.roff"
    fi
  done <"$scratch/words"
  if [ -s "$scratch/commands.roff" ]; then
    { printf '.SH COMMANDS\n'; cat "$scratch/commands.roff"; } >"$scratch/section.roff"
  else
    echo "man_page.sh: $program answers --help for none of the commands it lists" >&2
    exit 1
  fi
else
  : >"$scratch/section.roff"
fi

upper=$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')
{
  printf '.TH %s 1 "%s" "Waterway Designer %s" "User Commands"\n' "$(printf '%s' "$upper" | sed 's/-/\\-/g')" "$date" "$version"
  printf '.SH NAME\n%s \\- %s\n' "$(printf '%s' "$name" | sed 's/-/\\-/g')" "$(printf '%s' "$summary" | sed 's/\\/\\e/g; s/-/\\-/g')"
  # The commands take the place of the help's own list; under its heading
  # only the subsections, without a second heading.
  format "$scratch/help" page | awk -v section="$scratch/section.roff" -v inplace="$scratch/commands.roff" '
    /^@@COMMANDS@@$/ {
      file = (prev ~ /^\.SH COMMANDS$/) ? inplace : section
      while ((getline l < file) > 0) print l
      next
    }
    { print; prev = $0 }
  '
  printf '.SH SEE ALSO\n'
  printf '%s\n' "$see_also" | sed 's/-/\\-/g; s/\([a-z\\-]*\)(\([0-9]\))/\\fB\1\\fR(\2)/g'
} >"$output"
gzip -9n -c "$output" >"$output.gz"
