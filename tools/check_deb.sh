#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks what it holds: the
# files, the dependencies, and that the unpacked copy plays a script from another folder.
# Usage: tools/check_deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/tinyark_*.deb)
fail=0
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/tinyark ./usr/lib/tinyark/tinyark-sdl.so ./usr/share/applications/tinyark.desktop \
         ./usr/share/icons/hicolor/256x256/apps/tinyark.png ./usr/share/tinyark/config/ \
         ./usr/share/tinyark/fonts.txt ./usr/share/tinyark/Localization/en/ ./usr/share/tinyark/Localization/zh-CN/; do
  grep -qxF "$f" <<<"$files" || { echo "missing from the package: $f"; fail=1; }
done
# Nothing outside /usr, and never the build's record key.
if grep -v '^\./usr/' <<<"$files" | grep -qvx '\./'; then echo "files outside /usr:"; grep -v '^\./usr/' <<<"$files"; fail=1; fi
if grep -q 'record_key' <<<"$files"; then echo "the record key is in the package"; fail=1; fi
depends=$(dpkg-deb -f "$deb" Depends)
for d in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsqlite3-0 libpugixml1v5 libssl3 zlib1g \
         libstdc++6 fonts-dejavu-core; do
  grep -q "\b$d\b" <<<"$depends" || { echo "missing dependency: $d (Depends: $depends)"; fail=1; }
done
# The unpacked copy finds its assets beside itself, whatever the working folder.
dpkg-deb -x "$deb" "$work/root"
mkdir -p "$work/elsewhere" && cd "$work/elsewhere"
printf 'frames 3\npress BtnSkip\nframes 30\nstate\nquit\n' >script.txt
out=$("$work/root/usr/bin/tinyark" --headless --seed 3 --data-dir "$work/data" --script script.txt 2>"$work/game.err")
grep -q '"scenes"' <<<"$out" || { echo "the unpacked game did not play: $out"; fail=1; }
grep -qF "assets: $work/root/usr/share/tinyark" "$work/data/log.txt" || { echo "the unpacked game did not use its own assets:"; head -5 "$work/data/log.txt"; fail=1; }
[ $fail -eq 0 ] && echo "package $(basename "$deb") checked"
exit $fail
