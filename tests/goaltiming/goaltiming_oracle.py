#!/usr/bin/python3
"""First goals per team counted straight from a data folder's tables by the
rules of the goal-timing screen, with a reader of the files that is not the
program's (python3-dbfread), so that a test can hold the program's rows
against them.

usage: goaltiming_oracle.py FOLDER

Two runs, each printed as "run <name>" and then one line per row:
    <country>|<team name>|<team code>|<league code>|<kind>|<games>|<goals>|<band 1> ... <band 18>
- "opening": the window's opening result: the teams of league 0101, home
  games, the current season and the five before it, teams by their code,
  all opponents;
- "allleagues": the same over all covered leagues, home and away games.

The selection: played games ("J"), not of the codes "90" and "95", whose
season number is at least the current one minus 5, whose goal strings add
up to the stored score; a single league takes only its own games. The
leagues are `campionate` in record order with `den3` "1"; a league's
teams are `echipe` in record order of its country whose `sezoane` holds the
league's division at the league's current season (the calendar-year
leagues' own). A counted side adds a game; its first goal against the
opponent's (one minute shared counts as scored first) adds one to the
scored or conceded band of that goal.
"""

import sys

import dbfread

CALENDAR_YEAR = {"1401", "1402", "1601", "1602", "2501", "2502", "3001", "3002", "3101", "3102",
                 "3201", "3202", "3301", "3401", "3501", "3502", "3601", "3801", "3901", "4201"}


def records(folder, name):
    return dbfread.DBF(f"{folder}/baze/{name}.dbf", encoding="cp1252", lowernames=True, char_decode_errors="strict")


def text(v):
    return (v or "").strip()


def goals(s):
    return sum(1 if c == "1" else 2 if c == "D" else 0 for c in (s or "")[:90])


def first_minute(s):
    for i, c in enumerate((s or "")[:90]):
        if c in "1D":
            return i + 1
    return 0


def season_number(s):
    s = text(s)
    return int(s) if s.isdigit() else -1


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    folder = sys.argv[1]
    release = next(iter(records(folder, "sezoncurent")))
    current, current_calendar = int(release["sezcrtnr"]), int(release["sezcrtnrv"])
    games = []
    for g in records(folder, "meciuri"):
        code = text(g["codmeci"])
        if text(g["stare"]) != "J" or code[:2] in ("90", "95"):
            continue
        if season_number(g["sezonul"]) < current - 5:
            continue
        h, a = g["mgolh"] or "", g["mgola"] or ""
        if goals(h) != (g["scor1"] or 0) or goals(a) != (g["scor2"] or 0):
            continue
        games.append((code, text(g["codechipa1"]), text(g["codechipa2"]), first_minute(h), first_minute(a)))
    leagues = [(text(l["cod"]), text(l["den3"])) for l in records(folder, "campionate")]
    teams = [(text(t["codechipa"]), text(t["nume"]), t["sezoane"] or "") for t in records(folder, "echipe")]

    def run(name, single, home, away):
        print("run", name)
        chosen = [g for g in games if single is None or g[0].startswith(single)]
        for cod, den3 in leagues:
            if den3 != "1" or (single is not None and cod != single):
                continue
            at = current_calendar if cod in CALENDAR_YEAR else current
            for code, team_name, sezoane in teams:
                if code[:2] != cod[:2] or len(sezoane) < at or sezoane[at - 1] != cod[-1]:
                    continue
                scored, conceded, count = [0] * 18, [0] * 18, 0
                for _, h, a, fh, fa in chosen:
                    for takes, mine, own, other in ((home, h, fh, fa), (away, a, fa, fh)):
                        if not takes or mine != code:
                            continue
                        count += 1
                        if own == 0 and other == 0:
                            continue
                        if own != 0 and (other == 0 or own <= other):
                            scored[(own - 1) // 5] += 1
                        else:
                            conceded[(other - 1) // 5] += 1
                total = [s + c for s, c in zip(scored, conceded)]
                for kind, bands in (("To", total), ("Sc", scored), ("Co", conceded)):
                    print("|".join([code[:2], team_name, code, cod, kind, str(count), str(sum(bands))] +
                                   [" ".join(str(b) for b in bands)]))

    run("opening", "0101", True, False)
    run("allleagues", None, True, True)


if __name__ == "__main__":
    main()
