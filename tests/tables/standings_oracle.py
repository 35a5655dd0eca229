#!/usr/bin/python3
"""League standings counted straight from a data folder's tables by the
rules of the Tables page, with a reader of the files that is not the
program's (python3-dbfread), so that a test can hold the program's
standings against them.

usage: standings_oracle.py FOLDER CURRENT_SEASON CASES_FILE

Each line of CASES_FILE is one selection and its options:
    <country><league> <season code> <venue> <half> <first minute> <last minute>
e.g. "0101 25 0 0 0 0". The country "99" is all leagues; the season code is
a season ("25"), the last N seasons ("52".."55") or all seasons ("99").
Venue 0 all games, 1 home, 2 away; half 0 the whole game, 1 the first,
2 the second; minutes 0 0 for no minute window, otherwise both ends
included. The place window is a new selection's: places 1 to 30, widened
to the number of teams of the selection.

For each case it prints "case <n>" and, for every row of the standings,
one line per table (T total, H home, A away):
    <T|H|A> <place> <team code> <played> <won> <drawn> <lost> <scored> <conceded> <points>
"""

import sys

import dbfread


def records(folder, name):
    return dbfread.DBF(f"{folder}/baze/{name}.dbf", encoding="cp1252", lowernames=True, char_decode_errors="strict")


def number(text):
    """The whole number a text starts with: blanks, a sign, digits."""
    text = (text or "").lstrip(" ")
    sign, digits = 1, ""
    if text[:1] in "+-" and text[:1]:
        sign = -1 if text[0] == "-" else 1
        text = text[1:]
    for c in text:
        if not c.isdigit():
            break
        digits += c
    return sign * int(digits) if digits else 0


def season_of(code, season, current):
    """Whether a game of `season` belongs to the season code."""
    if code == "99":
        return True
    if "52" <= code <= "55":
        return 0 <= int(current) - int(season) < int(code) - 50
    return season == code


def league_of(selection, game_code):
    if selection[:2] == "99":
        # All leagues: every real country, not the virtual league, the cups
        # or the tournaments.
        return game_code[:2].isdigit() and int(game_code[:2]) < 66
    return game_code[:4] == selection


def division_in(history, season):
    """The division a team played in season n: the digit at position n."""
    if season < 1 or season > len(history) or not history[season - 1].isdigit():
        return 0
    return int(history[season - 1])


def teams_of(teams, selection, code, current):
    """The set of teams of a selection, by name, in the team table's order
    where names are equal."""
    country, division = selection[:2], int(selection[2:4])
    chosen = []
    for t in teams:
        team_code, history = t["codechipa"].strip(), (t["sezoane"] or "").strip()
        if country == "99":
            if not (team_code[:2].isdigit() and int(team_code[:2]) < 66):
                continue
        elif team_code[:2] != country:
            continue
        if code == "99":
            ok = (history.strip("0") != "") if country == "99" else str(division) in history
        elif "52" <= code <= "55":
            seasons = range(int(current) - (int(code) - 50) + 1, int(current) + 1)
            ok = any(division_in(history, s) > 0 if country == "99" else division_in(history, s) == division
                     for s in seasons)
        else:
            d = division_in(history, int(code))
            ok = d > 0 if country == "99" else d == division
        if ok:
            chosen.append(t)
    chosen.sort(key=lambda t: t["nume"].encode("cp1252").rstrip(b" "))
    return chosen


def goal_side(kind):
    kind = (kind or "").strip()
    if kind in ("101", "102", "103"):
        return 0
    if kind in ("201", "202", "203"):
        return 1
    return None


def standings(games, teams, events, case, current):
    selection, code, venue, half, first, last = case
    window = not (first == 0 and last == 0)
    chosen = teams_of(teams, selection, code, current)
    codes = [t["codechipa"].strip() for t in chosen]
    position = {}
    for i, c in enumerate(codes):
        position.setdefault(c, i)
    top = max(30, len(codes))

    # The goals of each game inside the window, and which games have any
    # goal event at all.
    in_window, with_goals = {}, set()
    if window:
        for e in events:
            game = e["codmeci"].strip()
            side = goal_side(e["codevent"])
            if side is None or not league_of(selection, game) or not season_of(code, e["sezonul"].strip(), current):
                continue
            with_goals.add(game)
            if first <= (e["minut"] or 0) <= last:
                in_window.setdefault(game, [0, 0])[side] += 1

    empty = dict(played=0, won=0, drawn=0, lost=0, scored=0, conceded=0)
    home = [dict(empty) for _ in codes]
    away = [dict(empty) for _ in codes]

    def add(table, own, other):
        table["played"] += 1
        table["scored"] += own
        table["conceded"] += other
        table["won" if own > other else "drawn" if own == other else "lost"] += 1

    def admitted(game_season, place):
        # Places are known from season 14 on; an unknown place (0) admits.
        return game_season < 14 or place == 0 or 1 <= place <= top

    for g in games:
        game = g["codmeci"].strip()
        season = g["sezonul"].strip()
        if not league_of(selection, game) or not season_of(code, season, current):
            continue
        if (g["stare"] or "").strip() != "J":
            continue
        s1, s2 = g["scor1"] or 0, g["scor2"] or 0
        if window:
            if s1 + s2 > 0 and game not in with_goals:
                continue  # goals without minutes: no count in a window
            s1, s2 = in_window.get(game, [0, 0])
        elif half == 1:
            s1, s2 = g["scorp1"] or 0, g["scorp2"] or 0
        elif half == 2:
            s1, s2 = s1 - (g["scorp1"] or 0), s2 - (g["scorp2"] or 0)
        value = int(season) if season.isdigit() else -1
        h, a = position.get(g["codechipa1"].strip()), position.get(g["codechipa2"].strip())
        if h is not None and admitted(value, number(g["place2d"])):
            add(home[h], s1, s2)
        if a is not None and admitted(value, number(g["place1a"])):
            add(away[a], s2, s1)

    def total_of(i):
        if venue == 1:
            return home[i]
        if venue == 2:
            return away[i]
        return {k: home[i][k] + away[i][k] for k in empty}

    total = [total_of(i) for i in range(len(codes))]

    def ranked(table):
        points = lambda t: 3 * t["won"] + t["drawn"]
        order = sorted(range(len(codes)),
                       key=lambda i: (-points(table[i]), -(table[i]["scored"] - table[i]["conceded"]),
                                      -table[i]["scored"], -table[i]["won"], i))
        return [(codes[i], table[i], points(table[i])) for i in order]

    lines = []
    blocks = {"T": ranked(total), "H": ranked(home), "A": ranked(away)}
    for p in range(len(codes)):
        for name in ("T", "H", "A"):
            c, t, pts = blocks[name][p]
            lines.append(f"{name} {p + 1} {c} {t['played']} {t['won']} {t['drawn']} {t['lost']} "
                         f"{t['scored']:g} {t['conceded']:g} {pts}")
    return lines


def main():
    folder, current, cases_file = sys.argv[1], sys.argv[2], sys.argv[3]
    games = list(records(folder, "meciuri"))
    teams = list(records(folder, "echipe"))
    events = list(records(folder, "evenimente"))
    with open(cases_file) as f:
        cases = [line.split() for line in f if line.strip()]
    for n, c in enumerate(cases, 1):
        print(f"case {n}")
        case = (c[0], c[1], int(c[2]), int(c[3]), int(c[4]), int(c[5]))
        for line in standings(games, teams, events, case, current):
            print(line)


if __name__ == "__main__":
    main()
