#!/usr/bin/env bash
# The desktop files as built: the entry, the metainfo, the file type, the icons at every size
# and the manual pages, each checked by the tool the desktop (or man) reads it with, and the
# translated texts of the entry, the file type and the metainfo in every shipped language.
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

# Every shipped language in every file: a translation dropped from one of them fails here. The
# program's name stays Tessaro; each other text is there, not empty and not the English one.
languages=(de es fr it nl pl pt_BR ru)
entry="$build/data/tessaro.desktop"
for lang in "${languages[@]}"; do
  grep -qx "Name\[$lang\]=Tessaro" "$entry" || say "desktop entry: no Name[$lang]=Tessaro"
  for key in GenericName Comment Keywords; do
    english=$(sed -n "s/^$key=//p" "$entry")
    value=$(sed -n "s/^$key\[$lang\]=//p" "$entry")
    [[ -n "$value" && "$value" != "$english" ]] || say "desktop entry: $key[$lang] missing or English: '$value'"
  done
  [[ $(sed -n "s/^Keywords\[$lang\]=//p" "$entry") == *';' ]] || say "desktop entry: Keywords[$lang] does not end with ;"
  grep -qE "<comment xml:lang=\"$lang\">[^<]+</comment>" "$(dirname "$0")/../../data/tessaro-layout.xml" ||
    say "file type: no comment in $lang"
done
grep -qF '<comment>Tessaro Layout</comment>' "$(dirname "$0")/../../data/tessaro-layout.xml" || say "file type: English comment"
# In the metainfo each English element (name, summary, caption, and each paragraph and list
# item of a description) is followed by one translation into each language.
python3 - "${metainfo[0]}" "${languages[@]}" <<'PY' || say "metainfo translations incomplete"
import sys, xml.etree.ElementTree as ET
path, want = sys.argv[1], sorted(sys.argv[2:])
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(path).getroot()
bad = []
def text(e):
    return " ".join("".join(e.itertext()).split())
def check(parent, tags):
    english, seen = None, []
    def close():
        if english is not None and sorted(l for l, _ in seen) != want:
            bad.append(f"<{english.tag}> '{text(english)[:40]}': languages {sorted(l for l, _ in seen)}")
        for lang, e in seen:
            if not text(e) or (english is not None and english.tag != "name" and text(e) == text(english)):
                bad.append(f"<{e.tag} xml:lang={lang}> empty or English")
    for e in parent:
        if e.tag not in tags:
            continue
        if e.get(LANG) is None:
            close()
            english, seen = e, []
        else:
            seen.append((e.get(LANG), e))
    close()
check(root, {"name", "summary"})
for shot in root.iter("screenshot"):
    check(shot, {"caption"})
for desc in root.iter("description"):
    check(desc, {"p"})
    for ul in desc.iter("ul"):
        check(ul, {"li"})
if not root.findall("description/p") or not root.findall("description/ul/li"):
    bad.append("no description")
if sorted(l.text for l in root.iter("lang")) != want:
    bad.append(f"<languages>: {sorted(l.text for l in root.iter('lang'))}")
for b in bad:
    print("metainfo:", b)
sys.exit(1 if bad else 0)
PY

# The shared-mime-info database built from the package alone knows the glob and the magic.
mkdir -p "$tmp/mime/packages"
cp "$(dirname "$0")/../../data/tessaro-layout.xml" "$tmp/mime/packages/"
XDG_DATA_HOME="$tmp" XDG_DATA_DIRS="$tmp" update-mime-database "$tmp/mime" 2>"$tmp/mime.err" || say "update-mime-database failed"
[[ ! -s "$tmp/mime.err" ]] || say "update-mime-database: $(cat "$tmp/mime.err")"
grep -q ':application/x-tessaro-layout:\*\.lts$' "$tmp/mime/globs2" || say "no *.lts glob"
grep -q 'application/x-tessaro-layout' "$tmp/mime/magic" || say "no magic"
for lang in "${languages[@]}"; do
  grep -qF "<comment xml:lang=\"$lang\">" "$tmp/mime/application/x-tessaro-layout.xml" ||
    say "the database has no comment in $lang"
done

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
