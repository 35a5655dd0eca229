#!/usr/bin/python3
"""Statistic tables (goals, corners, over 2.5 goals) counted straight from a
data folder's tables by the rules of the Tables page's statistic
sub-page, with a reader of the files that is not the program's
(python3-dbfread), so that a test can hold the program's tables against
them.

usage: statistic_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one selection and its options:
    <country><league> <season> <kind> <venue> <half>
e.g. "0101 25 goals 3 3". The country "99" is all leagues; the season is
one season's code. Kind "goals", "corners" or "over25"; venue 3 all
games, 1 home, 2 away; half 3 the whole game, 1 the first, 2 the second.

The set of teams is built as a refresh without one builds it: the teams
of the team table in its order, those of the league's country whose
division that season (the season's character of `sezoane`) is the
league's, or for all leagues every team of a real country (code below 66)
that played any division that season. The games are the played games of
the league and season; all leagues take every country but the European
cups ("90").

For each case it prints "case <n>" and, for every row of the table in its
order, "<place> <team code> <games> <column4> <column5> <column6>", the
average row with "AVG" for its code; values with two decimals.
"""

import math
import sys

import dbfread


def records(folder, name):
    return dbfread.DBF(f"{folder}/baze/{name}.dbf", encoding="cp1252", lowernames=True, char_decode_errors="strict")


def stored(v):
    """A value as a field of two decimals keeps it: halves away from zero."""
    r = math.floor(abs(v) * 100 * (1 + 1e-14) + 0.5) / 100
    return -r if v < 0 else r


def teams_of(teams, league, season):
    country, division = league[:2], league[3]
    out = []
    for t in teams:
        code = (t["codechipa"] or "").strip()
        hist = (t["sezoane"] or "").strip()
        at = int(season) - 1
        played = hist[at] if 0 <= at < len(hist) else "0"
        if country == "99":
            if code[:2].isdigit() and int(code[:2]) < 66 and played not in ("0", " ", ""):
                out.append(code)
        elif code[:2] == country and played == division:
            out.append(code)
    return out


def games_of(matches, league, season):
    out = []
    for m in matches:
        code = m["codmeci"] or ""
        if (m["stare"] or "")[:1] != "J" or (m["sezonul"] or "").strip() != season:
            continue
        if league[:2] == "99" and code[:2] == "90":
            continue
        if league[:2] != "99" and code[:4] != league:
            continue
        out.append(m)
    return out


def goals(m, half):
    ft = (m["scor1"] or 0, m["scor2"] or 0)
    ht = (m["scorp1"] or 0, m["scorp2"] or 0)
    if half == 1:
        return ht
    if half == 2:
        return (ft[0] - ht[0], ft[1] - ht[1])
    return ft


def row(games, code, kind, venue, half):
    mine = []
    for m in games:
        home = (m["codechipa1"] or "").strip() == code
        away = (m["codechipa2"] or "").strip() == code
        if home and venue in (3, 1):
            mine.append((m, 0))
        elif away and venue in (3, 2):
            mine.append((m, 1))
    n = len(mine)
    c4 = c5 = c6 = 0.0
    if kind == "goals":
        scored = sum(goals(m, half)[side] for m, side in mine)
        conceded = sum(goals(m, half)[1 - side] for m, side in mine)
        if n:
            c4, c5 = scored / n, conceded / n
    elif kind == "corners":
        own = sum((m["corh"] or 0, m["cora"] or 0)[side] for m, side in mine)
        other = sum((m["corh"] or 0, m["cora"] or 0)[1 - side] for m, side in mine)
        if n:
            c4, c5 = own / n, other / n
    elif kind == "over25":
        c4 = float(sum(1 for m, side in mine if sum(goals(m, half)) > 2.5))
        if n:
            c5 = 100 * c4 / n
            c6 = 100 - c5
    return [float(n), stored(c4), stored(c5), stored(c6)]


def main():
    folder, cases_file = sys.argv[1:3]
    matches = list(records(folder, "meciuri"))
    teams = list(records(folder, "echipe"))
    with open(cases_file) as f:
        cases = [line.split() for line in f if line.strip()]
    for n, (league, season, kind, venue, half) in enumerate(cases, 1):
        print(f"case {n}")
        games = games_of(matches, league, season)
        rows = [[code] + row(games, code, kind, int(venue), int(half)) for code in teams_of(teams, league, season)]
        count = len(rows)
        average = ["AVG"] + [stored(sum(r[i] for r in rows) / count) if count else 0.0 for i in (1, 2, 3)] + [0.0]
        table = sorted(rows + [average], key=lambda r: -r[2])
        place = 0
        for r in table:
            if r[0] == "AVG":
                shown = 0
            else:
                place += 1
                shown = place
            print(f"{shown} {r[0]} {r[1]:.2f} {r[2]:.2f} {r[3]:.2f} {r[4]:.2f}")


if __name__ == "__main__":
    main()
