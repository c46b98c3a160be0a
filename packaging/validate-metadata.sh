#!/usr/bin/env bash
# Validates the installed desktop entry, AppStream metadata and MIME type with
# the freedesktop.org tools. A tool that is not installed is skipped (exit 77
# once the others have passed).
# Usage: validate-metadata.sh INSTALLED_DATADIR APP_ID
set -uo pipefail
share=$1 id=$2
status=0 missing=()
have() { command -v "$1" >/dev/null || { missing+=("$1"); return 1; }; }

if have desktop-file-validate; then
  # Its hints leave the exit status at 0; this entry has none to earn.
  said=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || status=1
  [ -z "$said" ] || { echo "$said"; status=1; }
fi
if have appstreamcli; then
  # --no-net: no URL is fetched; validate-tree also checks that the metadata's
  # desktop entry is installed beside it.
  appstreamcli validate --strict --no-net --explain "$share/metainfo/$id.metainfo.xml" || status=1
  appstreamcli validate-tree --strict --no-net "$(dirname "$share")" || status=1
fi
if have update-mime-database; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mime=$scratch/mime
  mkdir -p "$mime/packages"
  cp "$share/mime/packages/$id.xml" "$mime/packages/"
  # In the search path, so that the tool has no note to make; anything it
  # says then is about the file.
  if ! XDG_DATA_HOME=$scratch XDG_DATA_DIRS=$scratch update-mime-database "$mime" 2>"$scratch/said" ||
     [ -s "$scratch/said" ]; then
    cat "$scratch/said"; status=1
  fi
  grep -q ':application/x-waterway-design:\*\.waterway\.json$' "$mime/globs2" ||
    { echo "no glob *.waterway.json in the MIME database"; status=1; }
  grep -q '^application/x-waterway-design application/json$' "$mime/subclasses" ||
    { echo "application/x-waterway-design is not a kind of JSON"; status=1; }
fi
[ "$status" -ne 0 ] && exit "$status"
[ ${#missing[@]} -gt 0 ] && { echo "not installed: ${missing[*]}"; exit 77; }
exit 0
