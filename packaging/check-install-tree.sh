#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that every file lies
# where the desktop and the programs look for it.
# Usage: check-install-tree.sh BUILD_DIR PREFIX BINDIR DATADIR MANDIR LIBEXECDIR APP_ID ICON_SIZE...
set -euo pipefail
build=$1 prefix=$2 bindir=$3 datadir=$4 mandir=$5 libexecdir=$6 id=$7
shift 7
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() {
  for f in "$@"; do
    [ -f "$prefix/$f" ] || { echo "missing: $f"; status=1; }
  done
}
expect "$bindir/waterway" "$bindir/waterway-cli" "$libexecdir/waterway/waterway-report" \
       "$datadir/waterway/database/soilnameg.csv" "$datadir/waterway/database/soilnog.csv" \
       "$datadir/waterway/database/HARROW.CUR" \
       "$datadir/applications/$id.desktop" "$datadir/metainfo/$id.metainfo.xml" \
       "$datadir/mime/packages/$id.xml" "$datadir/icons/hicolor/scalable/apps/$id.svg" \
       "$datadir/doc/waterway/copyright" "$mandir/man1/waterway.1.gz" "$mandir/man1/waterway-cli.1.gz"
for size in "$@"; do
  icon="$datadir/icons/hicolor/${size}x$size/apps/$id.png"
  expect "$icon"
  if [ -f "$prefix/$icon" ]; then
    # PNG header: the width and height are the big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$prefix/$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x$size" ] || { echo "$icon is $dims"; status=1; }
  fi
done
for f in "$prefix/$bindir/waterway" "$prefix/$bindir/waterway-cli" "$prefix/$libexecdir/waterway/waterway-report"; do
  [ -x "$f" ] || { echo "not executable: $f"; status=1; }
done

# The installed sample database is the source's, byte for byte (CR LF kept).
src=$(cd "$(dirname "$0")/../src/resources/database" && pwd)
for f in "$src"/*; do
  cmp -s "$f" "$prefix/$datadir/waterway/database/$(basename "$f")" ||
    { echo "differs from the source: $(basename "$f")"; status=1; }
done

# The copyright file is the source's, in Debian's machine-readable format.
copyright=$prefix/$datadir/doc/waterway/copyright
if [ -f "$copyright" ]; then
  cmp -s "$(dirname "$0")/copyright" "$copyright" || { echo "copyright differs from the source"; status=1; }
  head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    { echo "copyright is not in the machine-readable format"; status=1; }
fi

# The manual pages are gzipped at the highest compression without a time stamp
# (byte 3: no file name; bytes 4 to 7: no time), read by man without a warning,
# and say what --help says: every command of the tool has its subsection.
for page in waterway waterway-cli; do
  gz=$prefix/$mandir/man1/$page.1.gz
  [ -f "$gz" ] || continue
  gzip -t "$gz" || { echo "$page.1.gz is not gzip"; status=1; continue; }
  [ "$(od -An -tu1 -j3 -N5 "$gz" | tr -s ' ')" = " 0 0 0 0 0" ] || { echo "$page.1.gz has a name or time stamp"; status=1; }
  [ "$(od -An -tu1 -j8 -N1 "$gz" | tr -d ' ')" = 2 ] || { echo "$page.1.gz is not at the highest compression"; status=1; }
  if command -v man >/dev/null; then
    said=$(MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null) || status=1
    [ -z "$said" ] || { echo "man $page: $said"; status=1; }
    rendered=$(MANWIDTH=200 man -l "$gz" 2>/dev/null | col -b)
    usage=$("$prefix/$bindir/$page" --help | sed -n '1s/^usage: //p')
    grep -qF -- "$usage" <<<"$rendered" || { echo "man $page lacks the synopsis $usage"; status=1; }
  fi
  roff=$(gzip -dc "$gz")
  grep -qF ".TH $(tr a-z A-Z <<<"$page" | sed 's/-/\\-/g') 1 " <<<"$roff" || { echo "$page.1.gz: no .TH of section 1"; status=1; }
done
cli_page=$prefix/$mandir/man1/waterway-cli.1.gz
if [ -f "$cli_page" ]; then
  listed=$("$prefix/$bindir/waterway-cli" --help | awk '/^commands:/ {on = 1; next} on && /^[ \t]+[^- \t]/ {print $1}' | sort -u)
  [ -n "$listed" ] || { echo "waterway-cli --help lists no command"; status=1; }
  for command in $listed; do
    gzip -dc "$cli_page" | grep -qxF ".SS $(sed 's/-/\\-/g' <<<"$command")" ||
      { echo "waterway-cli.1.gz has no subsection for $command"; status=1; }
  done
fi

# The installed tool reads the installed database.
out=$("$prefix/$bindir/waterway-cli" soils --database "$prefix/$datadir/waterway/database")
case $out in
  *'"title": "Soil Series for Illinois"'*'"text": "Muscatine"'*) ;;
  *) echo "waterway-cli soils on the installed database: $out"; status=1 ;;
esac
# The installed tool finds its report program from its own path.
scratch=$(mktemp -d)
echo '{}' >"$scratch/d.json"
if ! out=$(QT_QPA_PLATFORM=offscreen "$prefix/$bindir/waterway-cli" design --input "$scratch/d.json" --report "$scratch/r.pdf") ||
   [ "$(head -c 5 "$scratch/r.pdf" 2>/dev/null)" != "%PDF-" ]; then
  echo "waterway-cli design --report from the installed tree: $out"
  status=1
fi
rm -rf "$scratch"
exit $status
