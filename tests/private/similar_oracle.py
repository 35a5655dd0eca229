#!/usr/bin/python3
"""The similar-match value statistics of the venue-record filter
(frmpelmar) computed straight from a data folder's tables by their
written steps, read with python3-dbfread, for a test to hold the
program's figures against them.

usage: similar_oracle.py FOLDER CASES_FILE

Each line of CASES_FILE is one run:
    <from> <to> <D> <home box> <away box> <option> <X> <S> <rows>
from and to YYYY-MM-DD, both included: the listed games are the period's
games of any state, countries "90" and "95" out, in record order, the
first <rows> of them; D the ELO half-width; each box 1 ticked, 0 not (an
unticked box leaves its side's window out); option 1 "Last X seasons:",
2 "All seasons", 3 "Current season"; S the current season.

The program's mends are applied: with no similar game every probability
and price is 0, and the goal-market figures count only the sample games
whose minute strings add up to their score.

The sample is grouped by league and the rates' games by team, which
selects the same games as the passes over the whole sample table.

For each case it prints "case <n>" and a line per row: `codmeci`, then
`elodiff`, `ggh`, `gga`, `ngh`, `nga`, the seven fair odds, `validated`,
the twelve full-time percent and odds pairs and the seven first-half
percents, separated by "|".
"""

import datetime
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as b  # noqa: E402

text, number, records = b.text, b.number, b.records


def val(s):
    s = text(s)
    return int(s) if s.isdigit() else None


def goals(s, last=90):
    s = s or ""
    return sum(1 if c == "1" else 2 if c == "D" else 0 for c in s[:last])


def shares(counts, n):
    """Tenths of a percent: each cut, the remainder to the first above 0."""
    t = [1000 * c // n if n else 0 for c in counts]
    for k in range(10):
        if t[k] > 0:
            t[k] += 1000 - sum(t)
            break
    return [Fraction(x, 1000) for x in t]


def odds(p):
    return float(1 / p) if p > 0 else 0.0


def pct(c, n):
    return 100.0 * c / n if n else 0.0


def calculate(matches, w):
    first, last = datetime.date.fromisoformat(w[0]), datetime.date.fromisoformat(w[1])
    band, home_box, away_box, option, x, s, limit = int(w[2]), w[3] == "1", w[4] == "1", int(w[5]), int(w[6]), w[7], \
        int(w[8])
    sv = int(s)

    def option_keeps(m):
        v = val(m["sezonul"])
        if option == 2:
            return v is not None
        if option == 3:
            return v == sv
        return v is not None and v > sv - x

    sample = [m for m in matches if m["datameci"] is not None and option_keeps(m) and text(m["stare"]) == "J" and
              val(text(m["codmeci"])[:2]) is not None and val(text(m["codmeci"])[:2]) < 90]
    by_league, by_team = {}, {}
    for m in sample:
        by_league.setdefault(text(m["codmeci"])[:4], []).append(m)
        for t in {text(m["codechipa1"]), text(m["codechipa2"])}:
            by_team.setdefault(t, []).append(m)
    listed = [m for m in matches if m["datameci"] is not None and first <= m["datameci"] <= last and
              text(m["codmeci"])[:2] not in ("90", "95")][:limit]
    rows = []
    for g in listed:
        d, eh, ea = g["datameci"], number(g["elohomeo"]), number(g["eloawayo"])
        row = [text(g["codmeci"]), eh - ea]
        rates = []
        for team in (text(g["codechipa1"]), text(g["codechipa2"])):
            games = [m for m in by_team.get(team, []) if text(m["sezonul"]) == s and m["datameci"] < d]
            both = sum(1 for m in games if number(m["scor1"]) > 0 and number(m["scor2"]) > 0)
            rates.append((pct(both, len(games)), pct(len(games) - both, len(games))))
        row += [rates[0][0], rates[1][0], rates[0][1], rates[1][1]]
        similar = [m for m in by_league.get(text(g["codmeci"])[:4], []) if m["datameci"] < d and
                   (not home_box or eh - band <= number(m["elohomeo"]) <= eh + band) and
                   (not away_box or ea - band <= number(m["eloawayo"]) <= ea + band)]
        n = len(similar)
        hc, ac = [0] * 10, [0] * 10
        for m in similar:
            h, a = int(number(m["scor1"])), int(number(m["scor2"]))
            if h <= 9:
                hc[h] += 1
            if a <= 9:
                ac[a] += 1
        ph, pa = shares(hc, n), shares(ac, n)
        home = sum(ph[i] * sum(pa[:i]) for i in range(1, 10))
        away = sum(pa[j] * sum(ph[:j]) for j in range(1, 10))
        draw = sum(ph[k] * pa[k] for k in range(10))
        gg = sum(ph[1:5]) * sum(pa[1:5])
        under = ph[0] * pa[0] + ph[1] * pa[0] + ph[0] * pa[1] + ph[1] * pa[1] + ph[2] * pa[0] + ph[0] * pa[2]
        ng, over = (1 - gg, 1 - under) if n else (0, 0)
        row += [odds(home), odds(draw), odds(away), odds(over), odds(under), odds(gg), odds(ng), n]
        checked = [m for m in similar if goals(m["mgolh"]) == number(m["scor1"]) and
                   goals(m["mgola"]) == number(m["scor2"])]
        c = len(checked)
        ft = [0] * 12
        ht = [0] * 7
        for m in checked:
            h, a = goals(m["mgolh"]), goals(m["mgola"])
            tests = [h > a, h == a, h < a, h + a > 2, h + a < 3, h + a > 3, h + a < 4, (h, a) == (1, 1),
                     (h, a) == (2, 1), (h, a) == (1, 2), (h, a) == (3, 1), (h, a) == (1, 3)]
            for i, t in enumerate(tests):
                ft[i] += 1 if t else 0
            hh, ha = goals(m["mgolh"], 45), goals(m["mgola"], 45)
            tests = [hh > ha, hh == ha, hh < ha, hh + ha > 0, hh + ha < 1, hh + ha > 1, hh + ha < 2]
            for i, t in enumerate(tests):
                ht[i] += 1 if t else 0
        for k in ft:
            row += [pct(k, c), c / k if k else 0.0]
        row += [pct(k, c) for k in ht]
        rows.append(row)
    return rows


def main():
    folder, cases = sys.argv[1], sys.argv[2]
    matches = records(folder, "meciuri")
    with open(cases) as f:
        for k, line in enumerate(f):
            print(f"case {k + 1}")
            for row in calculate(matches, line.split()):
                print("|".join(b.fmt(v) for v in row))


if __name__ == "__main__":
    main()
