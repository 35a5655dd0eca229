#!/usr/bin/python3
"""The four pages of the export screen "Hi Brask!" computed straight from
a data folder's tables by their written steps, read with python3-dbfread,
for a test to hold the program's rows against them.

usage: brask_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Export:
    <page> <S> <list season> <league> <season item> <last> <next days> <today> <myleagues>
page "fhg", "shg", "m1" ("Morvane 1") or "m2" ("Morvane 2"); S the fixed
season number; the team-list season (one less for the countries 14, 16,
25 and 30 to 36); league a selection code ("9999", "1111" or a league's
code); season item 0 "Current season" to 3 "All seasons"; last 0, or the
last-games count with the box ticked; next days the coming-days spinner;
today as YYYY-MM-DD; the My leagues list 1.

For each case it prints "case <n>" and a line per row of the customer
table in its order, every field in the table's order separated by "|":
dates dd/mm/yyyy, figures unrounded (repr) for the test to store them as
the table does.

Where the program mends the written steps, so does the count: a league
row stands for its own record's code; of one day the later record counts
as the newer when the last games are cut.
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ratingyield_oracle as base  # noqa: E402

text, number, season_value, records = base.text, base.number, base.season_value, base.records
OTHER_LIST = {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36"}


def pct(count, games):
    return 100.0 * count / games if games else 0.0


def fmt(v):
    if isinstance(v, datetime.date):
        return v.strftime("%d/%m/%Y")
    if isinstance(v, float):
        return repr(v)
    return str(v)


def league_filter(rows, code, myleagues):
    """Step 3.3: the rows that the league choice leaves."""
    if code == "9999":
        return rows
    if code == "1111":
        dropped = set()
        for k in range(0, len(myleagues) - 3, 4):
            e = myleagues[k:k + 4]
            if e[2] != "T":
                dropped.add(e[0:2] + "0" + e[3])
        return [m for m in rows if text(m["codmeci"])[:4] not in dropped]
    return [m for m in rows if text(m["codmeci"])[:4] == code]


def history(matches, seasons, code, myleagues):
    """Step 4: played games of the seasons (None: all), league filter, no cups."""
    rows = [m for m in matches if seasons is None or season_value(m["sezonul"]) in seasons]
    rows = league_filter(rows, code, myleagues)
    return [m for m in rows if text(m["stare"]) == "J" and text(m["codmeci"])[:2] not in ("90", "95")]


def season_set(s, item):
    return ([s], [s, s - 1], [s, s - 1, s - 2], None)[item]


def newest(games, n):
    return sorted(games, key=lambda m: (m["datameci"], m["_rec"]), reverse=True)[:n]


def league_name(leagues, cod):
    for l in leagues:
        if text(l["cod"]) == cod:
            return text(l["tara"]) + "-" + text(l["denumire"])
    return "-"


def walked_leagues(leagues, code, myleagues):
    if code == "9999":
        return list(leagues)
    if code == "1111":
        flagged = set()
        for k in range(0, len(myleagues) - 3, 4):
            e = myleagues[k:k + 4]
            if e[2] == "T":
                flagged.add(e[0:2] + "0" + e[3])
        return [l for l in leagues if text(l["cod"]) in flagged]
    return [l for l in leagues if text(l["cod"]) == code]


def league_teams(teams, league, list_season):
    cod = text(league["cod"])
    country, level = cod[:2], cod[-1]
    pos = list_season - 1 if country in OTHER_LIST else list_season
    out = []
    for t in teams:
        c = text(t["codechipa"])
        s = t["sezoane"] or ""
        if c[:2] == country and len(s) >= pos and s[pos - 1] == level:
            out.append(t)
    return out


def half_goals(m, half):
    if half == "fhg":
        return number(m["scorp1"]), number(m["scorp2"])
    return number(m["scor1"]) - number(m["scorp1"]), number(m["scor2"]) - number(m["scorp2"])


def per_team(page, matches, teams, leagues, s, list_season, code, item, last, myleagues):
    hist = history(matches, season_set(s, item), code, myleagues)
    cut = last > 0 and item == 0
    out = []
    for league in walked_leagues(leagues, code, myleagues):
        name = league_name(leagues, text(league["cod"]))
        for t in league_teams(teams, league, list_season):
            c = text(t["codechipa"])
            row = [name, text(t["nume"])]
            if page in ("fhg", "shg"):
                games = [m for m in hist if text(m["codechipa1"]) == c or text(m["codechipa2"]) == c]
                if cut:
                    games = newest(games, last)
                home = [m for m in games if text(m["codechipa1"]) == c]
                away = [m for m in games if text(m["codechipa2"]) == c and text(m["codechipa1"]) != c]
                for kind in (home, away, games):
                    n = len(kind)
                    scored = conceded = either = 0
                    for m in kind:
                        h, a = half_goals(m, page)
                        own, other = (h, a) if text(m["codechipa1"]) == c else (a, h)
                        scored += own > 0
                        conceded += other > 0
                        either += own > 0 or other > 0
                    row += [n, scored, pct(scored, n), conceded, pct(conceded, n), either, pct(either, n)]
            else:
                passes = (
                    [m for m in hist if text(m["codechipa1"]) == c],
                    [m for m in hist if text(m["codechipa2"]) == c],
                    [m for m in hist if text(m["codechipa1"]) == c or text(m["codechipa2"]) == c],
                )
                for games in passes:
                    if cut:
                        games = newest(games, last)
                    row += counts(games)
            out.append(row)
    return out


def counts(games):
    n = len(games)
    o2 = sum(1 for m in games if number(m["scor1"]) + number(m["scor2"]) > 2)
    o3 = sum(1 for m in games if number(m["scor1"]) + number(m["scor2"]) > 3)
    bs = sum(1 for m in games if number(m["scor1"]) > 0 and number(m["scor2"]) > 0)
    return [n, o2, o3, bs, pct(o2, n), pct(o3, n), pct(bs, n)]


def coming(matches, leagues, s, code, next_days, today, myleagues):
    last = today + datetime.timedelta(days=next_days)
    rows = [m for m in matches if m["datameci"] and today <= m["datameci"] <= last]
    rows = league_filter(rows, code, myleagues)
    rows = [m for m in rows if text(m["codmeci"])[:2] not in ("90", "95")]
    rows.sort(key=lambda m: m["datameci"])
    hist = history(matches, [s], code, myleagues)
    by_code = {}
    for m in matches:
        by_code.setdefault(text(m["codmeci"]), m)
    out = []
    for r in rows:
        g = by_code[text(r["codmeci"])]
        h = counts([m for m in hist if text(m["codechipa1"]) == text(r["codechipa1"])])
        a = counts([m for m in hist if text(m["codechipa2"]) == text(r["codechipa2"])])
        tot = [h[0] + a[0], h[1] + a[1], h[2] + a[2], h[3] + a[3]]
        row = [league_name(leagues, text(r["codmeci"])[:4]), g["datameci"], text(g["txtechipa1"]),
               text(g["txtechipa2"]), text(g["etapa"]), text(g["orameci"]), h[0], a[0]]
        for k in (1, 2, 3):
            row += [h[k], a[k]]
        for k in (4, 5, 6):
            row += [h[k], a[k]]
        row += tot + [pct(tot[1], tot[0]), pct(tot[2], tot[0]), pct(tot[3], tot[0])]
        row += [text(r["codmeci"]), r["datameci"], text(r["codechipa1"]), text(r["codechipa2"])]
        out.append(row)
    return out


def print_cases(calculate):
    """The main of a count script over the match and league tables: for
    each line of the cases file (argv[2]) "case <n>", then a line per row
    that calculate(matches, leagues, words) gives, its values joined by
    "|"; the folder is argv[1], each match carries its record number as
    "_rec"."""
    folder, cases = sys.argv[1], sys.argv[2]
    matches = records(folder, "meciuri")
    for i, m in enumerate(matches):
        m["_rec"] = i + 1
    leagues = records(folder, "campionate")
    with open(cases) as f:
        for k, line in enumerate(f):
            print(f"case {k + 1}")
            for row in calculate(matches, leagues, line.split()):
                print("|".join(fmt(v if v is not None else "") for v in row))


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
            page, s, list_season, code, item, last, next_days = w[0], int(w[1]), int(w[2]), w[3], int(w[4]), int(w[5]), int(w[6])
            today = datetime.date.fromisoformat(w[7])
            myleagues = w[8] if len(w) > 8 else ""
            print(f"case {n + 1}")
            if page == "m1":
                rows = coming(matches, leagues, s, code, next_days, today, myleagues)
            else:
                rows = per_team(page, matches, teams, leagues, s, list_season, code, item, last, myleagues)
            for row in rows:
                print("|".join(fmt(v) for v in row))


if __name__ == "__main__":
    main()
