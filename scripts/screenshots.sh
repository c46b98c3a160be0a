#!/usr/bin/env bash
# Renders the wizard's pages and the summary in a real X window (Xvfb) and
# saves them under docs/. Needs a build (scripts/run.sh or scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v xvfb-run >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends xvfb xauth
fi
cmake --build build --target waterway_screenshots >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb build/src/ui/waterway_screenshots docs
