#!/usr/bin/python3
"""The rating of one side of a game under a rating system, counted straight
from a match table with a reader of the files that is not the program's
(python3-dbfread) and in exact fractions, so that a test can hold the
program's ratings against it.

usage: oneside_oracle.py MECIURI_DBF CASES_FILE

Each line of CASES_FILE is one rated side:
    <league> <date YYYY-MM-DD> <team> <opponent> <window season>
    then five rows of <ticked 0|1> <value> <range> <venue> <calculation>
    <weight> <min> <max>, weight, min and max in tenths.

For each case it prints one line: the rating (the total cut toward zero)
and the total to twelve decimals.
"""

import datetime
import sys
from fractions import Fraction

import dbfread

CALENDAR_YEAR = {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36", "38", "39", "42"}


def number(text):
    """A season code's value: digits only, else None."""
    text = (text or "").strip()
    return int(text) if text.isdigit() else None


def seasons(base, rng):
    """The seasons of a range: 2-4 the base alone, 5-8 the base and 1-4 before it."""
    if base is None:
        return set()
    back = rng - 4 if rng >= 5 else 0
    return {base - k for k in range(back + 1)}


def keeps(venue, home, away, team, opponent):
    return {2: home == team,
            3: away == team,
            4: team in (home, away),
            5: (home, away) in ((team, opponent), (opponent, team)),
            6: (home, away) == (team, opponent)}.get(venue, False)


def raw_x(value, g, team):
    at_home = g["codechipa1"].strip() == team
    s1, s2 = g["scor1"] or 0, g["scor2"] or 0
    own, other = (s1, s2) if at_home else (s2, s1)
    if value in (18, 19, 20):
        name = {18: ("suth", "suta"), 19: ("sutht", "sutat"), 20: ("ballph", "ballpa")}[value]
        return g[name[0] if at_home else name[1]] or 0
    return {2: own > other, 3: s1 == s2, 4: own < other, 5: s1 + s2 > 2, 6: s1 + s2 < 3,
            8: own, 9: other, 11: own <= other, 12: s1 != s2, 13: own >= other,
            15: s1 > 0 and s2 > 0, 16: s1 == 0 or s2 == 0}[value]


def main():
    by_league = {}
    for i, g in enumerate(dbfread.DBF(sys.argv[1], encoding="cp1252", lowernames=True, char_decode_errors="strict")):
        by_league.setdefault((g["codmeci"] or "")[:4], []).append((i, g))
    for line in open(sys.argv[2]):
        f = line.split()
        if not f:
            continue
        league, day, team, opponent, window = f[0], datetime.date.fromisoformat(f[1]), f[2], f[3], f[4]
        base = number(window)
        if base is not None and league[:2] in CALENDAR_YEAR:
            base -= 1
        total = Fraction(0)
        for k in range(5):
            ticked, value, rng, venue, calc, weight, low, high = map(int, f[5 + 8 * k:13 + 8 * k])
            if not ticked:
                continue
            sample = [(g["datameci"], i, g) for i, g in by_league.get(league, [])
                      if (g["stare"] or "")[:1] == "J"
                      and number(g["sezonul"]) in seasons(base, rng)
                      and keeps(venue, g["codechipa1"].strip(), g["codechipa2"].strip(), team, opponent)
                      and g["datameci"] is not None and g["datameci"] < day]
            if rng in (3, 4):
                sample = sorted(sample, key=lambda s: (s[0], s[1]))[-(5 if rng == 3 else 10):]
            n = len(sample)
            x = sum(Fraction(raw_x(value, g, team)) for _, _, g in sample)
            y = (100 * x / n if n else Fraction(0)) if calc == 2 else (x / n if n else Fraction(0)) if calc == 5 else x
            if high == low:
                continue
            z = 100 * (y - Fraction(low, 10)) / (Fraction(high, 10) - Fraction(low, 10))
            total += Fraction(weight, 10) * z / 100
        print(int(total), f"{float(total):.12f}")


if __name__ == "__main__":
    main()
