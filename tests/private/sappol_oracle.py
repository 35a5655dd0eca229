#!/usr/bin/python3
"""The extended rating-and-yield screen's three pages computed straight
from a data folder's tables by their written steps, read with
python3-dbfread, for a test to hold the program's tables against them.
The match set, the league and team loops and the ratios are those of the
first screen's count (ratingyield_oracle.py, imported from beside it).

usage: sappol_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Calculate:
    yield <C> <roster> <entry> <league> <venue> <last> <market> <low> <high> <yield> <games> <myleagues> <myteams>
    rating <S> 0 <entry> <league> <venue> <last> <market> <low> <high> <yield> <games> <myleagues> <myteams>
    h2h <S> <list season> <league> <home> <away> <meetings> <last games>
C the base season of page 1 (23) and <roster> its fixed roster season
(21; one before for a calendar-year country); S the current season; entry
1 to 5; league a selection code; venue 0 both, 1 home, 2 away; last 0 or
the count of the last games; market 1 "Won" to 15 "NG" in the list's
order; the odds range, the yield threshold and the games minimum; the My
leagues list 1 and the My teams list 1, "-" when empty. A team of page 3
is "code:<code>" (an item chosen) or "name:<name>" (typed; "%20" stands
for a blank).

For each case it prints "case <n>" and a line per row, fields separated
by "|": yield pl, team, league, games, yield; rating pl, team, league,
games, tsr, tsotr, tgr, pdo, bposs, xtgr, lb, yield; h2h first
"list|<name>|<code>|..." (the team boxes at the list season), then the six
rows: caption, the home team's games, tsr, tsotr, tgr, xtgr, lb, bposs,
pdo, the away team's the same (a half not written: zeros, as after the
reset). Figures are printed unrounded (repr).

Where the program mends the written steps, so does the count: a league
row stands for its own record's code; page 3's teams go by code when an
item is chosen, its season rows are captioned from S, and a typed name
meets the other side through the team of that name at the rows' check
season (else the country's first of that name).
"""

import os
import sys
from urllib.parse import unquote

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ratingyield_oracle as base  # noqa: E402

text, number, season_value, stored2 = base.text, base.number, base.season_value, base.stored2
CALENDAR = base.CALENDAR

# Market 1 to 15: the price fields of the home and the away side, and the
# win rule on the team's goals, its opponent's and the two counts.
MARKETS = {
    1: ("cotaa", "cotad", lambda own, other, h, a: own > other),
    2: ("cotae", "cotae", lambda own, other, h, a: h == a),
    3: ("cotad", "cotaa", lambda own, other, h, a: own < other),
    4: ("cotao0", "cotao0", lambda own, other, h, a: h + a >= 1),
    5: ("cotau0", "cotau0", lambda own, other, h, a: h + a == 0),
    6: ("cotao1", "cotao1", lambda own, other, h, a: h + a >= 2),
    7: ("cotau1", "cotau1", lambda own, other, h, a: h + a <= 1),
    8: ("cotao", "cotao", lambda own, other, h, a: h + a >= 3),
    9: ("cotau", "cotau", lambda own, other, h, a: h + a <= 2),
    10: ("cotao3", "cotao3", lambda own, other, h, a: h + a >= 4),
    11: ("cotau3", "cotau3", lambda own, other, h, a: h + a <= 3),
    12: ("cotao4", "cotao4", lambda own, other, h, a: h + a >= 5),
    13: ("cotau4", "cotau4", lambda own, other, h, a: h + a <= 4),
    14: ("gg", "gg", lambda own, other, h, a: h > 0 and a > 0),
    15: ("ng", "ng", lambda own, other, h, a: h == 0 or a == 0),
}


def bet(m, home, market):
    home_field, away_field, wins = MARKETS[market]
    h, a = number(m["scor1"]), number(m["scor2"])
    own, other = (h, a) if home else (a, h)
    return number(m[home_field if home else away_field]), wins(own, other, h, a)


def pages(matches, teams, leagues, case):
    page, C, roster, k, code, venue, last, market, low, high, ymin, gmin, myleagues, myteams = case
    s = C - k + 1
    scope = base.Scope(code, myleagues, myteams)
    # Season s (without the calendar-year countries after entry 1), then
    # the calendar-year countries' season s - 1.
    temp = [m for m in matches if season_value(m["sezonul"]) == s and (k == 1 or text(m["codmeci"])[:2] not in CALENDAR)]
    temp += [m for m in matches if text(m["codmeci"])[:2] in CALENDAR and season_value(m["sezonul"]) == s - 1]
    temp = [m for m in temp if scope.keeps(m, ("90", "95"))]
    chosen = roster if page == "yield" else s
    rows = []
    for name, league_name, cod, games in base.walk(temp, teams, leagues, scope,
                                                   lambda country: chosen - 1 if country in CALENDAR else chosen,
                                                   venue, last):
        kept, returns = [], 0.0
        for m, home in games:
            price, won = bet(m, home, market)
            if price < low or price > high:
                continue
            kept.append((m, home))
            if won:
                returns += price
        n = len(kept)
        y = 100.0 * (returns - n) / n if n > 0 else 0.0
        if y < ymin or n <= gmin:
            continue
        if page == "yield":
            rows.append([name, league_name, n, y])
        else:
            n, tsr, tsotr, tgr, pdo, poss, x, lb = base.ratios(kept, cod)
            rows.append([name, league_name, n, tsr, tsotr, tgr, pdo, poss, x, lb, y])
    if page == "yield":
        rows.sort(key=lambda r: -stored2(r[3]))  # stable: equal yields keep their order
    else:
        rows.sort(key=lambda r: r[0].encode("cp1252"))
    return [[i + 1] + r for i, r in enumerate(rows)]


def h2h(matches, teams, case):
    S, list_season, cod, home, away, n5, n6 = case
    country, division = cod[:2], cod[-1]
    calendar = country in CALENDAR

    def in_league(t, season):
        hist = t["sezoane"] or ""
        return text(t["codechipa"])[:2] == country and 1 <= season <= len(hist) and hist[season - 1] == division

    listed = [t for t in teams if in_league(t, list_season)]
    listed.sort(key=lambda t: text(t["nume"]).encode("cp1252"))
    out = [["list"] + [v for t in listed for v in (text(t["nume"]), text(t["codechipa"]))]]

    def side(t, who):
        kind, value = who
        return text(t["codechipa"]) == value if kind == "code" else text(t["nume"]) == value

    def walk(season):
        """The first team of the walk that is the home side, the first other the away side."""
        found_home = found_away = None
        for t in teams:
            if not in_league(t, season):
                continue
            if side(t, home):
                found_home = found_home or text(t["codechipa"])
            elif side(t, away):
                found_away = found_away or text(t["codechipa"])
        if found_away == found_home:
            found_away = None
        return found_home, found_away

    def opponent(who, season):
        kind, value = who
        if kind == "code":
            return value
        named = [t for t in teams if text(t["codechipa"])[:2] == country and text(t["nume"]) == value]
        at = [t for t in named if in_league(t, season)]
        return text((at or named)[0]["codechipa"]) if named else None

    played = [(i, m) for i, m in enumerate(matches)
              if text(m["codmeci"])[:4] == cod and text(m["stare"]) == "J" and country not in ("90", "95")]

    def figures(games):
        n, tsr, tsotr, tgr, pdo, poss, x, lb = base.ratios(games, cod)
        return [n, tsr, tsotr, tgr, x, lb, poss, pdo]

    zeros = [0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0]
    for k in range(1, 5):
        check = S - k if calendar else S - k + 1
        seasons = (S, S - 1) if calendar and k == 1 else (check,)
        games = [m for s in seasons for _, m in played if season_value(m["sezonul"]) == s]
        h_code, a_code = walk(check)
        h = figures([(m, True) for m in games if text(m["codechipa1"]) == h_code]) if h_code else zeros
        a = figures([(m, False) for m in games if text(m["codechipa2"]) == a_code]) if a_code else zeros
        out.append(["Season %d/%d" % (1999 + S - k + 1, 2000 + S - k + 1)] + h + a)

    def newest(games, n):
        games = sorted(games, key=lambda g: (g[1]["datameci"].toordinal() if g[1]["datameci"] else 0, g[0]), reverse=True)
        return games[:n]

    check = S - 1 if calendar else S
    h_code, a_code = walk(check)
    h_other, a_other = opponent(away, check), opponent(home, check)
    for meetings, n, caption, empty in ((True, n5, "H2H last %2d games", "H2H last games"),
                                        (False, n6, "League last %2d games", "League last games")):
        h = a = zeros
        written = False
        if h_code:
            g = [(i, m) for i, m in played if text(m["codechipa1"]) == h_code and
                 (not meetings or (h_other is not None and text(m["codechipa2"]) == h_other))]
            h = figures([(m, True) for _, m in newest(g, n)])
            written = True
        if a_code:
            g = [(i, m) for i, m in played if text(m["codechipa2"]) == a_code and
                 (not meetings or (a_other is not None and text(m["codechipa1"]) == a_other))]
            a = figures([(m, False) for _, m in newest(g, n)])
            written = True
        out.append([caption % n if written else empty] + h + a)
    return out


def team(word):
    kind, value = word.split(":", 1)
    return kind, unquote(value)


def main():
    folder, cases_file = sys.argv[1], sys.argv[2]
    matches = base.records(folder, "meciuri")
    teams = base.records(folder, "echipe")
    leagues = base.records(folder, "campionate")
    with open(cases_file) as f:
        lines = [line.split() for line in f if line.strip()]
    out = []
    for n, w in enumerate(lines, 1):
        if w[0] == "h2h":
            rows = h2h(matches, teams, (int(w[1]), int(w[2]), w[3], team(w[4]), team(w[5]), int(w[6]), int(w[7])))
        else:
            case = (w[0], int(w[1]), int(w[2]), int(w[3]), w[4], int(w[5]), int(w[6]), int(w[7]), float(w[8]),
                    float(w[9]), float(w[10]), int(w[11]), "" if w[12] == "-" else w[12], "" if w[13] == "-" else w[13])
            rows = pages(matches, teams, leagues, case)
        out.append(f"case {n}")
        for row in rows:
            out.append("|".join(repr(v) if isinstance(v, float) else str(v) for v in row))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
