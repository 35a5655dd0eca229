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

Two more kinds of line: the second screen's page 1 (seven yields)
    tessin <C> <V> <entry> <league> <venue> <last> <market> <low> <high> <yield> <gmin> <gmax> <period> <myleagues> <myteams>
entry 1 to 11 (7 single seasons, then the last 2 to 5 seasons), market 1
to 7 (6 both score, 7 not both), period 1 all months, 2 to 13 a month,
14 to 17 a quarter; and page 3 (H2H rating system)
    h2h <S> <list season> <league> <home code> <away code> <meetings> <last games>

For each case it prints "case <n>" and a line per row of the page's table
in its order, fields separated by "|": page 1 pl, team, league, games,
yield; page 2 pl, team, league, games, tsr, tsotr, tgr, pdo, bposs, xtgr,
lb; tessin pl, team, league, games and the seven yields; h2h first
"list|<name>|<code>|..." (the team boxes), then the six rows: caption,
the home team's games, tsr, tsotr, tgr, xtgr, lb, bposs, pdo, the away
team's the same (a half not written: zeros, as after the reset). Figures
are printed unrounded (repr), for the test to store them as the table
does.

The second screen's rules differ where its program mends them: the teams
of page 3 go by code, and each of the six markets a team was not chosen
for counts only its games with a price above 1.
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


def ratios(games, cod):
    """The TeamRatioSet of a team over (match, at home) pairs."""
    sf = sa = tf = ta = gf = ga = ps = 0.0
    for m, home in games:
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
    return n, tsr, tsotr, tgr, pdo, poss, x, lb


def bet(m, home, market):
    h, a = number(m["scor1"]), number(m["scor2"])
    own, other = (h, a) if home else (a, h)
    return {
        1: (number(m["cotaa" if home else "cotad"]), own > other),
        2: (number(m["cotae"]), own == other),
        3: (number(m["cotad" if home else "cotaa"]), own < other),
        4: (number(m["cotao"]), h + a >= 3),
        5: (number(m["cotau"]), h + a <= 2),
        6: (number(m["gg"]), h > 0 and a > 0),
        7: (number(m["ng"]), h == 0 or a == 0),
    }[market]


class Scope:
    """What a league choice keeps: every league, My leagues, My teams or one."""

    def __init__(self, code, myleagues, myteams):
        self.code = code
        self.my_leagues = code in ("1111", "2222", "3333")
        self.my_teams = code in ("4444", "5555", "6666")
        self.fixed = code == "9999" or self.my_leagues or self.my_teams
        entries = []
        for i in range(min(len(myleagues) // 4, LEAGUES_IN_LIST)):
            e = myleagues[4 * i:4 * i + 4]
            entries.append((e[:2] + "0" + e[3], e[2] == "T"))
        self.unflagged = {league for league, chosen in entries if not chosen}
        self.flagged = {league for league, chosen in entries if chosen}
        self.team_list = [myteams[i:i + 5] for i in range(0, len(myteams) - 4, 5)]

    def keeps(self, m, countries_out):
        c = text(m["codmeci"])
        if not self.fixed and c[:4] != self.code:
            return False
        if self.my_leagues and c[:4] in self.unflagged:
            return False
        return text(m["stare"]) == "J" and c[:2] not in countries_out


def walk(temp, teams, leagues, scope, roster_of, venue, last):
    """The league loop and the team loop: (name, league name, cod, [(match, at home)])."""
    for lg in leagues:
        cod = text(lg["cod"])
        if (not scope.fixed and cod != scope.code) or (scope.my_leagues and cod not in scope.flagged):
            continue
        country, division = cod[:2], cod[-1]
        roster = roster_of(country)
        league_name = text(lg["tara"]) + "-" + text(lg["denumire"])
        for t in teams:
            tc = text(t["codechipa"])
            hist = t["sezoane"] or ""
            if tc[:2] != country or roster < 1 or roster > len(hist) or hist[roster - 1] != division:
                continue
            if scope.my_teams and tc not in scope.team_list:
                continue
            games = []
            for i, m in enumerate(temp):
                home, away = text(m["codechipa1"]) == tc, text(m["codechipa2"]) == tc
                if (venue == 0 and (home or away)) or (venue == 1 and home) or (venue == 2 and away):
                    games.append((i, m, home))
            if last:
                games.sort(key=lambda g: (g[1]["datameci"].toordinal() if g[1]["datameci"] else 0, g[0]), reverse=True)
                games = games[:last]
            yield text(t["nume"]), league_name, cod, [(m, home) for _, m, home in games]


def calculate(matches, teams, leagues, case):
    page, C, k, code, venue, last, market, low, high, ymin, gmin, myleagues, myteams = case
    s = C - k + 1
    scope = Scope(code, myleagues, myteams)
    # The match set: season s (without the calendar-year countries after
    # entry 1), then the calendar-year countries' season s - 1.
    temp = [m for m in matches if season_value(m["sezonul"]) == s and (k == 1 or text(m["codmeci"])[:2] not in CALENDAR)]
    temp += [m for m in matches if text(m["codmeci"])[:2] in CALENDAR and season_value(m["sezonul"]) == s - 1]
    temp = [m for m in temp if scope.keeps(m, ("90", "95"))]
    chosen = s if page == "rating" else C
    rows = []
    for name, league_name, cod, games in walk(temp, teams, leagues, scope,
                                              lambda country: chosen - 1 if country in CALENDAR else chosen, venue, last):
        if page == "yield":
            n, returns = 0, 0.0
            for m, home in games:
                price, won = bet(m, home, market)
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
            n, tsr, tsotr, tgr, pdo, poss, x, lb = ratios(games, cod)
            rows.append([name, league_name, n, tsr, tsotr, tgr, pdo, poss, x, lb])
    if page == "yield":
        rows.sort(key=lambda r: -stored2(r[3]))  # stable: equal yields keep their order
    else:
        rows.sort(key=lambda r: r[0].encode("cp1252"))
    return [[i + 1] + r for i, r in enumerate(rows)]


def in_period(day, p):
    if p == 1:
        return True
    if not day:
        return False
    if p <= 13:
        return day.month == p - 1
    return (day.month - 1) // 3 == p - 14


def tessin(matches, teams, leagues, case):
    C, V, k, code, venue, last, market, low, high, ymin, gmin, gmax, period, myleagues, myteams = case
    scope = Scope(code, myleagues, myteams)

    def takes(m):
        s = season_value(m["sezonul"])
        if s is None:
            return False
        calendar = text(m["codmeci"])[:2] in CALENDAR
        if k <= 7:
            first = C - k + 1
            return (first - 1 <= s <= (first if k == 1 else first - 1)) if calendar else s == first
        n = k - 6
        return C - n <= s <= C if calendar else C - n + 1 <= s <= C

    # One pass in record order.
    temp = [m for m in matches
            if takes(m) and scope.keeps(m, ("90", "95", "66")) and in_period(m["datameci"], period)]
    rows = []
    for name, league_name, cod, games in walk(temp, teams, leagues, scope,
                                              lambda country: V if country in CALENDAR else C, venue, last):
        games = [(m, home) for m, home in games if low <= bet(m, home, market)[0] <= high]
        if not gmin <= len(games) <= gmax:
            continue
        yields = []
        for mk in range(1, 8):
            n, returns = 0, 0.0
            for m, home in games:
                price, won = bet(m, home, mk)
                if mk != market and price <= 1:
                    continue
                n += 1
                if won:
                    returns += price
            yields.append(100.0 * (returns - n) / n if n > 0 else 0.0)
        if yields[market - 1] < ymin:
            continue
        rows.append([name, league_name, len(games)] + yields)
    rows.sort(key=lambda r: -stored2(r[3]))
    return [[i + 1] + r for i, r in enumerate(rows)]


def h2h(matches, teams, case):
    S, list_season, cod, home, away, n5, n6 = case
    country, division = cod[:2], cod[-1]

    def in_league(t, season):
        hist = t["sezoane"] or ""
        return text(t["codechipa"])[:2] == country and 1 <= season <= len(hist) and hist[season - 1] == division

    listed = [t for t in teams if in_league(t, list_season)]
    listed.sort(key=lambda t: text(t["nume"]).encode("cp1252"))
    out = [["list"] + [v for t in listed for v in (text(t["nume"]), text(t["codechipa"]))]]

    def found(team, season):
        return any(text(t["codechipa"]) == team and in_league(t, season) for t in teams)

    played = [(i, m) for i, m in enumerate(matches)
              if text(m["codmeci"])[:4] == cod and text(m["stare"]) == "J" and cod[:2] not in ("90", "95")]

    def figures(games):
        n, tsr, tsotr, tgr, pdo, poss, x, lb = ratios(games, cod)
        return [n, tsr, tsotr, tgr, x, lb, poss, pdo]

    zeros = [0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0]
    captions = ["Season %d/%d" % (1999 + S - k, 2000 + S - k) for k in range(4)]
    for k in range(4):
        season = S - k
        games = [m for _, m in played if season_value(m["sezonul"]) == season]
        h = figures([(m, True) for m in games if text(m["codechipa1"]) == home]) if found(home, season) else zeros
        a = (figures([(m, False) for m in games if text(m["codechipa2"]) == away])
             if away != home and found(away, season) else zeros)
        out.append([captions[k]] + h + a)

    def newest(games, n):
        games = sorted(games, key=lambda g: (g[1]["datameci"].toordinal() if g[1]["datameci"] else 0, g[0]), reverse=True)
        return games[:n]

    for meetings, n, caption, empty in ((True, n5, "H2H last %2d games", "H2H last games"),
                                        (False, n6, "League last %2d games", "League last games")):
        h = a = zeros
        written = False
        if found(home, S):
            g = [(i, m) for i, m in played if text(m["codechipa1"]) == home and
                 (not meetings or text(m["codechipa2"]) == away)]
            h = figures([(m, True) for _, m in newest(g, n)])
            written = True
        if away != home and found(away, S):
            g = [(i, m) for i, m in played if text(m["codechipa2"]) == away and
                 (not meetings or text(m["codechipa1"]) == home)]
            a = figures([(m, False) for _, m in newest(g, n)])
            written = True
        out.append([caption % n if written else empty] + h + a)
    return out


def main():
    folder, cases_file = sys.argv[1], sys.argv[2]
    matches = records(folder, "meciuri")
    teams = records(folder, "echipe")
    leagues = records(folder, "campionate")
    with open(cases_file) as f:
        lines = [line.split() for line in f if line.strip()]
    out = []
    for n, w in enumerate(lines, 1):
        if w[0] == "tessin":
            case = (int(w[1]), int(w[2]), int(w[3]), w[4], int(w[5]), int(w[6]), int(w[7]), float(w[8]), float(w[9]),
                    float(w[10]), int(w[11]), int(w[12]), int(w[13]), "" if w[14] == "-" else w[14],
                    "" if w[15] == "-" else w[15])
            rows = tessin(matches, teams, leagues, case)
        elif w[0] == "h2h":
            rows = h2h(matches, teams, (int(w[1]), int(w[2]), w[3], w[4], w[5], int(w[6]), int(w[7])))
        else:
            case = (w[0], int(w[1]), int(w[2]), w[3], int(w[4]), int(w[5]), int(w[6]), float(w[7]), float(w[8]),
                    float(w[9]), int(w[10]), "" if w[11] == "-" else w[11], "" if w[12] == "-" else w[12])
            rows = calculate(matches, teams, leagues, case)
        out.append(f"case {n}")
        for row in rows:
            out.append("|".join(repr(v) if isinstance(v, float) else str(v) for v in row))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
