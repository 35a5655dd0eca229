#!/usr/bin/python3
"""The rating-and-yield screen's pages 1 ("My yield") and 2 ("My rating
system") computed straight from a data folder's tables by their written
steps, with a reader of the files that is not the program's
(python3-dbfread), so that a test can hold the program's tables against
them.

usage: ratingyield_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Calculate:
    <page> <C> <entry> <league> <venue> <last> <market> <low> <high> <yield> <games> <myleagues> <myteams>
page "yield" or "rating"; C the current-season number; entry 1 to 5;
league a selection code ("9999", "1111", "4444", or a league's code);
venue 0 both, 1 home, 2 away; last 0 for all games or the count of the
last games; market 1 won, 2 draw, 3 lost, 4 over 2.5, 5 under 2.5; the
odds range, the yield threshold and the games minimum (page 1); the My
leagues list 1 and the My teams list 1, "-" when empty.

For each case it prints "case <n>" and a line per row of the page's table
in its order, fields separated by "|": page 1 pl, team, league, games,
yield; page 2 pl, team, league, games, tsr, tsotr, tgr, pdo, bposs, xtgr,
lb. Figures are printed unrounded (repr), for the test to store them as
the table does.
"""

import math
import sys

import dbfread

CALENDAR = {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36", "38", "39", "42"}
LEAGUES_IN_LIST = 89  # vpnrcampionate


def records(folder, name):
    return list(dbfread.DBF(f"{folder}/baze/{name}.dbf", encoding="cp1252", lowernames=True,
                            char_decode_errors="strict"))


def text(v):
    return (v or "").strip()


def number(v):
    return float(v or 0)


def season_value(s):
    s = text(s)
    return int(s) if s.isdigit() else None


def stored2(v):
    """A value as a field of two decimals keeps it: halves away from zero."""
    r = math.floor(abs(v) * 100 * (1 + 1e-14) + 0.5) / 100
    return -r if v < 0 else r


def calculate(matches, teams, leagues, case):
    page, C, k, code, venue, last, market, low, high, ymin, gmin, myleagues, myteams = case
    s = C - k + 1
    my_leagues = code in ("1111", "2222", "3333")
    my_teams = code in ("4444", "5555", "6666")
    fixed = code == "9999" or my_leagues or my_teams

    # The match set: season s (without the calendar-year countries after
    # entry 1), then the calendar-year countries' season s - 1.
    temp = [m for m in matches if season_value(m["sezonul"]) == s and (k == 1 or text(m["codmeci"])[:2] not in CALENDAR)]
    temp += [m for m in matches if text(m["codmeci"])[:2] in CALENDAR and season_value(m["sezonul"]) == s - 1]
    entries = []
    for i in range(min(len(myleagues) // 4, LEAGUES_IN_LIST)):
        e = myleagues[4 * i:4 * i + 4]
        entries.append((e[:2] + "0" + e[3], e[2] == "T"))
    unflagged = {league for league, chosen in entries if not chosen}
    flagged = {league for league, chosen in entries if chosen}

    def kept(m):
        c = text(m["codmeci"])
        if not fixed and c[:4] != code:
            return False
        if my_leagues and c[:4] in unflagged:
            return False
        if text(m["stare"]) != "J":
            return False
        return c[:2] not in ("90", "95")

    temp = [m for m in temp if kept(m)]
    team_list = [myteams[i:i + 5] for i in range(0, len(myteams) - 4, 5)]

    rows = []
    for lg in leagues:
        cod = text(lg["cod"])
        if not fixed and cod != code:
            continue
        if my_leagues and cod not in flagged:
            continue
        country, division = cod[:2], cod[-1]
        chosen = s if page == "rating" else C
        roster = chosen - 1 if country in CALENDAR else chosen
        league_name = text(lg["tara"]) + "-" + text(lg["denumire"])
        for t in teams:
            tc = text(t["codechipa"])
            hist = t["sezoane"] or ""
            if tc[:2] != country or roster < 1 or roster > len(hist) or hist[roster - 1] != division:
                continue
            if my_teams and tc not in team_list:
                continue
            games = []
            for i, m in enumerate(temp):
                home, away = text(m["codechipa1"]) == tc, text(m["codechipa2"]) == tc
                if (venue == 0 and (home or away)) or (venue == 1 and home) or (venue == 2 and away):
                    games.append((i, m, home))
            if last:
                games.sort(key=lambda g: (g[1]["datameci"].toordinal() if g[1]["datameci"] else 0, g[0]), reverse=True)
                games = games[:last]
            name = text(t["nume"])
            if page == "yield":
                n, returns = 0, 0.0
                for _, m, home in games:
                    h, a = number(m["scor1"]), number(m["scor2"])
                    own, other = (h, a) if home else (a, h)
                    price, won = {
                        1: (number(m["cotaa" if home else "cotad"]), own > other),
                        2: (number(m["cotae"]), own == other),
                        3: (number(m["cotad" if home else "cotaa"]), own < other),
                        4: (number(m["cotao"]), h + a >= 3),
                        5: (number(m["cotau"]), h + a <= 2),
                    }[market]
                    if price < low or price > high:
                        continue
                    n += 1
                    if won:
                        returns += price
                y = 100.0 * (returns - n) / n if n > 0 else 0.0
                if y < ymin or n <= gmin:
                    continue
                rows.append([name, league_name, n, y])
            else:
                sf = sa = tf = ta = gf = ga = ps = 0.0
                for _, m, home in games:
                    sf += number(m["suth" if home else "suta"])
                    sa += number(m["suta" if home else "suth"])
                    tf += number(m["sutht" if home else "sutat"])
                    ta += number(m["sutat" if home else "sutht"])
                    gf += number(m["scor1" if home else "scor2"])
                    ga += number(m["scor2" if home else "scor1"])
                    ps += number(m["ballph" if home else "ballpa"])
                n = len(games)
                tsr = 100 * sf / (sf + sa) if sf + sa else 0.0
                tsotr = 100 * tf / (tf + ta) if tf + ta else 0.0
                tgr = 100 * gf / (gf + ga) if gf + ga else 0.0
                poss = ps / n if n else 0.0
                pdo = 1000 * (gf / sf + 1 - ga / sa) if sf > 0 and sa > 0 else 0.0
                if cod.endswith("1") or cod == "0102":
                    x = 0.005 * (tsotr * tsotr) + 0.7639 * tsotr - 1.2595
                else:
                    x = 0.9173 * tsotr + 4.0659
                lb = 100 * (tgr - x) / x if x != 0 else 0.0
                rows.append([name, league_name, n, tsr, tsotr, tgr, pdo, poss, x, lb])
    if page == "yield":
        rows.sort(key=lambda r: -stored2(r[3]))  # stable: equal yields keep their order
    else:
        rows.sort(key=lambda r: r[0].encode("cp1252"))
    return [[i + 1] + r for i, r in enumerate(rows)]


def main():
    folder, cases_file = sys.argv[1], sys.argv[2]
    matches = records(folder, "meciuri")
    teams = records(folder, "echipe")
    leagues = records(folder, "campionate")
    with open(cases_file) as f:
        lines = [line.split() for line in f if line.strip()]
    out = []
    for n, w in enumerate(lines, 1):
        case = (w[0], int(w[1]), int(w[2]), w[3], int(w[4]), int(w[5]), int(w[6]), float(w[7]), float(w[8]),
                float(w[9]), int(w[10]), "" if w[11] == "-" else w[11], "" if w[12] == "-" else w[12])
        out.append(f"case {n}")
        for row in calculate(matches, teams, leagues, case):
            out.append("|".join(repr(v) if isinstance(v, float) else str(v) for v in row))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
