#!/usr/bin/env python3
"""Checks the translations against the string table.

    check-translations.py LUPDATE LRELEASE STRING_TABLE TS_FILE...

For each .ts file: it holds exactly the table's texts (as lupdate finds them now), each one
finished; a translation fills the same arguments as the English (the same printf directives in
order, or %1..%N each once); a mnemonic stays where the English has one and is unique within
its menu or dialog; and lrelease reports nothing unfinished.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The texts that share a menu or a dialog, by id: their mnemonics must differ.
GROUPS = {
    "the menu bar": ["IDS_MENU_GAME", "IDS_MENU_PROJECT", "IDS_MENU_SETTINGS", "IDS_MENU_UNDO_MOVE", "IDS_MENU_ABOUT"],
    "the Game menu": ["IDS_MENU_NEW_GAME", "IDS_MENU_PLAY_LAYOUT", "IDS_MENU_EDIT_LAYOUT", "IDS_MENU_SAVE_LAYOUT",
                      "IDS_MENU_COPY_GAME", "IDS_MENU_PASTE_GAME", "IDS_MENU_HINT", "IDS_MENU_MARK_LAST_MOVE"],
    "the Edit Layout menu": ["IDS_MENU_EDIT_LAYOUT_NEW", "IDS_MENU_EDIT_LAYOUT_CURRENT", "IDS_MENU_EDIT_LAYOUT_SAVED"],
    "the Project menu": ["IDS_MENU_WHO_BEGINS", "IDS_MENU_LAYOUT", "IDS_MENU_EXIT_EDITING"],
    "the Layout menu": ["IDS_MENU_ERASE_ALL", "IDS_MENU_INITIAL_POSITION", "IDS_MENU_LAYOUT_SAVE"],
    "the Settings dialog": ["IDS_NETWORK_SERVER", "IDS_NETWORK_CLIENT", "IDS_COLORS_DEFAULTS"],
    "the Exit Layout Project dialog": ["IDS_EXIT_LAYOUT_SAVE", "IDS_EXIT_LAYOUT_DONT_SAVE",
                                       "IDS_EXIT_LAYOUT_PLAY_THIS", "IDS_BUTTON_CANCEL"],
}

PRINTF = re.compile(r"%([%dicus1-9])")


def arguments(text):
    """The printf directives in order, and the positional numbers, of a text."""
    directives, numbers = [], []
    for m in PRINTF.finditer(text):
        c = m.group(1)
        if c == "%":
            continue
        (numbers if c.isdigit() else directives).append(c)
    return directives, numbers


def mnemonic(text):
    """The mnemonic letter (lower case), None without one; '' for a broken one."""
    plain = text.replace("&&", "")
    count = plain.count("&")
    if count == 0:
        return None
    i = plain.find("&")
    if count > 1 or i + 1 >= len(plain) or not plain[i + 1].isalnum():
        return ""
    return plain[i + 1].lower()


def messages(path):
    root = ET.parse(path).getroot()
    out = {}
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        comment = message.findtext("comment") or ""
        out[(source, comment)] = message.find("translation")
    return root.get("language"), out


def main():
    lupdate, lrelease, table, *ts_files = sys.argv[1:]
    errors = []
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", table, "-ts", fresh], check=True)
        _, wanted = messages(fresh)
        for ts in ts_files:
            name = os.path.basename(ts)
            language, have = messages(ts)
            for key in sorted(set(wanted) - set(have)):
                errors.append(f"{name}: missing {key[1]} {key[0]!r} (run the update_translations target)")
            for key in sorted(set(have) - set(wanted)):
                errors.append(f"{name}: not in the table any more: {key[1]} {key[0]!r}")
            by_id = {}
            for (source, comment), translation in have.items():
                where = f"{name}: {comment}"
                text = translation.text if translation is not None else None
                kind = translation.get("type") if translation is not None else "missing"
                if kind in ("unfinished", "obsolete", "vanished", "missing") or not text:
                    errors.append(f"{where}: not translated ({kind or 'empty'})")
                    continue
                by_id[comment] = text
                s_dirs, s_nums = arguments(source)
                t_dirs, t_nums = arguments(text)
                if s_nums:  # the English fills %1.. itself: the translation keeps them
                    if sorted(t_nums) != sorted(s_nums) or t_dirs:
                        errors.append(f"{where}: arguments {t_dirs + t_nums} for {s_nums} in {text!r}")
                elif t_nums:
                    if t_dirs or sorted(int(n) for n in t_nums) != list(range(1, len(s_dirs) + 1)):
                        errors.append(f"{where}: %1..%{len(s_dirs)} each once, got {t_nums} {t_dirs} in {text!r}")
                elif t_dirs != s_dirs:
                    errors.append(f"{where}: directives {t_dirs} for {s_dirs} in {text!r}")
                s_key, t_key = mnemonic(source), mnemonic(text)
                if s_key is not None and not t_key:
                    errors.append(f"{where}: the mnemonic is lost or broken in {text!r}")
                if s_key is None and t_key is not None:
                    errors.append(f"{where}: a mnemonic where the English has none in {text!r}")
                if source.endswith("...") and not (text.endswith("...") or text.endswith("\u2026")):
                    errors.append(f"{where}: the English ends in '...' (a dialog follows), {text!r} does not")
            for group, ids in GROUPS.items():
                keys = {}
                for ident in ids:
                    key = mnemonic(by_id.get(ident, ""))
                    if key:
                        keys.setdefault(key, []).append(ident)
                for key, same in keys.items():
                    if len(same) > 1:
                        errors.append(f"{name}: {group}: mnemonic '{key}' shared by {', '.join(same)}")
            qm = os.path.join(tmp, name + ".qm")
            result = subprocess.run([lrelease, ts, "-qm", qm], capture_output=True, text=True)
            report = result.stdout + result.stderr
            if result.returncode != 0 or not re.search(r"\b0 unfinished\b", report) or "untranslated" in report:
                errors.append(f"{name}: lrelease: {report.strip()}")
    for e in errors:
        print(e)
    print(f"check-translations: {len(ts_files)} files, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
