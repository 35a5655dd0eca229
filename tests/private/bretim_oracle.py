#!/usr/bin/python3
"""The table and match export "Hi !  This is your private feature! "
computed straight from a data folder's tables by their written steps, read
with python3-dbfread, for a test to hold the program's rows against them.

usage: bretim_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Export:
    <kind> <range> <league> <today> <myleagues>
kind "table" or "match"; range the position R of the range list (1 to
10); league a selection code ("9999", "1111" or a league's code); today
as YYYY-MM-DD; the My leagues list 1.

For each case it prints "case <n>" and a line per row of the customer
table in its order, every field in the table's order separated by "|":
dates dd/mm/yyyy, figures unrounded (repr).

Where the program mends the written steps, so does the count: results
count played games only (an unplayed game's stored score is no result,
and its result text is blank); of one day the later record is the newer.
"""

import datetime
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as brask  # noqa: E402

text, number, season_value, records = brask.text, brask.number, brask.season_value, brask.records
fmt, league_filter, walked_leagues, league_teams = brask.fmt, brask.league_filter, brask.walked_leagues, brask.league_teams

LABELS = dict(
    [("010" + str(i), "Eng" + str(i)) for i in range(1, 6)]
    + [("020" + str(i), "Ita" + str(i)) for i in (1, 2)]
    + [("030" + str(i), "Spa" + str(i)) for i in (1, 2)]
    + [("040" + str(i), "Fra" + str(i)) for i in (1, 2)]
    + [("050" + str(i), "Ger" + str(i)) for i in range(1, 9)]
    + [("0601", "Aus1"), ("0602", "Aus2"), ("0701", "Bel1"), ("0801", "Bul2"), ("0901", "Cro1"), ("1001", "Czh2"),
       ("1101", "Den1"), ("1102", "Den2"), ("1201", "Gre1"), ("1301", "Hun1"), ("1401", "Ire1"), ("1501", "Ned1"),
       ("1502", "Ned2"), ("1601", "Nor1"), ("1602", "Nor2"), ("1701", "Pol1"), ("1801", "Por1"), ("1802", "Por2"),
       ("1901", "Rom1"), ("2001", "Rus1"), ("2101", "Sco1"), ("2201", "Ser1"), ("2301", "Slk1"), ("2401", "Slo1"),
       ("2501", "Swe1"), ("2502", "Swe2"), ("2601", "Swi1"), ("2701", "Tur1"), ("2801", "Ukr1"), ("2901", "Wel1"),
       ("3001", "Bra1"), ("3002", "Bra2"), ("3101", "Arg1"), ("3102", "Arg2"), ("3201", "Jap1"), ("3202", "Jap2"),
       ("3301", "Fin1"), ("3401", "USA1"), ("3501", "Chi1"), ("3601", "Kor1")])
assert len(LABELS) == 59


def val(s):
    """A text read as a number the xBase way: blanks, a sign, digits."""
    m = re.match(r"\s*([+-]?\d+)", s or "")
    return int(m.group(1)) if m else 0


def newest_first(games):
    return sorted(games, key=lambda m: (m["datameci"], m["_rec"]), reverse=True)


def range_games(matches, r, code, today, myleagues):
    """Steps 5 and 6: the games of entry R, the league filter, no cups."""
    if r == 1:
        rows = [m for m in matches if m["datameci"] == today]
    elif r == 2:
        rows = [m for m in matches if m["datameci"] and today <= m["datameci"] <= today + datetime.timedelta(days=7)]
    elif 4 <= r <= 9:
        rows = [m for m in matches if season_value(m["sezonul"]) == 23 - (r - 4)]
    else:
        rows = []
    rows = league_filter(rows, code, myleagues)
    rows = [m for m in rows if text(m["codmeci"])[:2] not in ("90", "95")]
    if r >= 3:
        rows = [m for m in rows if text(m["stare"]) == "J"]
    return newest_first(rows)


def side_table(games, team, home):
    mine = [m for m in games if text(m["codechipa1" if home else "codechipa2"]) == team and text(m["stare"]) == "J"]
    v = dict(mj=len(mine), mc=0, me=0, mp=0, gm=0, gp=0, shots=0, shotst=0, shotsr=0, shotsrt=0)
    for m in mine:
        own, other = (number(m["scor1"]), number(m["scor2"])) if home else (number(m["scor2"]), number(m["scor1"]))
        v["mc"] += own > other
        v["me"] += own == other
        v["mp"] += own < other
        v["gm"] += own
        v["gp"] += other
        v["shots"] += number(m["suth" if home else "suta"])
        v["shotst"] += number(m["sutht" if home else "sutat"])
        v["shotsr"] += number(m["suta" if home else "suth"])
        v["shotsrt"] += number(m["sutat" if home else "sutht"])
    v["gol"] = v["gm"] - v["gp"]
    v["pct"] = 3 * v["mc"] + v["me"]
    return v


def table_export(games, teams, leagues, r, code, myleagues):
    season = 23 if r <= 3 else 23 - (r - 4)
    out = []
    for league in walked_leagues(leagues, code, myleagues):
        label = LABELS.get(text(league["cod"]), "")
        listed = league_teams(teams, league, season)
        passes = []
        for home in (True, False):
            rows = [(text(t["nume"]), side_table(games, text(t["codechipa"]), home)) for t in listed]
            rows.sort(key=lambda e: (-e[1]["pct"], -e[1]["gol"], -e[1]["gm"], -e[1]["mc"]))
            passes.append(rows)
        for (hn, h), (an, a) in zip(*passes):
            row = []
            for label_, name, v in ((label, hn, h), (label, an, a)):
                row += [label_, name] + [v[k] for k in ("mj", "mc", "me", "mp", "gm", "gp", "pct", "shots", "shotst",
                                                         "shotsr", "shotsrt")]
            out.append(row)
    return out


def result_text(m):
    if text(m["stare"]) != "J":
        return ""
    d = lambda n: str(int(n)) if 0 <= n <= 9 else "*"  # noqa: E731
    return d(number(m["scor1"])) + "-" + d(number(m["scor2"]))


def match_export(games, matches, leagues):
    # Every team's played games at each role, newest first.
    by_role = {}
    for m in newest_first([m for m in matches if text(m["stare"]) == "J" and m["datameci"]]):
        by_role.setdefault((text(m["codechipa1"]), True), []).append(m)
        by_role.setdefault((text(m["codechipa2"]), False), []).append(m)
    groups = (("codechipa1", True, "place2d"), ("codechipa2", False, "place1a"),
              ("codechipa1", False, "place1"), ("codechipa2", True, "place2"))
    out = []
    for g in games:
        first = next((l for l in leagues if text(l["cod"]) == text(g["codmeci"])[:4]), None)
        row = [text(first["tara"]) if first else "", text(first["denumire"]) if first else "", g["datameci"],
               text(g["orameci"]), text(g["etapa"]), text(g["txtechipa1"]), val(g["place1"]), val(g["place1a"]),
               text(g["txtechipa2"]), val(g["place2"]), val(g["place2d"])]
        for team_field, home, place in groups:
            earlier = [m for m in by_role.get((text(g[team_field]), home), []) if m["datameci"] < g["datameci"]][:5]
            for k in range(5):
                if k < len(earlier):
                    m = earlier[k]
                    own, other = (number(m["scor1"]), number(m["scor2"])) if home else (number(m["scor2"]), number(m["scor1"]))
                    row += ["W" if own > other else "D" if own == other else "L", val(m[place])]
                else:
                    row += ["", 0]
        row += [number(g[f]) for f in ("cotaa", "cotae", "cotad", "cotao", "cotau")]
        row.append(result_text(g))
        out.append(row)
    return out


def main():
    folder, cases = sys.argv[1], sys.argv[2]
    matches = records(folder, "meciuri")
    for i, m in enumerate(matches):
        m["_rec"] = i + 1
    teams = records(folder, "echipe")
    leagues = records(folder, "campionate")
    with open(cases) as f:
        for n, line in enumerate(f):
            w = line.split()
            kind, r, code, today = w[0], int(w[1]), w[2], datetime.date.fromisoformat(w[3])
            myleagues = w[4] if len(w) > 4 else ""
            print(f"case {n + 1}")
            games = range_games(matches, r, code, today, myleagues)
            rows = table_export(games, teams, leagues, r, code, myleagues) if kind == "table" else \
                match_export(games, matches, leagues)
            for row in rows:
                print("|".join(fmt(v) for v in row))


if __name__ == "__main__":
    main()
