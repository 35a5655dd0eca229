#!/usr/bin/python3
"""The streak exports ("My filters" of the one-game screen, `frmrelvat`,
and `frmexample03`'s second set of conditions) computed by its written
steps straight from a data folder's tables, with a reader of the files that
is not the program's (python3-dbfread): each condition of each game is a
scan of the whole match table, as the steps say, with the program's rule
that only played games ("J") enter a history.

usage: streakfilter_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one export:
    <set> <first> <last> <league> <myleagues> <13 spinners>
set "standard" or "example" (home 1 and away 1 on both sides' goals,
home 2 and away 2 to 5 at every venue, away 3 on the team's own side);
first and last as YYYY-MM-DD; league "9999" (all), "1111" (My leagues
list 1) or a league's code; myleagues the list ("-" when empty); the
spinners in the order home1goals home1games home2games1 home2games2
home3games away1goals away1games away2goals away3games1 away3games2
away4games1 away4games2 away5games.

For each case it prints "case <n>" and the game code of every game kept,
in the export's order.
"""

import datetime
import sys

import dbfread


def text(v):
    return (v or "").strip()


def main():
    folder, cases_file = sys.argv[1], sys.argv[2]
    games = list(dbfread.DBF(f"{folder}/baze/meciuri.dbf", encoding="cp1252", lowernames=True,
                             char_decode_errors="strict"))
    for i, g in enumerate(games):
        g["_rec"] = i
    # The scan of each condition reads the team's games: the table's records
    # in which it plays, gathered once (a scan of the whole table per
    # condition would read the same records, only slower).
    teams = {}
    for g in games:
        for team in {text(g["codechipa1"]), text(g["codechipa2"])}:
            teams.setdefault(team, []).append(g)

    def of_team(team):
        return teams.get(team, [])

    with open(cases_file) as f:
        cases = [line.split() for line in f if line.strip()]
    for n, c in enumerate(cases, 1):
        kind, c = c[0], c[1:]
        first = datetime.date.fromisoformat(c[0])
        last = datetime.date.fromisoformat(c[1])
        league, myleagues = c[2], "" if c[3] == "-" else c[3]
        s = [int(v) for v in c[4:17]]
        print(f"case {n}")
        chosen = [g for g in games if g["datameci"] and first <= g["datameci"] <= last]
        if league == "1111":
            drop = set()
            for k in range(0, len(myleagues) // 4 * 4, 4):
                entry = myleagues[k:k + 4]
                if entry[2] != "T":
                    drop.add(entry[0:2] + "0" + entry[3])
            chosen = [g for g in chosen if text(g["codmeci"])[0:4] not in drop]
        elif league != "9999":
            chosen = [g for g in chosen if text(g["codmeci"])[0:4] == league]
        chosen = [g for g in chosen if text(g["codmeci"])[0:2] not in ("90", "95")]
        chosen.sort(key=lambda g: g["datameci"])  # stable: one day in record order

        def history(team, venue, before, count):
            h = []
            for m in of_team(team):
                if text(m["stare"]) != "J" or not m["datameci"] or m["datameci"] >= before:
                    continue
                home = text(m["codechipa1"]) == team
                away = not home and text(m["codechipa2"]) == team
                if (home and venue != "away") or (away and venue != "home"):
                    h.append(m)
            h.sort(key=lambda m: (m["datameci"], m["_rec"]), reverse=True)
            return h[:count] if count > 0 else []

        def goals(m):
            return int(m["scor1"] or 0), int(m["scor2"] or 0)

        conditions = [
            # side, venue, N, passes(history, team)
            ("h", "home", s[1], lambda h, t: sum(goals(m)[0] for m in h) >= s[0]),
            ("h", "home", s[3], lambda h, t: sum(1 for m in h if sum(goals(m)) > 2) >= s[2]),
            ("h", "either", s[4], lambda h, t: all(sum(goals(m)) != 0 for m in h)),
            ("a", "away", s[6], lambda h, t: sum(goals(m)[1] for m in h) >= s[5]),
            ("a", "away", 1, lambda h, t: sum(goals(h[0])) >= s[7]),
            ("a", "away", s[9], lambda h, t: sum(1 for m in h if goals(m)[1] > 0) >= s[8]),
            ("a", "away", s[11], lambda h, t: sum(1 for m in h if sum(goals(m)) > 2) >= s[10]),
            ("a", "either", s[12], lambda h, t: all(sum(goals(m)) != 0 for m in h)),
        ]
        def own(m, t):
            return goals(m)[0] if text(m["codechipa1"]) == t else goals(m)[1]

        if kind == "example":
            conditions = [
                ("h", "home", s[1], lambda h, t: sum(sum(goals(m)) for m in h) >= s[0]),
                ("h", "either", s[3], lambda h, t: sum(1 for m in h if sum(goals(m)) > 2) >= s[2]),
                ("h", "either", s[4], lambda h, t: all(sum(goals(m)) != 0 for m in h)),
                ("a", "away", s[6], lambda h, t: sum(sum(goals(m)) for m in h) >= s[5]),
                ("a", "either", 1, lambda h, t: sum(goals(h[0])) >= s[7]),
                ("a", "either", s[9], lambda h, t: sum(1 for m in h if own(m, t) > 0) >= s[8]),
                ("a", "either", s[11], lambda h, t: sum(1 for m in h if sum(goals(m)) > 2) >= s[10]),
                ("a", "either", s[12], lambda h, t: all(sum(goals(m)) != 0 for m in h)),
            ]
        for g in chosen:
            ok = True
            for side, venue, count, passes in conditions:
                team = text(g["codechipa1" if side == "h" else "codechipa2"])
                h = history(team, venue, g["datameci"], count)
                if not h or not passes(h, team):
                    ok = False
                    break
            if ok:
                print(text(g["codmeci"]))


if __name__ == "__main__":
    main()
