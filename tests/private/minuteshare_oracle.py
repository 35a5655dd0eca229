#!/usr/bin/python3
"""The minute-window share filter (frmjuvet, and frmexample04 for every
user) computed straight from a data folder's tables by its written steps,
read with python3-dbfread, for a test to hold the program's `juvet` rows
against them.

usage: minuteshare_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Calculate:
    <variant> <league> <from> <to> <myleagues> <S> <S calendar> <venue>
    <home: on cmp line first last minimum> <away: the same> <keep> <odds field> <low> <high>
variant "screen" or "example"; league a selection code ("9999", "1111" or
a league's code); from and to YYYY-MM-DD, both included; the My leagues
list 1 ("-" for none); the screen's history seasons; venue 0 "Home for
home teams and away for away teams", 1 "Home and away for both teams";
on 0/1, cmp 0 "less than", 1 "more than", the line, the first and last
minute (the screen counts from 1), the minimum share; keep 0/1; the odds
field ("-" none) and its bounds.

Where the program mends the written steps, so does the count: a history
game whose `mgol` is "1" or whose goal strings do not add up to its score
is left out of the side's games; with a market chosen, a price of 0 or 1
fails the odds filter.

Each side's history is one pass over the history table grouped by
league, which selects the same games as a pass over the whole table.

For each case it prints "case <n>" and a line per row of `juvet` in its
order, every field in the table's order separated by "|".
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as b  # noqa: E402
import oddsaverage_oracle as o  # noqa: E402

text, number, records, league_filter, league_name = b.text, b.number, b.records, b.league_filter, b.league_name
AFTER = ["codmeci", "datameci", "orameci", "codechipa1", "codechipa2", "stare", "scor1", "scor2", "scorp1", "scorp2",
         "place1a", "place2d", "mgolh", "mgola"]


def goals(s, a, b_):
    """Goals of a string in minutes a..b: "1" one, "D" two."""
    n = 0
    for k in range(a, b_ + 1):
        c = s[k - 1] if k - 1 < len(s) else "0"
        n += 1 if c == "1" else 2 if c == "D" else 0
    return n


def checked(m):
    """The goal-string mend: minute data, and strings adding up to the score."""
    if text(m["mgol"]) == "1":
        return False
    return goals(m["mgolh"] or "", 1, 90) == number(m["scor1"]) and goals(m["mgola"] or "", 1, 90) == number(m["scor2"])


def goal_list(s):
    out = []
    for k in range(90):
        c = s[k] if k < len(s) else "0"
        out += ["%02d" % (k + 1)] * (1 if c == "1" else 2 if c == "D" else 0)
    return ",".join(out)


def calculate(matches, current, leagues, w):
    variant, code = w[0], w[1]
    first_day, last_day = datetime.date.fromisoformat(w[2]), datetime.date.fromisoformat(w[3])
    myleagues = "" if w[4] == "-" else w[4]
    s_now, s_cal, venue = w[5], w[6], int(w[7])
    sides = [w[8:14], w[14:20]]
    keep, odds_field, low, high = w[20] == "1", w[21], float(w[22]), float(w[23])
    example = variant == "example"

    # Steps 4-5: the period's games of any state, the league choice, cups kept.
    temp = [m for m in matches if m["datameci"] is not None and first_day <= m["datameci"] <= last_day]
    temp = league_filter(temp, code, myleagues)
    if example and odds_field != "-":
        temp = [m for m in temp if number(m[odds_field]) > 1 and low <= number(m[odds_field]) <= high]
    history_table = current if example else matches
    by_league = {}
    for m in history_table:
        by_league.setdefault(text(m["codmeci"])[:4], []).append(m)

    rows = []
    for g in temp:
        league = text(g["codmeci"])[:4]
        season = s_cal if text(g["codmeci"])[:2] in o.CALENDAR else s_now
        shares, passes = [0.0, 0.0], True
        for side in (0, 1):
            on, cmp_, line, a, b_, minimum = sides[side]
            if on != "1":
                continue
            a, b_, line, minimum = int(a), int(b_), float(line), int(minimum)
            if not example:
                a = 1
            team = text(g["codechipa1"] if side == 0 else g["codechipa2"])
            good = games = 0
            for m in by_league.get(league, []):
                if text(m["stare"]) != "J":
                    continue
                if example:
                    if not (m["datameci"] is not None and m["datameci"] < g["datameci"]):
                        continue
                elif text(m["sezonul"]) != season:
                    continue
                h, aw = text(m["codechipa1"]), text(m["codechipa2"])
                if venue == 0:
                    if (h if side == 0 else aw) != team:
                        continue
                elif team not in (h, aw):
                    continue
                if not checked(m):
                    continue
                games += 1
                gl = 0 if b_ < a else goals(m["mgolh"] or "", a, b_) + goals(m["mgola"] or "", a, b_)
                good += 1 if (gl < line if cmp_ == "0" else gl > line) else 0
            shares[side] = 100.0 * good / games if games else 0.0
            passes = passes and shares[side] >= minimum
        if keep and not passes:
            continue
        played = text(g["stare"]) == "J"
        day = g["datameci"].strftime("%d/%m/%y")
        if example and text(g["orameci"]):
            day += " " + text(g["orameci"])
        place1, place2 = text(g["place1"]), text(g["place2"])
        if example:
            place1 = place1 + "(" + text(g["place1a"]) + ")"
            place2 = place2 + "(" + text(g["place2d"]) + ")"
        row = [text(g["codmeci"])[:2], league_name(leagues, league), day, g["etapa"], g["txtechipa1"],
               g["txtechipa2"], g["elohomeo"], g["eloawayo"], g["cotaa"], g["cotae"], g["cotad"], g["cotao"],
               g["cotau"], o.result_text(g) if played else "", g["formah"], g["formaa"],
               number(g["formah"]) - number(g["formaa"]), number(g["elohomeo"]) - number(g["eloawayo"]), place1,
               place2, g["sezonul"], shares[0], shares[1],
               goal_list(g["mgolh"] or "") if example else "", goal_list(g["mgola"] or "") if example else ""]
        row += [g[f] for f in AFTER]
        rows.append(row)
    return rows


def main():
    folder, cases = sys.argv[1], sys.argv[2]
    matches = records(folder, "meciuri")
    current = records(folder, "meciuricrt")
    leagues = records(folder, "campionate")
    with open(cases) as f:
        for k, line in enumerate(f):
            print(f"case {k + 1}")
            for row in calculate(matches, current, leagues, line.split()):
                print("|".join(b.fmt(v if v is not None else "") for v in row))


if __name__ == "__main__":
    main()
