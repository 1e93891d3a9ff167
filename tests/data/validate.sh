#!/usr/bin/env bash
# The desktop files as built: the entry, the metainfo, the file type, the icons at every size
# and the manual pages, each checked by the tool the desktop (or man) reads it with.
#   validate.sh BUILD_DIR
set -u
build="$1"
fail=0
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
say() { echo "$*"; fail=1; }

desktop-file-validate "$build/data/tessaro.desktop" || say "desktop entry invalid"
grep -qx 'Exec=tessaro %f' "$build/data/tessaro.desktop" || say "the entry does not start tessaro with a file"
grep -qx 'Categories=Game;BoardGame;' "$build/data/tessaro.desktop" || say "categories"
grep -qx 'MimeType=application/x-tessaro-layout;' "$build/data/tessaro.desktop" || say "mime type of the entry"

metainfo=("$build"/data/*.metainfo.xml)
[[ ${#metainfo[@]} == 1 && -f "${metainfo[0]}" ]] || say "one metainfo file expected: ${metainfo[*]}"
appstreamcli validate --no-net "${metainfo[0]}" || say "metainfo invalid"
for want in '<content_rating type="oars-1.1"' '<screenshot type="default">' '<release version=' \
            '<launchable type="desktop-id">tessaro.desktop</launchable>'; do
  grep -qF "$want" "${metainfo[0]}" || say "metainfo lacks $want"
done

# The shared-mime-info database built from the package alone knows the glob and the magic.
mkdir -p "$tmp/mime/packages"
cp "$(dirname "$0")/../../data/tessaro-layout.xml" "$tmp/mime/packages/"
XDG_DATA_HOME="$tmp" XDG_DATA_DIRS="$tmp" update-mime-database "$tmp/mime" 2>"$tmp/mime.err" || say "update-mime-database failed"
[[ ! -s "$tmp/mime.err" ]] || say "update-mime-database: $(cat "$tmp/mime.err")"
grep -q ':application/x-tessaro-layout:\*\.lts$' "$tmp/mime/globs2" || say "no *.lts glob"
grep -q 'application/x-tessaro-layout' "$tmp/mime/magic" || say "no magic"

for size in 16 22 24 32 48 64 128 256; do
  png="$build/data/icons/${size}x${size}/tessaro.png"
  [[ "$(file -b "$png" 2>&1)" == "PNG image data, $size x $size,"* ]] || say "icon $size: $(file -b "$png" 2>&1)"
done

for page in tessaro tessaro-cli; do
  gz="$build/data/$page.6.gz"
  zcat "$gz" | head -n 1 | grep -q "^\.TH ${page^^} 6 " || say "$page.6: no section 6 title"
  warnings=$(zcat "$gz" | groff -man -ww -z 2>&1)
  [[ -z "$warnings" ]] || say "$page.6: $warnings"
done
exit $fail
