#!/usr/bin/python3
"""The parameter-set export (frmfalzo) computed straight from a data
folder's tables by its written steps, read with python3-dbfread, for a
test to hold the program's `falzo` rows against them.

usage: falzo_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one set over all leagues:
    <from> <to> <L> <D>
from and to YYYY-MM-DD, both included; L the last-games count and D the
direct-games count.

The histories are ordered newest first and, of one day, the later record
first (the program's choice where the steps sort by date alone). Each
team's games are taken from a grouping by team, which selects the same
games as the passes over the whole match table.

For each case it prints "case <n>" and a line per row of `falzo` in its
order (by date, of one day in record order), every field in the table's
order separated by "|".
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as b  # noqa: E402

text, number, records, league_name = b.text, b.number, b.records, b.league_name


def val(s):
    s = text(s)
    return int(s) if s.isdigit() else None


def xval(s):
    """A place read as xBase reads a number: leading blanks, digits."""
    s, n = (s or "").lstrip(), ""
    for c in s:
        if not c.isdigit():
            break
        n += c
    return int(n) if n else 0


def digit_of(m):
    c = text(m["codmeci"])
    return c[3] if len(c) > 3 else " "


def ratio(a, n):
    return a / n if n else 0.0


def pct(a, n):
    return 100.0 * a / n if n else 0.0


def char(n):
    n = int(n)
    return str(n) if 0 <= n <= 9 else "*"


def sign(h, a):
    return "1" if h > a else "X" if h == a else "2"


def tally(games, team, venue_home):
    t = dict(p=0, w=0, d=0, l=0, vp=0, vw=0, vd=0, vl=0, vbtts=0, gf=0, ga=0, vgf=0, vga=0, o15=0, o25=0,
             vft=[0] * 4, vht=[0] * 4, cs=0, fts=0, vht00=0, sh=0, vsh=0, tg=0, vtg=0, co=0, vco=0, fo=0, vfo=0)
    for m in games:
        home = text(m["codechipa1"]) == team
        s1, s2 = int(number(m["scor1"])), int(number(m["scor2"]))
        own, other = (s1, s2) if home else (s2, s1)
        total, half = s1 + s2, int(number(m["scorp1"]) + number(m["scorp2"]))
        sh = number(m["suth"] if home else m["suta"])
        tg = number(m["sutht"] if home else m["sutat"])
        co = number(m["corh"] if home else m["cora"])
        fo = number(m["foulsh"] if home else m["foulsa"])
        t["p"] += 1
        t["w"] += own > other
        t["d"] += own == other
        t["l"] += own < other
        t["gf"] += own
        t["ga"] += other
        t["o15"] += total > 1
        t["o25"] += total > 2
        t["cs"] += other == 0
        t["fts"] += own == 0
        t["sh"] += sh
        t["tg"] += tg
        t["co"] += co
        t["fo"] += fo
        if home != venue_home:
            continue
        t["vp"] += 1
        t["vw"] += own > other
        t["vd"] += own == other
        t["vl"] += own < other
        t["vbtts"] += own > 0 and other > 0
        t["vgf"] += own
        t["vga"] += other
        for k in range(4):
            t["vft"][k] += total > k
            t["vht"][k] += half > k
        t["vht00"] += number(m["scorp1"]) == 0 and number(m["scorp2"]) == 0
        t["vsh"] += sh
        t["vtg"] += tg
        t["vco"] += co
        t["vfo"] += fo
    return t


def last_fields(t):
    return [t["p"], t["w"], t["d"], t["l"], t["vp"], t["vw"], t["vd"], t["vl"], t["vbtts"], t["gf"], t["ga"],
            t["gf"] - t["ga"], t["vgf"], t["vga"], t["vgf"] - t["vga"], ratio(t["gf"], t["p"]),
            ratio(t["vgf"], t["vp"]), ratio(t["ga"], t["p"]), ratio(t["vga"], t["vp"]), t["o15"], t["o25"],
            pct(t["o15"], t["p"]), pct(t["o25"], t["p"])]


def venue_lines(t):
    return (t["vft"] + [pct(x, t["vp"]) for x in t["vft"]] + t["vht"] + [pct(x, t["vp"]) for x in t["vht"]] +
            [t["cs"], t["fts"], pct(t["cs"], t["p"]), pct(t["fts"], t["p"])])


def season_fields(rank, t):
    return [rank, t["p"], t["w"], t["d"], t["l"], t["vp"], t["vw"], t["vd"], t["vl"], 3 * t["w"] + t["d"],
            3 * t["vw"] + t["vd"], t["gf"], t["ga"], t["gf"] - t["ga"], t["vgf"], t["vga"], t["vgf"] - t["vga"],
            ratio(t["gf"], t["p"]), ratio(t["vgf"], t["vp"]), ratio(t["ga"], t["p"]), ratio(t["vga"], t["vp"]),
            t["sh"], t["vsh"], t["tg"], t["vtg"], t["co"], t["vco"], t["fo"], t["vfo"]]


def goal_entries(g):
    out = []
    mh, ma = g["mgolh"] or "", g["mgola"] or ""
    for k in range(90):
        for s, side in ((mh, "H"), (ma, "A")):
            c = s[k] if k < len(s) else "0"
            out += [(k + 1, side)] * (1 if c == "1" else 2 if c == "D" else 0)
    return out


def calculate(matches, leagues, w):
    first, last = datetime.date.fromisoformat(w[0]), datetime.date.fromisoformat(w[1])
    L, D = int(w[2]), int(w[3])
    by_team = {}
    for m in matches:
        for t in {text(m["codechipa1"]), text(m["codechipa2"])}:
            by_team.setdefault(t, []).append(m)
    listed = [m for m in matches if m["datameci"] is not None and first <= m["datameci"] <= last and
              text(m["codmeci"])[:2] not in ("90", "95")]
    listed.sort(key=lambda m: (m["datameci"], m["_rec"]))

    def newest(games):
        return sorted(games, key=lambda m: (m["datameci"], m["_rec"]), reverse=True)

    rows = []
    for g in listed:
        h, a, d, day = text(g["codechipa1"]), text(g["codechipa2"]), digit_of(g), g["datameci"]
        k = min(L, sum(1 for m in by_team.get(h, []) if digit_of(m) == d),
                sum(1 for m in by_team.get(a, []) if digit_of(m) == d))

        def earlier(team):
            return newest([m for m in by_team.get(team, []) if text(m["stare"]) == "J" and m["datameci"] is not None
                           and m["datameci"] < day and digit_of(m) == d and
                           text(m["codmeci"])[:2] not in ("90", "95")])

        eh, ea = earlier(h), earlier(a)
        ha, aa = tally(eh[:k], h, True), tally(ea[:k], a, False)
        hb = tally([m for m in eh if val(m["sezonul"]) == 23], h, True)
        ab = tally([m for m in ea if val(m["sezonul"]) == 23], a, False)
        dh = tally([m for m in eh if {text(m["codechipa1"]), text(m["codechipa2"])} == {h, a}][:D], a, False)
        row = [g["codmeci"], g["datameci"], g["stare"], g["codechipa1"], g["codechipa2"],
               league_name(leagues, text(g["codmeci"])[:4]), g["datameci"], text(g["orameci"]),
               text(g["txtechipa1"]), text(g["txtechipa2"])]
        row += last_fields(ha) + venue_lines(ha) + [pct(ha["vht00"], ha["vp"])]
        row += season_fields(xval(g["place1"]), hb)
        row += last_fields(aa) + [ha["o15"] + aa["o15"], ha["o25"] + aa["o25"],
                                  pct(ha["o15"], ha["p"]) + pct(aa["o15"], aa["p"]),
                                  pct(ha["o25"], ha["p"]) + pct(aa["o25"], aa["p"])]
        row += venue_lines(aa) + [ha["cs"] + aa["cs"], ha["fts"] + aa["fts"],
                                  pct(ha["cs"], ha["p"]) + pct(aa["cs"], aa["p"]),
                                  pct(ha["fts"], ha["p"]) + pct(aa["fts"], aa["p"])]
        row += season_fields(xval(g["place2"]), ab)
        row += [dh["p"], dh["w"], dh["d"], dh["l"], dh["gf"], dh["ga"], dh["gf"] - dh["ga"], dh["vp"], dh["vw"],
                dh["vd"], dh["vl"], dh["vgf"], dh["vga"], dh["vgf"] - dh["vga"]]
        played = text(g["stare"]) == "J"
        p1, p2, s1, s2 = (int(number(g[f])) for f in ("scorp1", "scorp2", "scor1", "scor2"))
        row += [char(p1) + "-" + char(p2) if played else "", sign(p1, p2) if played else "", p1, p2, p1 + p2,
                char(s1) + "-" + char(s2) if played else "", sign(s1, s2) if played else "", s1, s2, s1 + s2,
                sign(p1, p2) + "/" + sign(s1, s2) if played else ""]
        row += [number(g[f]) for f in ("cotaa", "cotae", "cotad", "cotao", "cotau")]
        entries = goal_entries(g)
        row += [",".join(str(m) for m, _ in entries), ",".join(f"{m}({s})" for m, s in entries)]
        rows.append([int(v) if isinstance(v, bool) else v for v in row])
    return rows


def main():
    b.print_cases(calculate)


if __name__ == "__main__":
    main()
