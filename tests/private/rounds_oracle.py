#!/usr/bin/python3
"""The round-by-round team export computed by its written steps straight
from a data folder's tables, with a reader of the files that is not the
program's (python3-dbfread): the working copy of the season's played games,
then per league, round and team the search for its round date, the copy of
its games up to that date into a team table and the ten counts. The round
date of a team without a game of the round is the latest date of the
league's round-r games in the working copy.

usage: rounds_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one calculation:
    <ordinary loaded> <calendar loaded> <S ordinary> <S calendar> <r1> <r2>
    <venue 0 all, 1 home, 2 away> <last, 0 for all> <league> <myleagues> <myteams>
the loaded seasons as comma-separated numbers; league "9999", "1111" (My
leagues list 1), "4444" (My teams list 1) or a league's code; the lists
"-" when empty.

For each case it prints "case <n>" and every row, its fields joined by
"|" (dates dd/mm/yyyy), the empty rows too.
"""

import sys

import dbfread

CALENDAR = {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36", "38", "39", "42"}


def text(v):
    return (v or "").strip()


def number(v):
    s = text(v)
    digits = ""
    for ch in s:
        if not ch.isdigit():
            break
        digits += ch
    return int(digits) if digits else 0


def main():
    folder, cases_file = sys.argv[1], sys.argv[2]

    def read(name):
        return list(dbfread.DBF(f"{folder}/baze/{name}.dbf", encoding="cp1252", lowernames=True,
                                char_decode_errors="strict"))

    games, teams, leagues = read("meciuri"), read("echipe"), read("campionate")
    with open(cases_file) as f:
        cases = [line.split() for line in f if line.strip()]
    for n, c in enumerate(cases, 1):
        ordinary = {int(v) for v in c[0].split(",")}
        calendar = {int(v) for v in c[1].split(",")}
        s_ordinary, s_calendar, r1, r2, venue, last = (int(v) for v in c[2:8])
        league = c[8]
        myleagues = "" if c[9] == "-" else c[9]
        myteams = "" if c[10] == "-" else c[10]
        print(f"case {n}")
        flagged, unflagged = set(), set()
        for k in range(0, len(myleagues) // 4 * 4, 4):
            e = myleagues[k:k + 4]
            (flagged if e[2] == "T" else unflagged).add(e[0:2] + "0" + e[3])
        wanted_teams = {myteams[k:k + 5] for k in range(0, len(myteams) // 5 * 5, 5)}

        # The working copy, in table order.
        temp = []
        for i, g in enumerate(games):
            code = text(g["codmeci"])
            loaded = calendar if code[0:2] in CALENDAR else ordinary
            if number(g["sezonul"]) not in loaded:
                continue
            if league not in ("9999", "1111", "4444") and code[0:4] != league:
                continue
            if league == "1111" and code[0:4] in unflagged:
                continue
            if number(g["etapa"]) > r2 or text(g["stare"]) != "J" or code[0:2] in ("90", "95"):
                continue
            temp.append((i, g))
        # The searches of the steps read the working copy's records of one
        # team or one league's round: gathered once, in table order.
        of_team, of_league_round = {}, {}
        for i, g in temp:
            for t in {text(g["codechipa1"]), text(g["codechipa2"])}:
                of_team.setdefault(t, []).append((i, g))
            of_league_round.setdefault((text(g["codmeci"])[0:4], number(g["etapa"])), []).append(g)

        for lg in leagues:
            cod = text(lg["cod"])
            if league not in ("9999", "1111", "4444") and cod != league:
                continue
            if league == "1111" and cod not in flagged:
                continue
            name = text(lg["tara"]) + "-" + text(lg["denumire"])
            country, level = cod[0:2], cod[-1]
            s = s_calendar if country in CALENDAR else s_ordinary
            for r in range(r1, r2 + 1):
                of_round = of_league_round.get((cod, r), [])
                if not of_round:
                    continue
                latest = max(g["datameci"] for g in of_round)
                listed = [t for t in teams if text(t["codechipa"]).startswith(country)
                          and len(t["sezoane"] or "") >= s and t["sezoane"][s - 1] == level]
                for t in listed:
                    code = text(t["codechipa"])
                    if league == "4444" and code not in wanted_teams:
                        continue

                    d = latest
                    for _, g in of_team.get(code, []):
                        if number(g["sezonul"]) == s and number(g["etapa"]) == r:
                            d = g["datameci"]
                            break
                    team_table = []
                    for i, g in of_team.get(code, []):
                        if g["datameci"] > d:
                            continue
                        home = text(g["codechipa1"]) == code
                        away = text(g["codechipa2"]) == code
                        if (home and venue != 2) or (away and venue != 1 and not home):
                            team_table.append((i, g, home))
                    if last > 0:
                        team_table.sort(key=lambda x: (x[1]["datameci"], x[0]), reverse=True)
                        team_table = team_table[:last]
                    counts = [0] * 10
                    for _, g, home in team_table:
                        s1, s2 = int(g["scor1"] or 0), int(g["scor2"] or 0)
                        own, other = (s1, s2) if home else (s2, s1)
                        for k, hit in enumerate([True, own > other, own == other, own < other, s1 + s2 > 2,
                                                 s1 + s2 < 3, s1 > 0 and s2 > 0, s1 == 0 or s2 == 0, own > 0,
                                                 other > 0]):
                            counts[k] += 1 if hit else 0
                    print("|".join([name, d.strftime("%d/%m/%Y"), f"{s:>2}", f"{r:>2}", text(t["nume"])]
                                   + [str(v) for v in counts]))
                for _ in range(3):
                    print("|||||" + "|".join(["0"] * 10))


if __name__ == "__main__":
    main()
