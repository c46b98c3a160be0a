#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that every file lies
# where the desktop and the programs look for it.
# Usage: check-install-tree.sh BUILD_DIR PREFIX BINDIR DATADIR LIBEXECDIR APP_ID ICON_SIZE...
set -euo pipefail
build=$1 prefix=$2 bindir=$3 datadir=$4 libexecdir=$5 id=$6
shift 6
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
       "$datadir/mime/packages/$id.xml" "$datadir/icons/hicolor/scalable/apps/$id.svg"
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
