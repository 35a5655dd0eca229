#!/usr/bin/python3
"""The date-range statistics export (frmkuvret) computed straight from a
data folder's tables by its written steps, read with python3-dbfread, for a
test to hold the program's `kuvret1` rows against them.

usage: seasonexport_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Export:
    <league> <from> <to> <myleagues>
league a selection code ("9999", "1111" or a league's code); from and to
YYYY-MM-DD, both included; the My leagues list 1 ("-" for none).

The season games of each game are gathered by a pass over the played
games grouped by league and season: the same games a pass over the whole
match table selects.

For each case it prints "case <n>" and a line per row of `kuvret1` in its
order, every field in the table's order separated by "|".
"""

import datetime
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as b  # noqa: E402

text, number, records, league_filter, league_name = b.text, b.number, b.records, b.league_filter, b.league_name


def val(s):
    """xBase VAL: leading blanks, a sign, digits; nothing readable is 0."""
    m = re.match(r"\s*([+-]?\d+)", s or "")
    return int(m.group(1)) if m else 0


def record(games, team, venue):
    """played, won, drawn, lost, scored, conceded, clean, failed of `team`
    over `games` at `venue` (0 any, 1 home, 2 away)."""
    c = [0] * 8
    for m in games:
        home, away = text(m["codechipa1"]) == team, text(m["codechipa2"]) == team
        if not (home or away) or (venue == 1 and not home) or (venue == 2 and not away):
            continue
        own, other = (number(m["scor1"]), number(m["scor2"])) if home else (number(m["scor2"]), number(m["scor1"]))
        c[0] += 1
        c[1 if own > other else 2 if own == other else 3] += 1
        c[4] += own
        c[5] += other
        c[6] += 1 if other == 0 else 0
        c[7] += 1 if own == 0 else 0
    return c


def main():
    folder, cases = sys.argv[1], sys.argv[2]
    matches = records(folder, "meciuri")
    teams = records(folder, "echipe")
    leagues = records(folder, "campionate")
    seasons = {}
    for m in matches:
        if text(m["stare"]) == "J":
            seasons.setdefault((text(m["codmeci"])[:4], text(m["sezonul"])), []).append(m)
    with open(cases) as f:
        for k, line in enumerate(f):
            print(f"case {k + 1}")
            w = line.split()
            code, myleagues = w[0], "" if w[3] == "-" else w[3]
            first, last = datetime.date.fromisoformat(w[1]), datetime.date.fromisoformat(w[2])
            listed = [(m["datameci"], i, m) for i, m in enumerate(matches)
                      if m["datameci"] is not None and first <= m["datameci"] <= last]
            listed = [x for x in listed if x[2] in league_filter([x[2]], code, myleagues)]
            listed = [x for x in listed if text(x[2]["codmeci"])[:2] not in ("90", "95")]
            listed.sort(key=lambda x: (x[0], x[1]))
            for _, _, g in listed:
                c = text(g["codmeci"])
                lg, s = c[:4], text(g["sezonul"])
                season = seasons.get((lg, s), [])
                n = val(s)
                teamno = sum(1 for t in teams if text(t["codechipa"])[:2] == c[:2] and n >= 1 and
                             len(t["sezoane"] or "") >= n and t["sezoane"][n - 1] == c[3])
                hg = sum(number(m["scor1"]) for m in season)
                ag = sum(number(m["scor2"]) for m in season)
                h, a = text(g["codechipa1"]), text(g["codechipa2"])
                ha, hh, aa, aw = record(season, h, 0), record(season, h, 1), record(season, a, 0), record(season, a, 2)
                row = [g["codmeci"], g["datameci"], g["codechipa1"], g["codechipa2"], league_name(leagues, lg),
                       g["datameci"], text(g["orameci"]), teamno, hg / len(season) if season else 0.0,
                       ag / len(season) if season else 0.0, text(g["txtechipa1"]), text(g["txtechipa2"]),
                       g["etapa"], s, g["cotaa"], g["cotae"], g["cotad"], g["cotao"], g["cotau"], g["scor1"],
                       g["scor2"], val(g["place1"]), val(g["place2"]), g["elohomeo"], g["eloawayo"], g["formah"],
                       g["formaa"], ha[6], aa[6], ha[7], aa[7], hh[6], aw[6], hh[7], aw[7]]
                for r in (ha, hh, aa, aw):
                    row += r[:6]
                print("|".join(b.fmt(v if v is not None else "") for v in row))


if __name__ == "__main__":
    main()
