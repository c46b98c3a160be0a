#!/usr/bin/env bash
# Configures the project without the wizard and checks that its install rules
# still hold the headless tool, its manual page, the copyright file and the
# sample database. (scripts/check-package.sh
# builds and installs that configuration too.)
# Usage: check-cli-only-rules.sh SOURCE_DIR SCRATCH_BUILD_DIR
set -euo pipefail
src=$1 build=$2
rm -rf "$build"
cmake -S "$src" -B "$build" -DWATERWAY_BUILD_UI=OFF -DBUILD_TESTING=OFF \
      -DWATERWAY_BUILD_BENCH=OFF -DWATERWAY_BUILD_FUZZ=OFF >"$build.log" 2>&1 ||
  { cat "$build.log"; exit 1; }
rules=$(find "$build" -name cmake_install.cmake -exec grep -h 'file(INSTALL' {} + || true)
status=0
grep -q 'TYPE EXECUTABLE FILES "[^"]*/waterway-cli"' <<<"$rules" ||
  { echo "the headless tool is not installed"; status=1; }
grep -q '/share/waterway" TYPE DIRECTORY FILES "[^"]*/src/resources/database"' <<<"$rules" ||
  { echo "the sample database is not installed"; status=1; }
grep -q '/share/doc/waterway" TYPE FILE FILES "[^"]*/packaging/copyright"' <<<"$rules" ||
  { echo "the copyright file is not installed"; status=1; }
grep -q '/share/man/man1" TYPE FILE FILES "[^"]*/man/waterway-cli.1.gz"' <<<"$rules" ||
  { echo "the manual page of the tool is not installed"; status=1; }
grep -q 'man/waterway.1.gz' <<<"$rules" && { echo "the wizard's manual page is installed without the wizard"; status=1; }
[ $status -eq 0 ] || echo "$rules"
exit $status
