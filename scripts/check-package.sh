#!/usr/bin/env bash
# Checks the installable program end to end, as root, with Debian's mirror
# reachable (about 1 GB of scratch space; not part of test.sh):
#  1. the headless tool alone (-DWATERWAY_BUILD_UI=OFF) configures, builds and
#     installs, without Qt, with the sample database;
#  2. cpack makes the .deb from build/, and lintian finds no error in it;
#  3. a fresh Debian 12 made by debootstrap installs it with `apt install ./file.deb`,
#     `man waterway-cli` and `man waterway` show the installed manual pages,
#     the installed wizard starts there under Xvfb, its database chooser opens
#     in /usr/share/waterway/database, Open there loads the sample soils, and
#     the map on the next page takes its cursor from there.
# WATERWAY_CHECK_KEEP=1 keeps the scratch directory; DEBIAN_MIRROR overrides the
# mirror taken from apt's sources.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "check-package.sh: run as root (debootstrap, mount, chroot)" >&2; exit 1; }

source scripts/setup.sh  # the build's packages, and build/
repo=$(pwd)
extra=()
for p in debootstrap dpkg-dev file lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || extra+=("$p")
done
if [ ${#extra[@]} -gt 0 ]; then
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${extra[@]}"
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/waterway-package.XXXXXX")
root=$work/root
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"
  done
  if [ "${WATERWAY_CHECK_KEEP:-0}" = 1 ]; then
    echo "kept $work"
  elif ! grep -q " $work/" /proc/mounts; then
    # Never across into a mount left behind (the host's /dev).
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT
step() { printf '\n== %s\n' "$*"; }

step "headless tool without the wizard"
cmake -S . -B "$work/cli-only" -DWATERWAY_BUILD_UI=OFF -DBUILD_TESTING=OFF \
      -DWATERWAY_BUILD_BENCH=OFF -DWATERWAY_BUILD_FUZZ=OFF >"$work/cli-only.log" 2>&1 ||
  { cat "$work/cli-only.log"; exit 1; }
cmake --build "$work/cli-only" -j"$(nproc)" >>"$work/cli-only.log" 2>&1 ||
  { tail -n 40 "$work/cli-only.log"; exit 1; }
cmake --install "$work/cli-only" --prefix "$work/cli-prefix" >>"$work/cli-only.log"
(cd "$work/cli-prefix" && find . -type f | sort)
[ -x "$work/cli-prefix/bin/waterway-cli" ] && [ ! -e "$work/cli-prefix/bin/waterway" ]
! ldd "$work/cli-prefix/bin/waterway-cli" | grep -i qt
"$work/cli-prefix/bin/waterway-cli" soils --database "$work/cli-prefix/share/waterway/database" |
  grep -q '"text": "Muscatine"'
echo "ok: waterway-cli installed alone, without Qt, reading the installed sample database"

step "Debian package"
(cd build && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/deb/waterway_*.deb)
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb --contents "$deb" | awk '{print $6}'
# Errors fail the check; the warnings and notes are shown.
lintian --display-info --pedantic "$deb"
echo "ok: lintian finds no error in $(basename "$deb")"

step "fresh Debian 12 (debootstrap)"
mirror=${DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
  mirror=$(awk '/^URIs:/ && $2 ~ /\/debian\/?$/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
fi
if [ -z "$mirror" ]; then
  mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
fi
mirror=${mirror:-http://deb.debian.org/debian}
echo "mirror: $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -n 40 "$work/debootstrap.log"; exit 1; }
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
EOF
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
mount -t tmpfs tmpfs "$root/dev/shm" && mounted+=("$root/dev/shm")
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
                   DEBIAN_FRONTEND=noninteractive "$@"; }

step "apt install ./$(basename "$deb")"
in_root apt-get update -q >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
in_root sh -c "cd /tmp && apt install -y -q ./$(basename "$deb")" >>"$work/apt.log" 2>&1 ||
  { tail -n 40 "$work/apt.log"; exit 1; }
in_root dpkg -s waterway | grep -E '^(Status|Version):'
# Before anything else is installed: the package's own dependencies must carry it.
xcb=$(in_root find /usr/lib -name libqxcb.so)
[ -n "$xcb" ] || { echo "Qt's X11 platform plugin is not installed"; exit 1; }
in_root ldd /usr/bin/waterway /usr/bin/waterway-cli /usr/libexec/waterway/waterway-report "$xcb" >"$work/ldd.log"
if grep -q "not found" "$work/ldd.log"; then grep "not found" "$work/ldd.log"; exit 1; fi
echo "ok: every library of both programs and of Qt's X11 plugin ($xcb) is installed"

step "the manual pages"
[ -f "$root/usr/share/doc/waterway/copyright" ] || { echo "no /usr/share/doc/waterway/copyright"; exit 1; }
in_root apt-get install -y -q --no-install-recommends man-db >>"$work/apt.log" 2>&1 ||
  { tail -n 40 "$work/apt.log"; exit 1; }
for page in waterway-cli waterway; do
  in_root env MANWIDTH=80 man --warnings -P cat "$page" >"$work/$page.man" 2>"$work/$page.said" ||
    { cat "$work/$page.said"; echo "man $page failed"; exit 1; }
  [ ! -s "$work/$page.said" ] || { cat "$work/$page.said"; echo "man $page warned"; exit 1; }
  grep -q "^ *$page - " "$work/$page.man" || { cat "$work/$page.man"; echo "man $page: no NAME line"; exit 1; }
  head -n 4 "$work/$page.man"
done
echo "ok: man waterway-cli and man waterway show the installed pages"
# What the desktop's own packages made of the entry and the file type, where
# they came along (dpkg triggers).
in_root sh -c 'grep -h waterway /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache 2>/dev/null' || true

step "the installed wizard under Xvfb"
in_root apt-get install -y -q --no-install-recommends xvfb xauth xdotool strace >>"$work/apt.log" 2>&1 ||
  { tail -n 40 "$work/apt.log"; exit 1; }
cat >"$root/tmp/start-wizard.sh" <<'EOF'
#!/bin/bash
# Inside xvfb-run: starts the installed wizard as a desktop would, answers its
# database chooser with Open, and waits for page 0.
set -u
wait_window() {  # title, seconds
  for _ in $(seq $(($2 * 4))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  return 1
}
cd /root
strace -f -qq -e trace=openat -o /tmp/waterway.trace waterway &
chooser=$(wait_window "Select the directory with the Waterway database" 30) ||
  { echo "no database chooser"; exit 1; }
echo "window: Select the directory with the Waterway database"
pid=$(xdotool getwindowpid "$chooser")
# Open with the preset name, in the directory the chooser opened in.
xdotool windowfocus --sync "$chooser" key Return
wizard=$(wait_window "Runoff Curve Number" 30) || { echo "no wizard after Open"; exit 1; }
echo "window: Runoff Curve Number"
# Next > (window coordinates: no window manager, no frame), then the pointer
# over Champaign on the map (map pixel 200, 182), which reads the map's cursor file.
xdotool mousemove --window "$wizard" 307 549 click 1
wait_window "Peak Flow" 10 >/dev/null || { echo "Next did not show the peak flow page"; exit 1; }
echo "window: Peak Flow"
for x in 206 208 210; do xdotool mousemove --window "$wizard" "$x" 190; sleep 0.3; done
sleep 1
kill -0 "$pid" || { echo "the wizard did not stay up"; exit 1; }
echo "the wizard is running"
kill "$pid"
wait
EOF
chmod +x "$root/tmp/start-wizard.sh"
in_root xvfb-run -a -s "-screen 0 1280x1024x24" /tmp/start-wizard.sh
# The chooser listed the installed sample database, Open read its soil files,
# and the pointer over a county its cursor file.
trace=$root/tmp/waterway.trace
grep -E 'openat\(.*"/usr/share/waterway/database", .*O_DIRECTORY.*= [0-9]+' "$trace" >/dev/null ||
  { echo "the chooser did not open in /usr/share/waterway/database"; exit 1; }
for f in soilnameg.csv soilnog.csv HARROW.CUR; do
  grep -E "openat\(.*\"/usr/share/waterway/database/$f\", O_RDONLY.*= [0-9]+" "$trace" ||
    { echo "the wizard did not read $f"; exit 1; }
done
echo
echo "ok: the .deb installs on a fresh Debian 12 and the installed wizard starts and reads its sample database"
