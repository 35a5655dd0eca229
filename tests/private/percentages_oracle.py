#!/usr/bin/python3
"""The percentages filter (frmkemro, and frmexample06 for every user)
computed straight from a data folder's tables by its written steps, read
with python3-dbfread, for a test to hold the program's `kemro` rows
against them.

usage: percentages_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Calculate:
    <league> <from> <to> <myleagues> <S> <S calendar> <filter>
league a selection code ("9999", "1111" or a league's code); from and to
YYYY-MM-DD, both included, or "-" "-" for "All current season" (the
games of each country's history season, the program's choice for an
item the steps leave open); the My leagues list 1 ("-" for none); the
history seasons; filter 0 none, 1 first half, 2 second half.

Each side's history is one pass over the pool grouped by league, which
selects the same games as a pass over the whole pool.

For each case it prints "case <n>" and a line per row of `kemro` in its
order, every field in the table's order separated by "|".
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as b  # noqa: E402
import oddsaverage_oracle as o  # noqa: E402

text, number, records, league_filter, league_name = b.text, b.number, b.records, b.league_filter, b.league_name
COPIED = ["codmeci", "datameci", "stare", "codechipa1", "codechipa2", "txtechipa1", "txtechipa2", "scor1", "scor2",
          "scorp1", "scorp2", "place1", "place2", "place1a", "place2d"]


def pct(count, games):
    return 100.0 * count / games if games > 0 else 0.0


def figures(history, team):
    """A side's twelve stored shares and its two working values."""
    n = len(history)
    c = [0] * 14
    for m in history:
        h, a, hh, ha = number(m["scor1"]), number(m["scor2"]), number(m["scorp1"]), number(m["scorp2"])
        home = text(m["codechipa1"]) == team
        second = (h - hh) + (a - ha)
        tests = [hh == 0 and ha == 0, h == 0 and a == 0, h + a > 1, h + a > 2, h + a > 3,
                 (h if home else a) > 0, (a if home else h) > 0, h > 0 and a > 0,
                 hh + ha > 1, hh + ha > 2, second > 1, second > 2, hh + ha > 0, second > 0]
        for i, t in enumerate(tests):
            c[i] += 1 if t else 0
    return n, [pct(x, n) for x in c[:12]], pct(c[12], n), pct(c[13], n)


def calculate(matches, leagues, w):
    code, myleagues = w[0], "" if w[3] == "-" else w[3]
    s_now, s_cal, filt = w[4], w[5], int(w[6])

    def season_of(m):
        return s_cal if text(m["codmeci"])[:2] in o.CALENDAR else s_now

    # Step 4: the pool, seasons above 17, the league choice.
    temp = [m for m in matches if o.val(m["sezonul"]) > 17]
    temp = [m for m in temp if text(m["codmeci"])[:4] == code] if code not in ("9999", "1111") else \
        league_filter(temp, code, myleagues)
    by_league = {}
    for m in temp:
        by_league.setdefault(text(m["codmeci"])[:4], []).append(m)
    # Steps 5 and 6: the listed games.
    if w[1] == "-":
        listed = [m for m in matches if text(m["sezonul"]) == season_of(m)]
    else:
        first, last = datetime.date.fromisoformat(w[1]), datetime.date.fromisoformat(w[2])
        listed = [m for m in matches if m["datameci"] is not None and first <= m["datameci"] <= last]
    listed = league_filter(listed, code, myleagues)
    listed = [m for m in listed if text(m["codmeci"])[:2] not in ("90", "95")]
    rows = []
    for g in listed:
        league, s = text(g["codmeci"])[:4], season_of(g)
        sides = []
        for team in (text(g["codechipa1"]), text(g["codechipa2"])):
            history = [m for m in by_league.get(league, []) if text(m["stare"]) == "J" and
                       text(m["sezonul"]) == s and (text(m["codechipa1"]) == team or text(m["codechipa2"]) == team)]
            sides.append(figures(history, team))
        if filt and sides[0][1 + filt] + sides[1][1 + filt] < 180 - 1e-9:
            continue
        row = [g[f] for f in COPIED]
        row += [text(g["codmeci"])[:2], g["datameci"].strftime("%d/%m/%y") if g["datameci"] else "",
                o.result_text(g) if text(g["stare"]) == "J" else "", league_name(leagues, league),
                sides[0][0], sides[1][0]]
        for i in range(12):
            row += [sides[0][1][i], sides[1][1][i]]
        rows.append(row)
    return rows


def main():
    b.print_cases(calculate)


if __name__ == "__main__":
    main()
