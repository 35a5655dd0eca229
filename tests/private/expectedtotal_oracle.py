#!/usr/bin/python3
"""The expected-total screen (frmostrug's first page, and frmexample05 for
every user) computed straight from a data folder's tables by its written
steps, read with python3-dbfread, for a test to hold the program's
`ostrug` rows against them.

usage: expectedtotal_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one Calculate:
    <league> <from> <to> <myleagues> <option> <total threshold> <power threshold>
league a selection code ("9999", "1111" or a league's code); from and to
YYYY-MM-DD, both included; the My leagues list 1 ("-" for none); option 1
"All games (home+away)", 2 "Only home/away games (home vs away)".

The history set is taken whole, then read per season (and per league for
the league figures): the same games a pass over the whole set selects.

For each case it prints "case <n>" and a line per row of `ostrug` in its
order, every field in the table's order separated by "|".
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as b  # noqa: E402
import oddsaverage_oracle as o  # noqa: E402

text, number, league_filter = b.text, b.number, b.league_filter
COPIED = ["codmeci", "datameci", "orameci", "sezonul", "stare", "codechipa1", "codechipa2", "txtechipa1",
          "txtechipa2", "scor1", "scor2", "scorp1", "scorp2", "cotaa", "cotae", "cotad", "cotao", "cotau", "etapa"]


def div(a, b_):
    return a / b_ if b_ != 0 else 0.0


def units(v):
    return int(round(v * 10000))


def calculate(matches, leagues, w):
    code, myleagues = w[0], "" if w[3] == "-" else w[3]
    first, last = datetime.date.fromisoformat(w[1]), datetime.date.fromisoformat(w[2])
    option, th1, th2 = int(w[4]), float(w[5]), float(w[6])

    # Step 3: the history set (every season and state; the cups stay unless one league).
    temp = league_filter(matches, code, myleagues)
    by_season = {}
    for m in temp:
        if text(m["stare"]) == "J":
            by_season.setdefault(text(m["sezonul"]), []).append(m)
    # Steps 4 and 5: the listed games in table order.
    listed = [m for m in matches if m["datameci"] is not None and first <= m["datameci"] <= last]
    listed = league_filter(listed, code, myleagues)
    listed = [m for m in listed if text(m["codmeci"])[:2] not in ("90", "95")]

    rows = []
    for g in listed:
        h, a, d, s = text(g["codechipa1"]), text(g["codechipa2"]), g["datameci"], text(g["sezonul"])
        lg = text(g["codmeci"])[:4]
        country = league = ""
        for l in leagues:
            if text(l["cod"]) == lg:
                country, league = text(l["tara"]), text(l["denumire"])
                break
        earlier = [m for m in by_season.get(s, []) if m["datameci"] is not None and m["datameci"] < d]

        def side(team):
            n_home = n_away = n_all = 0
            sh = ch = sa = ca = over = under = 0
            for m in earlier:
                gh, ga = number(m["scor1"]), number(m["scor2"])
                at_home, away = text(m["codechipa1"]) == team, text(m["codechipa2"]) == team
                if not at_home and not away:
                    continue
                n_all += 1
                if at_home:
                    n_home += 1
                    sh += gh
                    ch += ga
                else:
                    n_away += 1
                    sa += ga
                    ca += gh
                if gh + ga >= 3:
                    over += 1
                else:
                    under += 1
            return n_home, n_away, n_all, sh, ch, sa, ca, over, under

        nh, _, nt, sh, ch, sa, ca, oh, uh = side(h)
        _, na, nb, xh, yh, xa, ya, oa, ua = side(a)
        nl = lh_goals = la_goals = 0
        for m in earlier:
            if text(m["codmeci"])[:4] == lg:
                nl += 1
                lh_goals += number(m["scor1"])
                la_goals += number(m["scor2"])
        l_home, l_away = div(lh_goals, nl), div(la_goals, nl)
        l_avg = (l_home + l_away) / 2
        # Step 7's averages.
        h_per_home, h_sc_home, h_co_home = div(sh + ch, nh), div(sh, nh), div(ch, nh)
        h_per_game, h_over, h_under = div(sh + ch + sa + ca, nt), div(oh, nt), div(uh, nt)
        h_sc, h_co = div(sh + sa, nt), div(ch + ca, nt)
        h_w = 0.7 * h_per_home + 0.3 * h_per_game
        a_per_away, a_sc_away, a_co_away = div(xa + ya, na), div(xa, na), div(ya, na)
        a_per_game, a_over, a_under = div(xh + yh + xa + ya, nb), div(oa, nb), div(ua, nb)
        a_sc, a_co = div(xh + xa, nb), div(yh + ya, nb)
        a_w = 0.7 * a_per_away + 0.3 * a_per_game
        goals, over, under = (h_w + a_w) / 2, (h_over + a_over) / 2, (h_under + a_under) / 2
        total = goals * (1 - (under - over))
        spp = div(h_sc_home * a_co_away, l_home) + div(a_sc_away * h_co_home, l_away)
        if option == 1:
            six = [h_sc, h_co, l_avg, a_sc, a_co, l_avg]
        else:
            six = [h_sc_home, h_co_home, l_home, a_sc_away, a_co_away, l_away]
        c1 = 1 if units(total) > units(th1) else 0
        c2 = 1 if units(spp) > units(th2) else 0
        row = [g[f] for f in COPIED]
        row += [text(g["codmeci"])[:2], country, league, d, d.strftime("%d/%m/%Y") + " " + (g["orameci"] or ""),
                text(g["txtechipa1"]), text(g["txtechipa2"]), g["cotaa"], g["cotae"], g["cotad"], g["cotao"],
                g["cotau"], o.result_text(g) if text(g["stare"]) == "J" else "", total, spp]
        row += six + [c1, c2, 1 if c1 and c2 else 0]
        rows.append(row)
    return rows


def main():
    b.print_cases(calculate)


if __name__ == "__main__":
    main()
