#!/usr/bin/env bash
# The Debian package: its file list, its fields, and the programs run from the unpacked package
# with nothing pointing back into the build or the sources.
#   package.sh BUILD_DIR SOURCE_DIR VERSION
set -u
build="$1" source="$2" version="$3"
fail=0
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
say() { echo "$*"; fail=1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/out/tessaro_*.deb)
[[ "$(basename "$deb")" == "tessaro_${version}_$(dpkg --print-architecture).deb" ]] || say "package name $(basename "$deb")"

# Every file the package holds, and no other.
want="/usr/bin/tessaro
/usr/bin/tessaro-cli
/usr/share/applications/tessaro.desktop
/usr/share/mime/packages/tessaro-layout.xml
/usr/share/man/man6/tessaro.6.gz
/usr/share/man/man6/tessaro-cli.6.gz
/usr/share/icons/hicolor/scalable/apps/tessaro.svg
/usr/share/icons/hicolor/scalable/mimetypes/application-x-tessaro-layout.svg"
for size in 16 22 24 32 48 64 128 256; do
  want+="
/usr/share/icons/hicolor/${size}x${size}/apps/tessaro.png
/usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-tessaro-layout.png"
done
for lang in de es fr it nl pl pt_BR ru; do
  want+="
/usr/share/tessaro/translations/tessaro_${lang}.qm"
done
got=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's#^\./#/#' | grep -v '^/usr/share/metainfo/' | sort)
diff <(sort <<<"$want") <(printf '%s\n' "$got") || say "file list differs (< wanted, > in the package)"
[[ $(dpkg-deb -c "$deb" | grep -c '/usr/share/metainfo/.*\.metainfo\.xml$') == 1 ]] || say "no metainfo file"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == tessaro && "$(field Version)" == "$version" && "$(field Section)" == games ]] ||
  say "fields: $(field Package) $(field Version) $(field Section)"
# The dependencies come from the programs' shared libraries.
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6openglwidgets6; do
  [[ ", $(field Depends)," == *", $lib "* || ", $(field Depends)," == *", $lib,"* ]] || say "Depends lacks $lib: $(field Depends)"
done

# Unpacked into a folder of its own, as from an install prefix.
root="$tmp/root"
dpkg-deb -x "$deb" "$root"
if grep -rlaF -e "$build" -e "$source" "$root"; then
  say "the files above name the build or the source folder"
fi
for exe in tessaro tessaro-cli; do
  readelf -d "$root/usr/bin/$exe" | grep -qE 'RPATH|RUNPATH' && say "$exe carries a library path"
  readelf -S "$root/usr/bin/$exe" | grep -q '\.debug_info' && say "$exe is not stripped"
done
export XDG_RUNTIME_DIR="$tmp/run"; mkdir -p -m 700 "$XDG_RUNTIME_DIR"
[[ "$(env -u DISPLAY "$root/usr/bin/tessaro" --version)" == "tessaro $version" ]] || say "tessaro --version"
[[ "$("$root/usr/bin/tessaro-cli" --version)" == "tessaro-cli $version" ]] || say "tessaro-cli --version"
[[ "$("$root/usr/bin/tessaro-cli" perft 4)" == 244 ]] || say "tessaro-cli perft 4"

# Started from the unpacked package, the game finds its entry and file type in the data folder
# beside it once the desktop looks there, and writes nothing for the user; when the desktop does
# not look there, it registers itself for the user, pointing at the installed program. The layout
# file it is given is a pipe, which the game refuses (without opening it) once its window is up:
# the line that says so on standard error means start-up is over.
for case in system user; do
  home="$tmp/home-$case"
  mkdir -p "$home/config/Kestrin Software"
  printf '[Appearance]\nGLMode=0\n' >"$home/config/Kestrin Software/Tessaro.conf"
  mkfifo "$home/layout.lts"
  dirs=/usr/share
  [[ $case == system ]] && dirs="$root/usr/share:/usr/share"
  XDG_DATA_DIRS="$dirs" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen \
    timeout 60 "$root/usr/bin/tessaro" "$home/layout.lts" >"$home/log" 2>&1 &
  game=$!
  for ((i = 0; i < 600; i++)); do
    grep -q "layout.lts was not opened: not a regular file" "$home/log" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "layout.lts was not opened: not a regular file" "$home/log" ||
    say "$case: the game never refused its pipe: $(cat "$home/log")"
  kill "$game" 2>/dev/null; wait "$game" 2>/dev/null
  written=$(cd "$home" && find data -type f 2>/dev/null | sort)
  if [[ $case == system ]]; then
    [[ -z "$written" ]] || say "installed and known to the desktop, the game still wrote: $written"
  else
    grep -qxF "Exec=$root/usr/bin/tessaro %f" "$home/data/applications/tessaro.desktop" ||
      say "not known to the desktop, the game did not register itself: $written"
  fi
done
exit $fail
