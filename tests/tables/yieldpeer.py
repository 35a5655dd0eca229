#!/usr/bin/python3
"""Peer of the yield table, written apart from the program.

  yieldpeer.py read FILE.xls
      prints each row of the first sheet, cells joined by "|" (xlrd).
  yieldpeer.py oracle FOLDER LEAGUE S SV PAIRING
      the yields of every team of LEAGUE over the data folder's tables
      (dbfread): played games of season S, and of S-1 for the calendar-year
      countries when PAIRING is 1, of that league, every venue and month,
      the team's win price between 1.00 and 25.00; a market is staked only
      on the games with a price on it. One line a team, best team-win
      yield first: "team|games|yield1|...|yieldng".
"""
import os
import sys

CALENDAR = {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36", "38", "39", "42"}
# list text: (home price, away price, won(own goals, other goals))
MARKETS = [
    ("cotaa", "cotad", lambda a, b: a > b),
    ("cotae", "cotae", lambda a, b: a == b),
    ("cotad", "cotaa", lambda a, b: a < b),
    ("cotao", "cotao", lambda a, b: a + b >= 3),
    ("cotau", "cotau", lambda a, b: a + b <= 2),
    ("gg", "gg", lambda a, b: a > 0 and b > 0),
    ("ng", "ng", lambda a, b: a == 0 or b == 0),
]


def read(path):
    import xlrd
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    for r in range(sheet.nrows):
        print("|".join(str(v) for v in sheet.row_values(r)))


def table(folder, name):
    import dbfread
    for f in os.listdir(os.path.join(folder, "baze")):
        if f.lower() == name + ".dbf":
            return dbfread.DBF(os.path.join(folder, "baze", f), lowernames=True, char_decode_errors="replace")
    raise SystemExit("no table " + name)


def value(text):
    text = (text or "").strip()
    return int(text) if text.isdigit() else -1


def oracle(folder, league, s, sv, pairing):
    s, sv, pairing = int(s), int(sv), pairing == "1"
    country, division = league[:2], league[3]
    record = next(r for r in table(folder, "campionate") if r["cod"].strip() == league)
    position = sv if country in CALENDAR else s
    teams = [(r["codechipa"].strip(), r["nume"].strip()) for r in table(folder, "echipe")
             if r["codechipa"].startswith(country) and len(r["sezoane"] or "") >= position
             and r["sezoane"][position - 1] == division]
    games = {}
    for g in table(folder, "meciuri"):
        code = g["codmeci"]
        season = value(g["sezonul"])
        paired = pairing and code[:2] in CALENDAR
        if code[:4] != league or (g["stare"] or "").strip() != "J":
            continue
        if season != s and not (paired and season == s - 1):
            continue
        for side in ("codechipa1", "codechipa2"):
            games.setdefault(g[side].strip(), []).append(g)
    rows = []
    for code, name in teams:
        counted = []
        for g in games.get(code, []):
            home = g["codechipa1"].strip() == code
            price = g["cotaa"] if home else g["cotad"]
            if 1.0 <= price <= 25.0:
                counted.append((g, home))
        yields = []
        for home_price, away_price, won in MARKETS:
            stakes, returns = 0, 0.0
            for g, home in counted:
                price = g[home_price] if home else g[away_price]
                if price > 1:
                    stakes += 1
                    own, other = (g["scor1"], g["scor2"]) if home else (g["scor2"], g["scor1"])
                    if won(own, other):
                        returns += price
            yields.append(0.0 if stakes == 0 else 100.0 * (returns - stakes) / stakes)
        rows.append((name, len(counted), yields))
    rows.sort(key=lambda r: -r[2][0])
    for name, count, yields in rows:
        print("|".join([name, str(count)] + ["%.2f" % y for y in yields]))
    print(record["tara"].strip() + "-" + record["denumire"].strip())


if __name__ == "__main__":
    if sys.argv[1] == "read":
        read(sys.argv[2])
    else:
        oracle(*sys.argv[2:7])
