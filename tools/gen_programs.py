#!/usr/bin/env python3
"""Writes the monthly programmes under content/shows/programs.xml: two sets of twelve storylines,
one per show type (set 0 for types 0-11, set 1 for 12-23, programme = type mod 12). Every link is
checked against the show templates of tools/gen_show_templates.py, so a programme only ever names
segments and slots that exist. Deterministic: run it again after changing a table and commit its
output."""
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_show_templates as templates  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "shows", "programs.xml")

SLOTS = {"MATCH": 15, "MATCH3": 15, "MATCH4": 15, "TAG_MATCH": 13, "TAG2_MATCH": 13, "TAG3_MATCH": 13,
         "MIC_SPOT": 7, "SKIT": 8, "BATTLE_ROYAL_10": 22, "BATTLE_ROYAL_20": 22}

# One invented pay-per-view per show type, and the name the second brand gives the same night.
EVENTS = ["Harvest Brawl", "Copper Crown", "Bracket of Ash", "Midnight Ledger", "Velvet Riot", "Glass Ladder",
          "Featherweight Fury", "Thunder Quarry", "Clean Sweep", "Rust and Rope", "Lantern Night", "Grand Melee",
          "Iron Circuit", "Two Hearts Clash", "Crowded Canvas", "Summit of Brass", "Tandem Trials", "Queen of the Ring",
          "Small Giants", "Storm Cellar", "Pure Grapple", "Barbed Dawn", "Northern Static", "Silk Gauntlet"]
SET_NAMES = ["Season of the Upstarts", "Season of the Gauntlet"]


def segments_of(show_type, week):
    return templates.weekly(show_type, week) if week < 3 else templates.ppv(show_type)


def find(show_type, week, kind, title=None, tournament=False):
    for i, s in enumerate(segments_of(show_type, week)):
        if s["segmentType"] == kind and s["title"] == title and bool(s["tour"]) == tournament:
            return i
    return None


def link(description, frm, where, where_title="TAG"):
    return {"description": description, "from": frm, "where": where, "whereTitle": where_title}


def programme(show_type):
    event = EVENTS[show_type]
    links = []
    ppv = segments_of(show_type, 3)
    # The belt the month builds to: the world title, else the last title on the card.
    main_title = "WORLD" if find(show_type, 3, "MATCH", "WORLD") is not None else None
    if main_title is None:
        main_title = next(s["title"] for s in reversed(ppv) if s["title"])
    main_kind = next(s["segmentType"] for s in ppv if s["title"] == main_title)
    main_seg = find(show_type, 3, main_kind, main_title)

    opener = ppv[0]["segmentType"]
    if opener.startswith("BATTLE_ROYAL") and main_kind == "MATCH":
        # The battle royal that opens the night decides the challenger later the same night.
        links.append(link(f"The last one standing challenges for the {main_title.title()} title at {event}.",
                          (3, 0, 2), (3, main_seg, 4)))
    else:
        contender = find(show_type, 2, "MATCH")
        if contender is not None and main_kind == "MATCH":
            links.append(link(f"The winner earns a {main_title.title()} title shot at {event}.",
                              (2, contender, 2), (3, main_seg, 4)))

    # A talker of the second week talks their way into the continental title match.
    cont = find(show_type, 3, "MATCH", "CONTINENTAL")
    mic = find(show_type, 1, "MIC_SPOT")
    if cont is not None and mic is not None:
        links.append(link(f"Whoever speaks first here demands the Continental title shot at {event}.",
                          (1, mic, 1), (3, cont, 4)))

    # The first week's tag team winners get the tag title match.
    tag_title = find(show_type, 3, "TAG_MATCH", "TAG")
    tag_source = find(show_type, 0, "TAG_MATCH")
    if tag_title is not None and tag_source is not None:
        links.append(link(f"The winning team meets the Tag champions at {event}.", (0, tag_source, 2),
                          (3, tag_title, 6)))

    # The continental champion works a non-title match in the second week.
    singles = find(show_type, 1, "MATCH")
    if singles is not None:
        links.append(link("", (0, 0, 0), (1, singles, 2), "CONTINENTAL"))
    return {"name": f"Road to {event}", "original": event, "second": f"{event}: Second Strike", "links": links}


def check(show_type, prog):
    for l in prog["links"]:
        for end in ("from", "where"):
            week, seg, slot = l[end]
            if end == "from" and (week, seg, slot) == (0, 0, 0):
                continue
            segs = segments_of(show_type, week)
            assert 0 <= seg < len(segs), (show_type, l)
            assert 0 <= slot < SLOTS[segs[seg]["segmentType"]], (show_type, l)
        # A link from the holder into week 0 would read as a same-show link and never be seated.
        if l["from"] == (0, 0, 0):
            assert l["where"][0] != 0, (show_type, l)
    assert prog["links"], show_type


def vector(name, v, pad):
    return [f"{pad}<{name}>", f"{pad}  <x>{v[0]}</x>", f"{pad}  <y>{v[1]}</y>", f"{pad}  <z>{v[2]}</z>", f"{pad}</{name}>"]


def main():
    lines = ["<?xml version=\"1.0\" encoding=\"utf-8\"?>",
             "<!-- Generated by tools/gen_programs.py: one program item per storyline, then its links. -->",
             "<data-set>"]
    for show_type in range(24):
        prog = programme(show_type)
        check(show_type, prog)
        s, i = show_type // 12, show_type % 12
        lines += ["  <program>", f"    <set>{s}</set>", f"    <setName>{SET_NAMES[s]}</setName>", f"    <index>{i}</index>",
                  f"    <name>{prog['name']}</name>", f"    <original>{prog['original']}</original>",
                  f"    <second>{prog['second']}</second>", "  </program>"]
        for l in prog["links"]:
            lines += ["  <link>", f"    <set>{s}</set>", f"    <index>{i}</index>",
                      f"    <description>{l['description']}</description>", f"    <whereTitle>{l['whereTitle']}</whereTitle>"]
            lines += vector("from", l["from"], "    ") + vector("where", l["where"], "    ")
            lines.append("  </link>")
    lines.append("</data-set>")
    with open(OUT, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
    sys.exit(0)
