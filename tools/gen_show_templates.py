#!/usr/bin/env python3
"""Writes the authored show data under content/shows/: the templates of every show type by week
(months.xml), the house-show template (houseshow.xml), the tutorial's show (tutorial.xml), the
rival federations' pay-per-views (otherfeds.xml) and ZEV's weekly show (zev.xml).
Deterministic: run it again after changing a table and commit its output."""
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "shows")


def seg(kind, filt="ALL", title=None, tour=None, elim=False):
    return {"segmentType": kind, "segmentFilter": filt, "title": title, "tour": tour, "elim": elim}


def tournament(filt, kind="MATCH"):
    return [seg(kind, filt, tour=t) for t in ("A", "B", "C", "D", "AB", "CD", "FINAL")]


def short_bracket(filt, kind="MATCH"):
    return [seg(kind, filt, tour=t) for t in ("A", "B", "ABFINAL")]


# The roster each show type asks for sets the filter of its matches.
TYPE_FILTER = {12: "WRESTLERS_MEN", 13: "WRESTLERS_MIXED", 17: "WRESTLERS_LADIES", 18: "WRESTLERS_CRUISERWEIGHT",
               20: "WRESTLERS_SOFTCORE", 21: "WRESTLERS_HARDCORE", 23: "WRESTLERS_LADIES"}
LADIES_TYPES = {17, 23}
BIGGER = {14, 15, 19, 22}
MIC_FILTERS = ["WRESTLERS_GOOD", "WRESTLERS_BAD", "WRESTLERS_ALL"]


def weekly(show_type, week):
    f = TYPE_FILTER.get(show_type, "ALL")
    mic = seg("MIC_SPOT", "WRESTLERS_LADIES" if show_type in LADIES_TYPES else MIC_FILTERS[(show_type + week) % 3])
    skit = seg("SKIT", "WRESTLERS_LADIES" if show_type in LADIES_TYPES else "ALL")
    if show_type in LADIES_TYPES:
        titles = [seg("MATCH", f, title="LADIES"), seg("TAG_MATCH", f, title="TAGLADIES"), seg("MATCH", f, title="LADIES")]
    else:
        titles = [seg("MATCH", f, title="CONTINENTAL"), seg("MATCH", "WRESTLERS_LADIES", title="LADIES"),
                  seg("TAG_MATCH", f, title="TAG") if show_type % 2 == 0 else seg("MATCH", f, title="CRUISERWEIGHT")]
    tag = "TAG_MATCH" if show_type != 16 else ["TAG_MATCH", "TAG3_MATCH", "TAG2_MATCH"][week]
    patterns = [
        [mic, seg("MATCH", f), seg(tag, f), skit, titles[0]],
        [seg("MATCH", f), mic, seg("MATCH3", f), seg("TAG2_MATCH", f), titles[1]],
        [skit, seg(tag, f), seg("MATCH", f), mic, titles[2]],
    ]
    segments = list(patterns[week])
    if show_type in BIGGER or show_type % 3 == week:
        segments.insert(2, seg("TAG3_MATCH" if week == 1 else "MATCH", f))
    return segments


def ppv(show_type):
    f = TYPE_FILTER.get(show_type, "ALL")
    world = seg("MATCH", f, title="WORLD")
    cont = seg("MATCH", f, title="CONTINENTAL")
    ladies = seg("MATCH", "WRESTLERS_LADIES", title="LADIES")
    tagt = seg("TAG_MATCH", f, title="TAG")
    opt1 = seg("MATCH", f, title="CRUISERWEIGHT")
    opt2 = seg("TAG_MATCH", f, title="TAGLADIES")
    mic = seg("MIC_SPOT", "WRESTLERS_ALL")
    table = {
        0: [mic, seg("MATCH"), tagt, seg("MATCH3"), cont, world],
        1: [seg("BATTLE_ROYAL_10"), seg("MATCH"), seg("SKIT"), tagt, ladies, world],
        2: tournament("ALL") + [world],
        3: [mic, seg("MATCH4"), seg("TAG_MATCH", elim=True), opt1, opt2, cont, world],
        4: [seg("BATTLE_ROYAL_20", "WRESTLERS_LADIES"), seg("MATCH"), seg("TAG3_MATCH"), ladies, tagt, world],
        5: short_bracket("WRESTLERS_LADIES") + [mic, cont, world],
        6: tournament("WRESTLERS_CRUISERWEIGHT") + [world],
        7: [seg("MATCH3"), seg("SKIT"), seg("TAG_MATCH", elim=True), seg("MATCH4"), tagt, ladies, world],
        8: short_bracket("WRESTLERS_SOFTCORE") + [seg("BATTLE_ROYAL_10"), tagt, world],
        9: tournament("WRESTLERS_HARDCORE") + [world],
        10: [mic, seg("MATCH"), seg("TAG2_MATCH"), seg("MATCH3"), opt2, cont, world],
        11: [seg("BATTLE_ROYAL_20")] + short_bracket("ALL") + [ladies, world],
        12: tournament("WRESTLERS_MEN") + [world],
        # Segment 7 is the couples' tag match that the couples programme builds on.
        13: [mic, seg("MATCH", f), seg("SKIT"), seg("MATCH3", f), tagt, cont, ladies,
             seg("TAG_MATCH", "WRESTLERS_COUPLE"), world],
        14: [seg("BATTLE_ROYAL_10"), seg("MATCH"), seg("MATCH3"), seg("MATCH4"), seg("TAG_MATCH"), seg("TAG3_MATCH"),
             tagt, cont, world],
        15: [mic, seg("MATCH4"), seg("TAG_MATCH", elim=True), seg("MATCH3"), opt1, opt2, tagt, cont, world],
        16: tournament("ALL", "TAG_MATCH") + [tagt, world],
        17: [seg("BATTLE_ROYAL_20", "WRESTLERS_LADIES")] + short_bracket("WRESTLERS_LADIES") +
            [seg("TAG_MATCH", "WRESTLERS_LADIES", title="TAGLADIES"), ladies],
        18: short_bracket("WRESTLERS_CRUISERWEIGHT") + [seg("MATCH3", f), opt1, world],
        19: [seg("MATCH3"), seg("SKIT"), seg("TAG_MATCH", elim=True), seg("MATCH4"), seg("BATTLE_ROYAL_10"), tagt,
             ladies, cont, world],
        20: tournament("WRESTLERS_SOFTCORE") + [world],
        21: [seg("MATCH", f), seg("MATCH3", f)] + short_bracket("WRESTLERS_HARDCORE") + [seg("SKIT"), world],
        22: [mic, seg("MATCH"), seg("TAG2_MATCH"), seg("MATCH3"), seg("MATCH4"), opt2, tagt, cont, world],
        23: [seg("MIC_SPOT", "WRESTLERS_LADIES"), seg("MATCH", f), seg("TAG_MATCH", f), seg("MATCH3", f),
             seg("TAG_MATCH", f, title="TAGLADIES"), ladies],
    }
    return table[show_type]


def fields(s, indent):
    pad = " " * indent
    lines = [f"{pad}<segmentType>{s['segmentType']}</segmentType>", f"{pad}<segmentFilter>{s['segmentFilter']}</segmentFilter>"]
    if s["tour"]:
        lines += [f"{pad}<isTournamentMatch>true</isTournamentMatch>", f"{pad}<segmentTournament>{s['tour']}</segmentTournament>"]
    if s["elim"]:
        lines.append(f"{pad}<isEliminationMatch>true</isEliminationMatch>")
    if s["title"]:
        lines += [f"{pad}<isTitleMatch>true</isTitleMatch>", f"{pad}<titleMatchType>{s['title']}</titleMatchType>"]
    return lines


def check(show_type, week, segments):
    weekly_kinds = {"MATCH", "MATCH3", "TAG_MATCH", "TAG2_MATCH", "TAG3_MATCH", "MIC_SPOT", "SKIT"}
    n = len(segments)
    if week < 3:
        assert 4 <= n <= 6, (show_type, week, n)
        assert all(s["segmentType"] in weekly_kinds for s in segments), (show_type, week)
    else:
        assert 6 <= n <= 9, (show_type, n)
    if show_type == 13 and week == 3:
        assert n >= 8 and segments[7]["segmentType"] == "TAG_MATCH" and segments[7]["segmentFilter"] == "WRESTLERS_COUPLE"
        assert not segments[7]["title"]


def write(name, lines):
    with open(os.path.join(OUT, name), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def months():
    lines = ["<?xml version=\"1.0\" encoding=\"utf-8\"?>",
             "<!-- Generated by tools/gen_show_templates.py: one item per template segment, in running order. -->",
             "<data-set>"]
    for show_type in range(24):
        for week in range(4):
            segments = weekly(show_type, week) if week < 3 else ppv(show_type)
            check(show_type, week, segments)
            for s in segments:
                lines += ["  <segment>", f"    <showType>{show_type}</showType>", f"    <week>{week}</week>"]
                lines += fields(s, 4)
                lines.append("  </segment>")
    lines.append("</data-set>")
    write("months.xml", lines)


def house_show():
    segments = [seg("MIC_SPOT", "WRESTLERS_ALL"), seg("MATCH"), seg("TAG_MATCH"), seg("MATCH")]
    lines = ["<?xml version=\"1.0\" encoding=\"utf-8\"?>",
             "<!-- Generated by tools/gen_show_templates.py: the house show of week 4. -->", "<data-set>"]
    for s in segments:
        lines += ["  <segment>"] + fields(s, 4) + ["  </segment>"]
    lines.append("</data-set>")
    write("houseshow.xml", lines)


def tutorial():
    # The tutorial books the first pay-per-view: tile 2 is the tag match of 8 and 27, tile 3 the
    # singles match of 21 and 22, and it closes with the WORLD title.
    segments = [seg("MATCH"), seg("MIC_SPOT", "WRESTLERS_ALL"), seg("TAG_MATCH"), seg("MATCH"), seg("SKIT"),
                seg("MATCH", title="WORLD")]
    lines = ["<?xml version=\"1.0\" encoding=\"utf-8\"?>",
             "<!-- Generated by tools/gen_show_templates.py: the tutorial's pay-per-view, show 0. -->", "<data-set>",
             "  <show>", "    <isP4V>true</isP4V>", "    <id>0</id>", "    <venueCard>288</venueCard>",
             "    <currentWeek>3</currentWeek>", "  </show>"]
    for i, s in enumerate(segments):
        lines += ["  <segment>", f"    <id>{i}</id>"] + fields(s, 4)
        if s["segmentType"] not in ("MIC_SPOT", "SKIT"):
            lines.append("    <cardIDs>226</cardIDs>")
        lines.append("  </segment>")
    lines.append("</data-set>")
    write("tutorial.xml", lines)


# The rivals' generator seats only these kinds; their pay-per-views carry the five belts it knows.
RIVAL_KINDS = {"MATCH", "MATCH3", "TAG_MATCH", "TAG2_MATCH", "TAG3_MATCH", "MIC_SPOT", "SKIT"}
OTHER_FEDS = [
    [seg("MIC_SPOT", "WRESTLERS_ALL"), seg("MATCH"), seg("TAG_MATCH", title="TAG"), seg("SKIT"),
     seg("MATCH", "WRESTLERS_LADIES", title="LADIES"), seg("MATCH", title="CONTINENTAL"), seg("MATCH", title="WORLD")],
    [seg("MATCH", title="CRUISERWEIGHT"), seg("MIC_SPOT", "WRESTLERS_ALL"), seg("MATCH3", elim=True),
     seg("TAG_MATCH", title="TAG"), seg("SKIT"), seg("MATCH", title="CONTINENTAL"), seg("MATCH", title="WORLD")],
    [seg("TAG2_MATCH"), seg("MATCH", "WRESTLERS_LADIES", title="LADIES"), seg("MIC_SPOT", "WRESTLERS_ALL"),
     seg("TAG3_MATCH"), seg("MATCH", title="CRUISERWEIGHT"), seg("TAG_MATCH", title="TAG"), seg("MATCH", title="WORLD")],
]
ZEV = [seg("MIC_SPOT", "WRESTLERS_ALL"), seg("MATCH"), seg("TAG_MATCH"), seg("SKIT"), seg("MATCH")]


def other_feds():
    lines = ["<?xml version=\"1.0\" encoding=\"utf-8\"?>",
             "<!-- Generated by tools/gen_show_templates.py: the rivals' three pay-per-views, by show. -->",
             "<data-set>"]
    for show, segments in enumerate(OTHER_FEDS):
        assert all(s["segmentType"] in RIVAL_KINDS for s in segments), show
        for s in segments:
            lines += ["  <segment>", f"    <show>{show}</show>"] + fields(s, 4) + ["  </segment>"]
    lines.append("</data-set>")
    write("otherfeds.xml", lines)


def zev():
    assert all(s["segmentType"] in RIVAL_KINDS for s in ZEV)
    lines = ["<?xml version=\"1.0\" encoding=\"utf-8\"?>",
             "<!-- Generated by tools/gen_show_templates.py: ZEV's weekly show. -->", "<data-set>"]
    for s in ZEV:
        lines += ["  <segment>"] + fields(s, 4) + ["  </segment>"]
    lines.append("</data-set>")
    write("zev.xml", lines)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    months()
    house_show()
    tutorial()
    other_feds()
    zev()
    sys.exit(0)
