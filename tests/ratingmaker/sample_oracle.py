#!/usr/bin/python3
"""The rating maker's past-game sample counted straight from a data
folder's match table by the rules of the window, with a reader of the
files that is not the program's (python3-dbfread), so that a test can hold
the program's sample against it.

usage: sample_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one sample:
    <league> <season> <date YYYY-MM-DD> <home ELO> <away ELO> <home window 0|1>
    <away window 0|1> <width> <range 1|2|3> <seasons back> <type 1|2|3>
    <first minute> <last minute>
Range 1 is the last X seasons (no upper bound), 2 every season, 3 the
reference season; type 1 half time, 2 full time, 3 the minutes first to
last, both included.

For each case it prints one line: N1 (the league's played games before the
day whose goal strings agree with the score), N2 (those inside the ELO
windows), then the home and the away shares of 0 to 9 goals in tenths of a
percent (cut, the rest on the first share above 0).
"""

import datetime
import sys

import dbfread


def number(text):
    """A season code's value: digits only, else None."""
    text = (text or "").strip()
    return int(text) if text.isdigit() else None


def goals(minutes, first, last):
    """"1" is one goal, "D" two, anything else none."""
    part = (minutes or "")[first - 1:last]
    return part.count("1") + 2 * part.count("D")


def shares(counts, games):
    if games == 0:
        return [0] * 10
    cut = [1000 * c // games for c in counts]
    rest = 1000 - sum(cut)
    for k, v in enumerate(cut):
        if v > 0:
            cut[k] += rest
            break
    return cut


def main():
    folder, cases = sys.argv[1], sys.argv[2]
    by_league = {}
    for g in dbfread.DBF(f"{folder}/baze/meciuri.dbf", encoding="cp1252", lowernames=True,
                         char_decode_errors="strict"):
        by_league.setdefault((g["codmeci"] or "")[:4], []).append(g)
    for line in open(cases):
        f = line.split()
        if not f:
            continue
        league, season, day = f[0], f[1], datetime.date.fromisoformat(f[2])
        elo_home, elo_away, on_home, on_away, width, rng, back, kind, first, last = map(int, f[3:])
        big = number(season)
        played = sampled = 0
        home, away = [0] * 10, [0] * 10
        for g in by_league.get(league, []):
            if (g["stare"] or "").strip() != "J":
                continue
            small = number(g["sezonul"])
            if rng == 1 and (big is None or small is None or small < big - back):
                continue
            if rng == 3 and (big is None or small is None or small != big):
                continue
            if g["datameci"] is None or not g["datameci"] < day:
                continue
            if goals(g["mgolh"], 1, 90) != g["scor1"] or goals(g["mgola"], 1, 90) != g["scor2"]:
                continue
            played += 1
            if on_home and abs(g["elohomeo"] - elo_home) > width:
                continue
            if on_away and abs(g["eloawayo"] - elo_away) > width:
                continue
            sampled += 1
            if kind == 1:
                h, a = g["scorp1"], g["scorp2"]
            elif kind == 2:
                h, a = g["scor1"], g["scor2"]
            else:
                h, a = goals(g["mgolh"], first, last), goals(g["mgola"], first, last)
            if 0 <= h <= 9:
                home[int(h)] += 1
            if 0 <= a <= 9:
                away[int(a)] += 1
        print(" ".join(str(v) for v in [played, sampled] + shares(home, sampled) + shares(away, sampled)))


if __name__ == "__main__":
    main()
