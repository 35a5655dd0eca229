#!/usr/bin/python3
"""The odds-average filter (frmvinsal, and frmexample01 for every user)
computed straight from a data folder's tables by its written steps, read
with python3-dbfread, for a test to hold the program's `vinsal` rows
against them.

usage: oddsaverage_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Calculate:
    <variant> <league> <from> <to> <myleagues> <N> <two seasons> <at least> <S> <S calendar>
variant "screen" (every played game counts) or "example" (only games
dated before the game's day); league a selection code ("9999", "1111" or
a league's code); from and to YYYY-MM-DD, both included; the My leagues
list 1 ("-" for none); N; the two boxes 0 or 1; the current seasons.

For each case it prints "case <n>" and a line per row of `vinsal` in its
order, every field in the table's order separated by "|".

Each history is a selection over the source copy followed by a sort by
date, newest first; of one day the later record counts as the newer
(the program's mend of a sort that leaves one day's order open). The
selections run over the source copy grouped by league, which selects
the same games.
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as b  # noqa: E402

text, number, records, league_filter, league_name = b.text, b.number, b.records, b.league_filter, b.league_name
CALENDAR = {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36", "38", "39", "42"}
COPIED = ["codmeci", "datameci", "orameci", "etapa", "txtechipa1", "txtechipa2", "codechipa1", "codechipa2",
          "scor1", "scor2", "scorp1", "scorp2", "stare", "cotaa", "cotae", "cotad", "cotao", "cotau",
          "cotao1", "cotau1", "cotao3", "cotau3"]
# Positions of the three game counts in a row.
GAMESH, GAMESA, GAMESH2H = len(COPIED) + 4, len(COPIED) + 14, len(COPIED) + 51


def val(s):
    """A season code read as a number, as the old VAL() reads it: 0 for no digits."""
    s = text(s)
    return int(s) if s.isdigit() else 0


def digit(n):
    n = int(n)
    return str(n) if 0 <= n <= 9 else "*"


def result_text(m):
    return (digit(number(m["scor1"])) + "-" + digit(number(m["scor2"])) + " (" + digit(number(m["scorp1"])) + "-" +
            digit(number(m["scorp2"])) + ")")


def shown_date(m):
    d = m["datameci"]
    if d is None:
        return ""
    out = d.strftime("%d/%m/%y")
    o = text(m["orameci"])
    if len(o) == 4 and o.isdigit() and int(o[:2]) <= 23 and int(o[2:]) <= 59:
        out += " " + o[:2] + ":" + o[2:]
    return out


def newest_first(games):
    return sorted(games, key=lambda m: (m["datameci"], m["_rec"]), reverse=True)


def count(games, own, other):
    g = len(games)
    win = sum(1 for m in games if number(m[own]) > number(m[other]))
    draw = sum(1 for m in games if number(m[own]) == number(m[other]))
    lost = sum(1 for m in games if number(m[own]) < number(m[other]))
    tot = [number(m["scor1"]) + number(m["scor2"]) for m in games]
    lines = [sum(1 for t in tot if t > 1), sum(1 for t in tot if t < 2), sum(1 for t in tot if t > 2),
             sum(1 for t in tot if t < 3), sum(1 for t in tot if t > 3), sum(1 for t in tot if t < 4)]
    return [g, win, draw, lost] + lines


def price(p):
    return 100.0 / p if p > 1 else 0.0


def calculate(matches, leagues, w):
    variant, code, first, last = w[0], w[1], datetime.date.fromisoformat(w[2]), datetime.date.fromisoformat(w[3])
    myleagues = "" if w[4] == "-" else w[4]
    n, two, atleast, s_now, s_cal = int(w[5]), w[6] == "1", w[7] == "1", int(w[8]), int(w[9])
    # Step 3: the source copy.
    temp = [m for m in matches if text(m["codmeci"])[:4] == code] if code not in ("9999", "1111") else \
        league_filter(list(matches), code, myleagues)
    by_league = {}
    for m in temp:
        by_league.setdefault(text(m["codmeci"])[:4], []).append(m)
    # Step 4: the games of the period.
    listed = [m for m in matches if m["datameci"] is not None and first <= m["datameci"] <= last]
    listed = league_filter(listed, code, myleagues)
    listed = [m for m in listed if text(m["codmeci"])[:2] not in ("90", "95")]
    rows = []
    for g in listed:
        league = text(g["codmeci"])[:4]
        s = s_cal if text(g["codmeci"])[:2] in CALENDAR else s_now
        home, away = text(g["codechipa1"]), text(g["codechipa2"])
        pool = [m for m in by_league.get(league, []) if text(m["stare"]) == "J"]
        if variant == "example":
            pool = [m for m in pool if m["datameci"] is not None and m["datameci"] < g["datameci"]]
        hh = newest_first([m for m in pool if text(m["codechipa1"]) == home])
        if two:
            hh = [m for m in hh if val(m["sezonul"]) >= s - 1]
        hh = hh[:n]
        ha = newest_first([m for m in pool if text(m["codechipa2"]) == away])
        if two:
            ha = [m for m in ha if val(m["sezonul"]) >= s - 1]
        ha = ha[:n]
        h2h = [m for m in pool if text(m["codechipa1"]) == home and text(m["codechipa2"]) == away and
               val(m["sezonul"]) >= s - 9]
        ch, ca, cm = count(hh, "scor1", "scor2"), count(ha, "scor2", "scor1"), count(h2h, "scor1", "scor2")
        avg = [(ch[1] + ca[3]) / 2, (ch[2] + ca[2]) / 2, (ch[3] + ca[1]) / 2] + \
              [(ch[4 + i] + ca[4 + i]) / 2 for i in range(6)]
        t = avg[0] + avg[1] + avg[2]
        prob = [100 * a / t if t > 0 else 0.0 for a in avg]
        t2 = cm[1] + cm[2] + cm[3]
        hprob = [100 * c / t2 if t2 > 0 else 0.0 for c in cm[1:]]
        true = [(p + q) / 2 for p, q in zip(prob, hprob)]
        row = [m for m in (g[f] for f in COPIED)]
        row += [text(g["codmeci"])[:2], shown_date(g), result_text(g) if text(g["stare"]) == "J" else "",
                league_name(leagues, league)]
        row += ch + ca + avg + prob + [price(p) for p in prob] + cm + hprob + [price(p) for p in hprob]
        row += true + [100.0 / x if x > 0 else 0.0 for x in true]
        rows.append(row)
    if atleast:
        rows = [r for r in rows if r[GAMESH] >= n and r[GAMESA] >= n and r[GAMESH2H] >= 6]
    return rows


def main():
    b.print_cases(calculate)


if __name__ == "__main__":
    main()
