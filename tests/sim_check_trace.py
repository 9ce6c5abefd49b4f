#!/usr/bin/env python3
"""Checks that zwackel-sim traces are well-formed JSON Lines with the records and fields the
trace format promises, independently of the simulator's own writer."""
import json
import sys

CLASSES = {"Person", "Quoppler", "Player", "Zwackel", "Sparkle"}
STATE_KEYS = ["clock", "daylight", "dayCount", "growthThreshold", "quopplersOnMap", "tickerText",
              "focus", "nextId", "spaceCount", "actors", "detached"]
SETTINGS_KEYS = ["personCount", "startQuopplers", "growthThreshold", "greed", "lure",
                 "quopplerSpeed", "personSpeed", "difficultyName"]
SIZE = 201


def fail(where, why):
    raise SystemExit(f"{where}: {why}")


def check_actor(where, actor):
    if len(actor) != 12:
        fail(where, f"actor array of {len(actor)} values: {actor}")
    if actor[1] not in CLASSES:
        fail(where, f"unknown class {actor[1]!r}")
    tail = actor[8:]
    if actor[1] == "Sparkle":
        if tail != [None] * 4:
            fail(where, f"a Sparkle has Person values: {actor}")
    elif not all(isinstance(v, int) for v in tail):
        fail(where, f"a Person-like actor lacks its values: {actor}")
    if not all(isinstance(v, int) for v in actor[2:7]) or not isinstance(actor[0], int):
        fail(where, f"non-integer field: {actor}")


def check_state(where, state):
    if list(state) != STATE_KEYS:
        fail(where, f"state keys {list(state)}")
    listed = [a[0] for a in state["actors"]]
    detached = [a[0] for a in state["detached"]]
    for actor in state["actors"] + state["detached"]:
        check_actor(where, actor)
    if len(set(listed)) != len(listed):
        fail(where, "an actor appears twice in the list")
    if detached != sorted(set(detached)) or set(detached) & set(listed):
        fail(where, f"detached ids not sorted, repeated or also listed: {detached}")
    known = set(listed) | set(detached)
    if state["focus"] is not None and state["focus"] not in known:
        fail(where, "the focus is neither listed nor detached")
    for actor in state["actors"] + state["detached"]:
        if actor[7] is not None and actor[7] not in known:
            fail(where, f"actor {actor[0]} names a contact that is not traced")
    if known and max(known) >= state["nextId"]:
        fail(where, "an actor id is not below nextId")


def check_draws(where, draws):
    for draw in draws:
        if len(draw) != 4 or draw[0] not in ("Rand", "Rnd"):
            fail(where, f"bad draw {draw}")
        kind, lo, hi, result = draw
        if kind == "Rand" and not (min(lo, hi) <= result <= max(lo, hi)):
            fail(where, f"Rand result out of range: {draw}")
        if kind == "Rnd" and not (lo <= result < hi or (hi <= lo and result == lo)):
            fail(where, f"Rnd result out of range: {draw}")


def check(path):
    previous_tick = 0
    game = None
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            where = f"{path}:{number}"
            record = json.loads(line)
            check_state(where, record["state"])
            check_draws(where, record["draws"])
            if record["type"] == "reset":
                if list(record) != ["type", "game", "grid", "state", "draws", "settings"]:
                    fail(where, f"reset keys {list(record)}")
                expected_game = 0 if game is None else game + 1
                if record["game"] != expected_game:
                    fail(where, f"game {record['game']} after game {game}")
                game = record["game"]
                grid = record["grid"]
                if len(grid) != SIZE or any(len(r) != SIZE or not r.isdigit() for r in grid):
                    fail(where, "the grid is not 201 rows of 201 digits")
                if list(record["settings"]) != SETTINGS_KEYS:
                    fail(where, f"settings keys {list(record['settings'])}")
            elif record["type"] == "tick":
                if list(record) != ["type", "game", "tick", "state", "tiles", "draws"]:
                    fail(where, f"tick keys {list(record)}")
                if record["tick"] != previous_tick + 1 or record["game"] != game:
                    fail(where, f"tick {record['tick']} of game {record['game']} out of order")
                previous_tick = record["tick"]
                cells = [(c, r) for c, r, _ in record["tiles"]]
                if cells != sorted(set(cells)):
                    fail(where, "changed tiles not sorted by column, then row")
                if not all(0 <= c < SIZE and 0 <= r < SIZE and 0 <= v <= 9
                           for c, r, v in record["tiles"]):
                    fail(where, "a changed tile lies outside the grid")
            else:
                fail(where, f"unknown record type {record['type']!r}")
    if game is None:
        fail(path, "no reset record")


if __name__ == "__main__":
    for trace in sys.argv[1:]:
        check(trace)
