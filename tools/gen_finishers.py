#!/usr/bin/env python3
"""Writes content/shows/finishers.txt, the finisher table: one line "Name,n" for every finisher
name of content/catalogue/allwrestlers.xml, n the finisher move (1 to 21, never 11, which has no
animation). Shorter names come first, so that no name occurs inside an earlier line (the playback
takes the first line that contains a name). Standard library only; the output is deterministic."""
import hashlib
import pathlib
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
MOVES = [n for n in range(1, 22) if n != 11]


def main():
    tree = ET.parse(ROOT / "content" / "catalogue" / "allwrestlers.xml")
    names = set()
    for card in tree.getroot():
        for tag in ("FinisherA", "FinisherB"):
            text = (card.findtext(tag) or "").strip()
            if text:
                names.add(text)
    ordered = sorted(names, key=lambda name: (len(name), name))
    lines = []
    for name in ordered:
        assert "," not in name and "\n" not in name, name
        digest = hashlib.sha256(name.encode("utf-8")).digest()
        lines.append(f"{name},{MOVES[digest[0] % len(MOVES)]}")
    for i, name in enumerate(ordered):
        assert not any(name in line for line in lines[:i]), name
    (ROOT / "content" / "shows" / "finishers.txt").write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
