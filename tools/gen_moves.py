#!/usr/bin/env python3
"""Writes content/Animations/<move>.json, the ring's move timelines, one for every move of the
animation manager's catalogue and finisher list and every move the playback names itself (idle,
pins, kick-out, endings, climbs, weapons, the battle royal's throw-outs). Each move is made from
one of ten archetypes (strike, run, grapple, aerial, ground, pin, throw-out, climb, dive, idle):
where the two anchors char1 (the attacker) and char2 (the victim) go, which poses the figures
take, and the markers at the moments of the move: ShakeCamera at impacts, PlayHit on strikes,
PlayRopes when running, PlayFinisher in finishers, DropTable on the table. The item's flags sit
under "item". Standard library only; the output is deterministic."""
import hashlib
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "content" / "Animations"

# The manager's catalogue, category by category (as the game holds it).
CATALOGUE = {
    "Strikes": ["Punch", "Axhandle", "Headbutt"],
    "Big Strikes": ["Heavy Punch", "Heavy Axhandle", "Big Headbutt", "Knee to Back", "Dropkick Head",
                    "Dropkick Body", "Dropkick Legs", "Body Slam"],
    "Running Attack": ["Clothesline", "Running Dropkick Head", "Running Dropkick Body", "Running Dropkick Legs",
                       "Spear", "Bulldog"],
    "Grapple": ["Press Slam", "Power Slam", "Samoan Drop", "Vertical Suplex", "Brainbuster", "Shoulderbreaker",
                "Back Suplex", "Belly to Belly Suplex", "DDT Front", "DDT Back", "Powerbomb", "Gut Powerbomb",
                "Piledriver"],
    "Heavy move": ["Enzuiguiri", "Clothesline", "Running Dropkick Head", "Running Dropkick Body",
                   "Running Dropkick Legs", "Spear", "Bulldog", "Sidewalk Slam", "Frankensteiner", "Flying Axhandle",
                   "Flying Crossbody Block", "Flying Dropkick Body", "Flying Clothesline", "Flying Moonsault",
                   "Flying Frankensteiner", "Press Slam", "Power Slam", "Samoan Drop", "Vertical Suplex",
                   "Brainbuster", "Shoulderbreaker", "Back Suplex", "Belly to Belly Suplex", "DDT Front", "DDT Back",
                   "Powerbomb"],
    "Victim Down": ["Stomp", "Big Splash", "Elbow Drop", "Frog Splash", "Flying Elbow Drop", "Flying Moonsault Ground",
                    "Flying Headbutt"],
    "Victim Running": ["Back Body Drop", "Sidewalk Slam", "Frankensteiner"],
    "Toss": ["Body Drop Out", "Body Slam Out", "Toss Out"],
    "Jump": ["Diving Clothesline", "Running Diving Clothesline", "Diving Plancha", "Running Diving Plancha"],
    "Grapple Out": ["Enzuiguiri", "Brainbuster", "Back Suplex", "Belly to Belly Suplex", "DDT Front", "DDT Back",
                    "Powerbomb", "Piledriver"],
    "Heavy move Out": ["Enzuiguiri", "Brainbuster", "Back Suplex", "Belly to Belly Suplex", "DDT Front", "DDT Back",
                       "Powerbomb", "Piledriver"],
}
FINISHERS = ["Brainbuster", "Back Suplex", "Elbow Drop", "Flying Dropkick Body", "Spear"]

# The moves the playback names itself, with their archetype.
SPECIALS = {
    "Idle": "idle", "Time Limit": "idle", "Pin": "pin", "Pin Upper": "pin", "Pin Lower": "pin",
    "Powerbomb Pin": "pin", "Gut Powerbomb Pin": "pin", "Sidewalk Slam Pin": "pin", "Powerbomb Up": "grapple",
    "Kickout": "kickout", "Climb Out": "climb", "Climb In CO": "climb", "Body Slam In": "grapple",
    "Flying Axhandle Outside": "dive", "X835": "strike", "X836": "strike", "X837": "strike", "DQ": "strike",
    "DDQ": "strike", "Table": "grapple", "Botch": "grapple", "WeaponPunch": "strike", "814": "strike",
    "Body Slam Out 1": "throw", "Body Slam Out 2": "throw",
}


def archetype(name):
    if name in SPECIALS:
        return SPECIALS[name]
    if name in CATALOGUE["Toss"]:
        return "throw"
    if name in CATALOGUE["Jump"]:
        return "dive"
    if name in CATALOGUE["Victim Down"]:
        return "ground"
    if name in CATALOGUE["Running Attack"] or name in CATALOGUE["Victim Running"]:
        return "run"
    if name.startswith("Flying"):
        return "aerial"
    if name in CATALOGUE["Grapple"] or name in ("Sidewalk Slam", "Body Slam"):
        return "grapple"
    return "strike"


def flags(name, kind):
    item = {"sequenceType": "ATTACK_RING"}
    if kind == "throw":
        item["sequenceType"] = "DROP_OUT"
    if kind == "dive":
        item["sequenceType"] = "ATTACK_FROM_RING"
    if name == "Climb Out":
        item["sequenceType"] = "ATTACK_FROM_CORNER"
    if " In" in name:
        item["sequenceType"] = "BACK_TO_RING"
    if name in CATALOGUE["Heavy move"]:
        item["isHeavyMove"] = True
    if name in CATALOGUE["Victim Down"]:
        item["startFromFloor"] = True
        if name.startswith("Flying") or name in ("Big Splash", "Frog Splash"):
            item["isJump"] = True
    # The pins and the kick-out follow the pair where the last move left it.
    if name in ("Pin", "Pin Upper", "Pin Lower", "Kickout"):
        item["isSmall"] = True
    # The kick-out is a pin too: the count stops at two and the match goes on.
    if kind == "pin" or name == "Kickout":
        item["isPin"] = True
        if name in ("Pin", "Pin Upper", "Pin Lower"):
            item["startFromFloor"] = True
    return item


def tune(name):
    """A small, stable variation per move: 0..1."""
    return hashlib.sha256(name.encode("utf-8")).digest()[0] / 255.0


def r(v):
    return round(v, 3)


# The ring is about 250 units across and a figure about 40 tall: the pair stands SPREAD times
# further apart than the moves are sketched below; RING_EDGE is where the ropes are.
SPREAD = 2.0
RING_EDGE = 100


def key(t, **channels):
    out = {"t": r(t)}
    for k, v in channels.items():
        if k == "x" and abs(v) < RING_EDGE:
            v *= SPREAD
        out[k] = r(v)
    return out


def timeline(name):
    kind = archetype(name)
    v = tune(name)
    hit = int(v * 4) % 4
    kick = any(word in name for word in ("Dropkick", "Knee", "Enzuiguiri", "Stomp"))
    strike_pose = "kick" if kick else "punch"
    big = any(word in name for word in ("Heavy", "Big", "Dropkick", "Knee", "Enzuiguiri", "X83", "DQ", "814"))
    c1, c2, anim1, anim2, marks = [], [], [], [], []
    if kind == "idle":
        d = 1.5
        c1 = [key(0, x=-6, y=0, r=0), key(d, x=-6, y=0, r=0)]
        c2 = [key(0, x=6, y=0, r=0), key(d, x=6, y=0, r=0)]
        anim1 = [{"t": 0.05, "state": "idle"}]
        anim2 = [{"t": 0.05, "state": "idle"}]
    elif kind == "strike":
        d = 1.2 + 0.4 * v
        at = 0.45 + 0.1 * v
        c1 = [key(0, x=-6, y=0), key(at, x=-3.5, y=0), key(d, x=-6, y=0)]
        c2 = [key(0, x=6, r=0), key(at, x=6, r=0), key(at + 0.15, x=8, r=-15), key(d, x=6, r=0)]
        anim1 = [{"t": at - 0.2, "state": strike_pose}]
        marks = [{"t": at, "op": "PlayHit", "int": hit}]
        if big:
            marks.append({"t": at + 0.02, "op": "ShakeCamera"})
        if name in ("X835", "X836", "X837"):
            marks += [{"t": at + 0.3, "op": "ShakeCamera", "bool": True}, {"t": at + 0.6, "op": "ShakeCamera"}]
    elif kind == "run":
        d = 1.8 + 0.4 * v
        rope, impact = 0.55, 1.1 + 0.2 * v
        c1 = [key(0, x=-6), key(rope, x=-RING_EDGE), key(impact, x=2), key(d, x=0)]
        c2 = [key(0, x=6, y=0, r=0), key(impact, x=6, y=0, r=0), key(impact + 0.25, x=9, y=-4, r=90),
              key(d, x=9, y=-4, r=90)]
        anim1 = [{"t": 0.02, "state": "run"}, {"t": impact - 0.15, "state": "kick" if kick else "grab"},
                 {"t": impact + 0.2, "state": "idle"}]
        anim2 = [{"t": impact, "state": "down"}]
        marks = [{"t": rope, "op": "PlayRopes"}, {"t": impact, "op": "ShakeCamera"}]
    elif kind == "grapple":
        d = 2.0 + 0.5 * v
        lift, top, slam = 0.35, 0.9, 1.3 + 0.2 * v
        c1 = [key(0, x=-6), key(lift, x=-3), key(d, x=-3)]
        c2 = [key(0, x=6, y=0, r=0), key(lift, x=3, y=0, r=0), key(top, x=-1, y=14, r=160),
              key(slam, x=-8, y=-4, r=270), key(d, x=-8, y=-4, r=270)]
        anim1 = [{"t": 0.1, "state": "grab"}, {"t": lift + 0.05, "state": "lift"}, {"t": slam, "state": "halfbend"}]
        anim2 = [{"t": slam, "state": "down"}]
        marks = [{"t": slam, "op": "ShakeCamera"}]
        if name == "Table":
            marks.append({"t": slam + 0.02, "op": "DropTable"})
        if name == "Botch":
            marks.append({"t": slam + 0.3, "op": "ShakeCamera", "bool": True})
    elif kind == "aerial":
        d = 2.0 + 0.4 * v
        top, impact = 0.7, 1.2
        c1 = [key(0, x=-6, y=0, r=0), key(top, x=-2, y=16, r=0), key(impact, x=4, y=2, r=-60),
              key(d, x=2, y=-3, r=-90)]
        c2 = [key(0, x=6, y=0, r=0), key(impact, x=6, y=0, r=0), key(impact + 0.2, x=9, y=-4, r=90),
              key(d, x=9, y=-4, r=90)]
        anim1 = [{"t": 0.2, "state": "jump"}, {"t": impact, "state": "down"}]
        anim2 = [{"t": impact, "state": "down"}]
        marks = [{"t": impact, "op": "ShakeCamera"}]
    elif kind == "ground":
        d = 1.6 + 0.5 * v
        impact = 0.9 + 0.2 * v
        jump = "isJump" in flags(name, kind)
        c2 = [key(0, x=6, y=-4, r=90), key(d, x=6, y=-4, r=90)]
        if jump:
            c1 = [key(0, x=-4, y=0, r=0), key(impact - 0.4, x=0, y=14, r=0), key(impact, x=5, y=-1, r=-90),
                  key(d, x=5, y=-1, r=-90)]
            anim1 = [{"t": 0.1, "state": "jump"}, {"t": impact, "state": "down"}]
        else:
            c1 = [key(0, x=-2), key(d, x=-2)]
            anim1 = [{"t": impact - 0.3, "state": "stomp"}]
        anim2 = [{"t": 0.01, "state": "down"}]
        marks = [{"t": impact, "op": "ShakeCamera"}]
        if not jump:
            marks.append({"t": impact, "op": "PlayHit", "int": hit})
    elif kind == "pin":
        d = 2.2 + 0.4 * v
        floor = "startFromFloor" in flags(name, kind)
        cover = 0.6 if floor else 1.4
        c2 = [key(0, x=6, y=-4, r=90), key(d, x=6, y=-4, r=90)] if floor else \
             [key(0, x=6, y=0, r=0), key(0.5, x=0, y=12, r=160), key(1.0, x=4, y=-4, r=270), key(d, x=4, y=-4, r=270)]
        c1 = [key(0, x=-3, y=0, r=0), key(cover, x=3, y=-1, r=-80), key(d, x=3, y=-1, r=-80)]
        anim1 = [{"t": 0.1, "state": "halfbend"}, {"t": cover, "state": "down"}]
        anim2 = [{"t": 0.01, "state": "down"}]
        if not floor:
            marks = [{"t": 1.0, "op": "ShakeCamera"}]
    elif kind == "kickout":
        d = 1.2
        c1 = [key(0, x=3, y=-1, r=-80), key(0.4, x=3, y=-1, r=-80), key(0.8, x=-4, y=2, r=0), key(d, x=-6, y=0, r=0)]
        c2 = [key(0, x=6, y=-4, r=90), key(d, x=6, y=-4, r=90)]
        anim1 = [{"t": 0.45, "state": "idle"}]
        anim2 = [{"t": 0.01, "state": "down"}, {"t": 0.35, "state": "kick"}]
    elif kind == "throw":
        d = 2.0 + 0.4 * v
        over, land = 0.9, 1.4
        c1 = [key(0, x=-6), key(0.4, x=2), key(d, x=2)]
        c2 = [key(0, x=6, y=0, r=0), key(over, x=RING_EDGE + 20, y=22, r=120), key(land, x=RING_EDGE + 45, y=-12, r=90),
              key(d, x=RING_EDGE + 45, y=-12, r=90)]
        anim1 = [{"t": 0.1, "state": "grab"}, {"t": 0.45, "state": "lift"}, {"t": land, "state": "idle"}]
        anim2 = [{"t": land, "state": "down"}]
        marks = [{"t": land, "op": "ShakeCamera"}]
    elif kind == "climb":
        d = 1.6
        inward = " In" in name
        c1 = [key(0, x=-6, y=0), key(0.6, x=-RING_EDGE, y=25), key(d, x=-RING_EDGE - 30 if not inward else -6, y=0)]
        c2 = [key(0, x=6, y=0), key(d, x=6, y=0)]
        anim1 = [{"t": 0.05, "state": "jump"}, {"t": 1.2, "state": "idle"}]
        marks = [{"t": 0.3, "op": "PlayRopes"}]
    else:  # dive
        d = 2.0 + 0.4 * v
        impact = 1.3
        c1 = [key(0, x=-6, y=0, r=0), key(0.5, x=RING_EDGE - 10, y=30, r=0), key(impact, x=RING_EDGE + 38, y=-8, r=-80),
              key(d, x=RING_EDGE + 38, y=-12, r=-90)]
        c2 = [key(0, x=RING_EDGE + 45, y=-10, r=0), key(impact, x=RING_EDGE + 45, y=-10, r=0),
              key(impact + 0.2, x=RING_EDGE + 50, y=-12, r=90), key(d, x=RING_EDGE + 50, y=-12, r=90)]
        anim1 = [{"t": 0.1, "state": "run" if "Running" in name else "jump"}, {"t": impact, "state": "down"}]
        anim2 = [{"t": impact, "state": "down"}]
        marks = [{"t": 0.45, "op": "PlayRopes"}, {"t": impact, "op": "ShakeCamera"}]
    if name in FINISHERS:
        impact = max((m["t"] for m in marks if m["op"] == "ShakeCamera"), default=d / 2)
        marks.append({"t": impact + 0.05, "op": "PlayFinisher"})
    for m in marks:
        m["t"] = r(min(m["t"], d))
    marks.sort(key=lambda m: m["t"])
    out = {
        "duration": r(d),
        "transform": [{"target": "char1", "keys": c1}, {"target": "char2", "keys": c2}],
        "animation": [t for t in ({"target": "char1", "keys": anim1}, {"target": "char2", "keys": anim2})
                      if t["keys"]],
        "markers": marks,
        "item": flags(name, kind),
    }
    return out


def names():
    seen = []
    for members in CATALOGUE.values():
        seen += members
    seen += FINISHERS + list(SPECIALS)
    return sorted(set(seen))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.glob("*.json"):
        old.unlink()
    for name in names():
        data = timeline(name)
        assert 1.0 <= data["duration"] <= 3.0, name
        (OUT / f"{name}.json").write_text(json.dumps(data, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
