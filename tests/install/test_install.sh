#!/usr/bin/env bash
# An install into a fresh prefix: the program, a desktop entry that desktop-file-validate accepts
# and that names both, and the icon in the desktop's icon theme at each size it looks for.
#   test_install.sh CMAKE BUILD_DIR
set -uo pipefail
CMAKE="$1"
BUILD="$2"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >/dev/null || fail "the install failed"

entry="$PREFIX/share/applications/tromalix.desktop"
[ -f "$entry" ] || fail "no desktop entry in share/applications"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the installed entry"
program=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$PREFIX/bin/$program" ] || fail "the entry runs '$program', which is not in bin"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 24 32 48 64 128 256; do
  file="$PREFIX/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$file" ] || fail "no $size by $size icon named '$icon'"
  got=$(identify -format '%m %w %h' "$file")
  [ "$got" = "PNG $size $size" ] || fail "the $size by $size icon is $got"
done
echo "ok"
