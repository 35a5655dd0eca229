#!/usr/bin/python3
"""The five exports of the coming games (frmpirol, frmdwint, frmfarnel,
frmhadrix, frmgossup) computed straight from a data folder's tables by
their written steps, read with python3-dbfread, for a test to hold the
program's rows against them.

usage: coming_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Export:
    <screen> <league> <next days> <today> <myleagues> <a> <b> <c> [<stamp>]
screen "pirol", "dwint", "farnel", "hadrix" or "gossup"; league a
selection code ("9999", "1111" or a league's code); today YYYY-MM-DD; the
My leagues list 1 ("-" for none); then by screen:
    pirol:  S, the team-list season, unused
    dwint:  style (0 "Home vs Away", 1 all games), unused, unused
    farnel: the current season, "L,D,P", unused; the stamp (blanks as "_")
    hadrix: S, season item (0 to 3), unused
    gossup: S, season item, style (0 "All games", 1 "Home/Away")

For each case it prints "case <n>" and a line per row of the customer
table in its order, every field in the table's order separated by "|".

Where the program mends the written steps, so does the count: a league
row stands for its own record's code; of one day the later record counts
as the newer.
"""

import datetime
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as b  # noqa: E402

text, number, season_value, records = b.text, b.number, b.season_value, b.records
pct, fmt, league_filter, league_name = b.pct, b.fmt, b.league_filter, b.league_name
PIROL_OTHER = {"14", "16", "25", "30", "31", "32", "33", "34", "35", "36", "38", "39", "42"}


def val(s):
    """A text's numeric value as xBase reads it."""
    m = re.match(r"\s*([+-]?\d+)", s or "")
    return int(m.group(1)) if m else 0


def newest_first(rows):
    return sorted(rows, key=lambda m: (m["datameci"], m["_rec"]), reverse=True)


def history(matches, seasons, code, myleagues):
    return newest_first(b.history(matches, seasons, code, myleagues))


def coming(matches, code, next_days, today, myleagues, without_postponed=False):
    last = today + datetime.timedelta(days=next_days)
    rows = [m for m in matches if m["datameci"] and today <= m["datameci"] <= last]
    if without_postponed:
        rows = [m for m in rows if text(m["stare"]) != "P"]
    rows = league_filter(rows, code, myleagues)
    rows = [m for m in rows if text(m["codmeci"])[:2] not in ("90", "95")]
    rows.sort(key=lambda m: (m["datameci"], m["_rec"]))
    return rows


def home_of(m, team):
    return text(m["codechipa1"]) == team


def of_team(hist, team, side):
    if side == "home":
        return [m for m in hist if text(m["codechipa1"]) == team]
    if side == "away":
        return [m for m in hist if text(m["codechipa2"]) == team]
    return [m for m in hist if text(m["codechipa1"]) == team or text(m["codechipa2"]) == team]


def goals(m, team):
    h, a = number(m["scor1"]), number(m["scor2"])
    return (h, a) if home_of(m, team) else (a, h)


def record(games, team):
    r = dict(n=0, w=0, d=0, l=0, gf=0, ga=0, clean=0, fail=0, over=0)
    for m in games:
        own, other = goals(m, team)
        r["n"] += 1
        r["w"] += own > other
        r["d"] += own == other
        r["l"] += own < other
        r["gf"] += own
        r["ga"] += other
        r["clean"] += other == 0
        r["fail"] += own == 0
        r["over"] += own + other > 2
    return r


def match_fields(r):
    return [text(r["codmeci"]), r["datameci"], text(r["codechipa1"]), text(r["codechipa2"])]


def pirol(ctx, code, rows, myleagues, s, list_season):
    matches, teams, leagues, by_code = ctx
    hist = history(matches, [s], code, myleagues)
    memo = {}

    def ranks(lg):
        if lg in memo:
            return memo[lg]
        country, level = lg[:2], lg[-1]
        pos = list_season - 1 if country in PIROL_OTHER else list_season
        listed = [text(t["codechipa"]) for t in teams
                  if text(t["codechipa"])[:2] == country and len(t["sezoane"] or "") >= pos
                  and (t["sezoane"] or "")[pos - 1] == level]
        g = [record(of_team(hist, c, "either"), c) for c in listed]
        idx = list(range(len(listed)))
        attack = sorted(idx, key=lambda i: (-g[i]["gf"], -g[i]["ga"]))
        defence = sorted(attack, key=lambda i: (g[i]["ga"], g[i]["gf"]))
        memo[lg] = (listed, {listed[i]: k + 1 for k, i in enumerate(attack)},
                    {listed[i]: k + 1 for k, i in enumerate(defence)})
        return memo[lg]

    out = []
    for r in rows:
        g = by_code[text(r["codmeci"])]
        lg = text(r["codmeci"])[:4]
        H, A = text(r["codechipa1"]), text(r["codechipa2"])
        listed, att, dfn = ranks(lg)
        row = [league_name(leagues, lg), len(listed), g["datameci"], text(g["txtechipa1"]), text(g["txtechipa2"]),
               number(g["cotaa"]), number(g["cotae"]), number(g["cotad"]), val(g["place1"]), val(g["place2"])]
        for team in (H, A):
            last = of_team(hist, team, "either")[:5]
            for i in range(5):
                if i < len(last):
                    m = last[i]
                    row.append(val(m["place1"] if home_of(m, team) else m["place2"]))
                else:
                    row.append(0)
        h, a = record(of_team(hist, H, "either"), H), record(of_team(hist, A, "either"), A)
        hh, aa = record(of_team(hist, H, "home"), H), record(of_team(hist, A, "away"), A)
        row += [val(g["place1a"]), val(g["place2d"]), h["n"], a["n"], hh["n"], aa["n"]]
        for x in (h, a, hh, aa):
            row += [x["w"], x["d"], x["l"], x["gf"], x["ga"], 3 * x["w"] + x["d"]]
        row += [number(g["formah"]), number(g["formaa"]), number(g["elohomeo"]), number(g["eloawayo"])]
        row += [pct(h["clean"], h["n"]), pct(a["clean"], a["n"]), pct(h["fail"], h["n"]), pct(a["fail"], a["n"]),
                pct(hh["clean"], hh["n"]), pct(aa["clean"], aa["n"]), pct(hh["fail"], hh["n"]),
                pct(aa["fail"], aa["n"])]
        if listed:
            row += [att.get(H, 0), att.get(A, 0), dfn.get(H, 0), dfn.get(A, 0)]
        else:
            row += ["", "", "", ""]
        out.append(row + match_fields(r))
    return out


def window(games, team, last_ten):
    n = len(games)
    s = dict(g1=0, r1=0, g=0, r=0, nd=0, gg=0, ov=0, sc=0, rc=0, sc1=0, rc1=0, o1=0)
    for m in games:
        h, a = number(m["scor1"]), number(m["scor2"])
        hh, ha = number(m["scorp1"]), number(m["scorp2"])
        home = home_of(m, team)
        own, other = (h, a) if home else (a, h)
        own1, other1 = (hh, ha) if home else (ha, hh)
        s["g"] += own
        s["r"] += other
        s["g1"] += own1
        s["r1"] += other1
        s["nd"] += h != a
        s["gg"] += h > 0 and a > 0
        s["ov"] += h + a > 2
        s["sc"] += own > 0
        s["rc"] += other > 0
        s["sc1"] += own1 > 0
        s["rc1"] += other1 > 0
        s["o1"] += (h - hh) + (a - ha) > 1
    per = (lambda v: v / n) if n else (lambda v: 0.0)
    out = [per(s["g1"]), per(s["r1"]), per(s["g"]), per(s["r"]), pct(s["nd"], n), pct(s["gg"], n), pct(s["ov"], n)]
    if last_ten:
        out += [pct(s["sc"], n), pct(s["rc"], n), pct(s["sc1"], n), pct(s["rc1"], n), pct(s["o1"], n)]
    return out


def dwint(ctx, code, rows, myleagues, style):
    matches, teams, leagues, by_code = ctx
    hist = history(matches, [22, 23], code, myleagues)
    out = []
    for r in rows:
        g = by_code[text(r["codmeci"])]
        row = match_fields(r) + [league_name(leagues, text(r["codmeci"])[:4]), g["datameci"], text(g["orameci"]),
                                 text(g["txtechipa1"]), text(g["txtechipa2"]), number(g["cotaa"]),
                                 number(g["cotae"]), number(g["cotad"])]
        for team, side in ((text(r["codechipa1"]), "home"), (text(r["codechipa2"]), "away")):
            games = of_team(hist, team, "either" if style == 1 else side)
            row += window(games[:5], team, False) + window(games[:10], team, True)
            row += window([m for m in games if season_value(m["sezonul"]) == 22], team, False)
            row += window([m for m in games if season_value(m["sezonul"]) == 23], team, False)
        out.append(row)
    return out


def over(m):
    return number(m["scor1"]) + number(m["scor2"]) > 2


def farnel(ctx, code, rows, myleagues, season, ldp, stamp):
    matches, teams, leagues, by_code = ctx
    L, D, P = (int(x) for x in ldp.split(","))
    hist = history(matches, [season], code, myleagues)
    out = []
    for r in rows:
        g = by_code[text(r["codmeci"])]
        H, A = text(r["codechipa1"]), text(r["codechipa2"])
        hp = sum(1 for m in of_team(hist, H, "either")[:L] if over(m))
        ap = sum(1 for m in of_team(hist, A, "either")[:L] if over(m))
        direct = [m for m in hist if (text(m["codechipa1"]), text(m["codechipa2"])) in ((H, A), (A, H))][:D]
        dp = sum(1 for m in direct if over(m))
        total = hp + ap + dp
        if total < P:
            continue
        out.append([stamp, g["datameci"], text(g["orameci"]), league_name(leagues, text(r["codmeci"])[:4])[:30],
                    text(g["txtechipa1"])[:25], text(g["txtechipa2"])[:25], hp, ap, dp, total] + match_fields(r))
    return out


def streak(games, team, run):
    n = 0
    for i, m in enumerate(games):
        own, other = goals(m, team)
        n = n + 1 if own > other else 0
        if n >= run:
            return i - run + 1
    return 99


def hadrix(ctx, code, rows, myleagues, s, item):
    matches, teams, leagues, by_code = ctx
    hist = history(matches, b.season_set(s, item), code, myleagues)
    pairs = {}
    for m in matches:
        pairs.setdefault((text(m["codechipa1"]), text(m["codechipa2"])), []).append(m)
    out = []
    for r in rows:
        g = by_code[text(r["codmeci"])]
        H, A = text(r["codechipa1"]), text(r["codechipa2"])
        row = [league_name(leagues, text(r["codmeci"])[:4]), g["datameci"], text(g["orameci"]), text(g["etapa"]),
               text(g["txtechipa1"]), text(g["txtechipa2"]), number(g["cotaa"]), number(g["cotae"]),
               number(g["cotad"]), val(g["place1"]), val(g["place2"]), val(g["place1a"]), val(g["place2d"])]
        seqs = [(H, of_team(hist, H, "home")), (H, of_team(hist, H, "either")), (A, of_team(hist, A, "away")),
                (A, of_team(hist, A, "either"))]
        for team, games in seqs:
            x = record(games, team)
            row += [pct(x["w"], x["n"]), pct(x["d"], x["n"]), pct(x["l"], x["n"])]
        for team, games in (seqs[1], seqs[3]):
            x = record(games, team)
            row.append(x["gf"] - x["ga"])
        meet = [m for m in pairs.get((H, A), []) + pairs.get((A, H), []) if text(m["stare"]) == "J"]
        x = record(meet, H)
        row += [pct(x["w"], x["n"]), pct(x["d"], x["n"]), pct(x["l"], x["n"])]
        for team, games in seqs:
            row += [streak(games, team, 3), streak(games, team, 5)]
        out.append(row + match_fields(r))
    return out


def gossup(ctx, code, rows, myleagues, s, item, style):
    matches, teams, leagues, by_code = ctx
    hist = history(matches, b.season_set(s, item), code, myleagues)
    out = []
    for r in rows:
        g = by_code[text(r["codmeci"])]
        H, A = text(r["codechipa1"]), text(r["codechipa2"])
        h = record(of_team(hist, H, "home" if style == 1 else "either"), H)
        a = record(of_team(hist, A, "away" if style == 1 else "either"), A)
        ph, pa = pct(h["over"], h["n"]), pct(a["over"], a["n"])
        hgs, hgc = (h["gf"] / h["n"], h["ga"] / h["n"]) if h["n"] else (0.0, 0.0)
        ags, agc = (a["gf"] / a["n"], a["ga"] / a["n"]) if a["n"] else (0.0, 0.0)
        gs, gc = (hgs + ags) / 2, (hgc + agc) / 2
        row = [league_name(leagues, text(r["codmeci"])[:4]), g["datameci"], text(g["orameci"]), text(g["etapa"]),
               text(g["txtechipa1"]), text(g["txtechipa2"])] + match_fields(r)
        row += [ph, pa, (ph + pa) / 2, hgs + hgc, ags + agc, hgs, hgc, ags, agc, gs, gc, gs + gc,
                number(g["cotao"]), number(g["cotau"])]
        out.append(row)
    return out


def main():
    folder, cases = sys.argv[1], sys.argv[2]
    matches = records(folder, "meciuri")
    for i, m in enumerate(matches):
        m["_rec"] = i + 1
    by_code = {}
    for m in matches:
        by_code.setdefault(text(m["codmeci"]), m)
    ctx = (matches, records(folder, "echipe"), records(folder, "campionate"), by_code)
    with open(cases) as f:
        for n, line in enumerate(f):
            w = line.split()
            screen, code, next_days = w[0], w[1], int(w[2])
            today = datetime.date.fromisoformat(w[3])
            myleagues = "" if w[4] == "-" else w[4]
            x, y, z = w[5], w[6], w[7]
            rows = coming(matches, code, next_days, today, myleagues, screen == "farnel")
            print(f"case {n + 1}")
            if screen == "pirol":
                out = pirol(ctx, code, rows, myleagues, int(x), int(y))
            elif screen == "dwint":
                out = dwint(ctx, code, rows, myleagues, int(x))
            elif screen == "farnel":
                out = farnel(ctx, code, rows, myleagues, int(x), y, w[8].replace("_", " "))
            elif screen == "hadrix":
                out = hadrix(ctx, code, rows, myleagues, int(x), int(y))
            else:
                out = gossup(ctx, code, rows, myleagues, int(x), int(y), int(z))
            for row in out:
                print("|".join(fmt(v) for v in row))


if __name__ == "__main__":
    main()
