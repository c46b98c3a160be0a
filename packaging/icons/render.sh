#!/usr/bin/env bash
# Renders waterway.svg to the hicolor PNG sizes committed beside it.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" -o "waterway-$size.png" waterway.svg
done
