#!/usr/bin/python3
"""The first-goal window filter (frmquilp) computed straight from a data
folder's tables by its written steps (the copy into `temp`, its thinning,
the loop over the rows and the panel's figures), read with
python3-dbfread, for a test to hold the program's `quilp` rows and
figures against them.

usage: firstgoal_oracle.py FOLDER CASES_FILE

The first line of CASES_FILE renames the folder's seasons as the test does before it runs the
engine ("22:07,23:12,24:20"): the small folder holds only recent seasons,
which the screen never lists. Each later line is one Calculate:
    <league> <myleagues> <team> <side> <min1> <min2> <score> <s1> <s2> <m3> <rank> <h1> <h2> <a1> <a2>
league a selection code ("9999", "1111" or a league's code); the My
leagues list 1 ("-" for none); team a team code or "-" (the program keeps
a chosen team's games on either side); side 0 "H or  A", 1 "H", 2 "A";
score and rank 0/1 with their spinners.

For each case it prints "case <n>", a line per row of `quilp` in its
order, every field in the table's order separated by "|", and last the
line "figures|T|<the forty label counts in the panel's order>".
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brask_oracle as b  # noqa: E402
import minuteshare_oracle as ms  # noqa: E402
import oddsaverage_oracle as o  # noqa: E402

text, number, records, league_filter, league_name = b.text, b.number, b.records, b.league_filter, b.league_name
COPIED = ["codmeci", "sezonul", "etapa", "datameci", "codechipa1", "codechipa2", "txtechipa1", "txtechipa2", "scor1",
          "scor2", "scorp1", "scorp2", "mgolh", "mgola", "elohomeo", "eloawayo", "formah", "formaa", "place1", "place2",
          "cotaa", "cotae", "cotad", "cotao", "cotau"]
SCORES = [(1, 0), (2, 0), (2, 1), (3, 0), (3, 1), (3, 2), (0, 1), (0, 2), (1, 2), (0, 3), (1, 3), (2, 3), (0, 0),
          (1, 1), (2, 2), (3, 3)]


def val(s):
    """The numeric value of a text: its leading digits after blanks, 0 for none."""
    s = (s or "").strip()
    n = ""
    for c in s:
        if not c.isdigit():
            break
        n += c
    return int(n) if n else 0


goals = ms.goals


def first_minute(s, start):
    for k in range(start, 91):
        c = s[k - 1] if k - 1 < len(s) else "0"
        if c != "0":
            return k
    return 100


def calculate(matches, leagues, w):
    code, myleagues, team = w[0], "" if w[1] == "-" else w[1], w[2]
    side, min1, min2 = int(w[3]), int(w[4]), int(w[5])
    score, s1, s2, m3 = w[6] == "1", int(w[7]), int(w[8]), int(w[9])
    rank, h1, h2, a1, a2 = w[10] == "1", int(w[11]), int(w[12]), int(w[13]), int(w[14])

    # Step 4: the season window and the rank windows while copying.
    temp = []
    for m in matches:
        c, s = text(m["codmeci"]), val(m["sezonul"])
        top = val(c[0:2]) < 6 and val(c[2:4]) < 3
        if not ((5 <= s <= 19) if top else (10 <= s <= 19)):
            continue
        if rank and not (h1 <= val(m["place1"]) <= h2 and a1 <= val(m["place2"]) <= a2):
            continue
        temp.append(m)
    # Step 5: the league choice; the chosen team (the program's decision).
    temp = league_filter(temp, code, myleagues)
    if team != "-":
        temp = [m for m in temp if team in (text(m["codechipa1"]), text(m["codechipa2"]))]
    # Step 6: played, no cups, strings adding up to the score.
    temp = [m for m in temp if text(m["stare"]) == "J" and text(m["codmeci"])[:2] not in ("90", "95") and
            goals(m["mgolh"] or "", 1, 90) == number(m["scor1"]) and goals(m["mgola"] or "", 1, 90) == number(m["scor2"])]
    # Steps 7-8: the rows, then the loop.
    rows, nh, na = [], 0, 0
    for m in temp:
        gh, ga = m["mgolh"] or "", m["mgola"] or ""
        hm, am = first_minute(gh, 1), first_minute(ga, 1)
        if side == 0:
            f = min(hm, am)
        elif side == 1:
            f = hm if hm <= am else 100
        else:
            f = am if am <= hm else 100
        if not (min1 <= f <= min2):
            continue
        if score and not (goals(gh, 1, m3) == s1 and goals(ga, 1, m3) == s2):
            continue
        r = m3 if score else f
        hn, an = first_minute(gh, r + 1), first_minute(ga, r + 1)
        if hn != 100 or an != 100:
            if hn != 100 and (an == 100 or an > hn):
                nh += 1
            else:
                na += 1
        rows.append(m)
    # Step 11: the figures.
    t = len(rows)
    counts = []
    ft = [(number(m["scor1"]), number(m["scor2"])) for m in rows]
    ht = [(number(m["scorp1"]), number(m["scorp2"])) for m in rows]
    counts += [sum(h > a for h, a in ft), sum(h == a for h, a in ft), sum(h < a for h, a in ft)]
    counts += [sum(h > a for h, a in ht), sum(h == a for h, a in ht), sum(h < a for h, a in ht)]
    counts += [sum(h + a < k for h, a in ft) for k in (1, 2, 3, 4, 5)]
    counts += [sum(h + a > k for h, a in ft) for k in (0, 1, 2, 3, 4)]
    counts += [sum(h + a < k for h, a in ht) for k in (2, 3)]
    counts += [sum(h + a > k for h, a in ht) for k in (1, 2)]
    cs = [sum((h, a) == s for h, a in ft) for s in SCORES]
    counts += cs + [t - sum(cs), sum(h > 0 and a > 0 for h, a in ft), nh, na]
    out = []
    for m in rows:
        c = text(m["codmeci"])
        row = [m[f] for f in COPIED]
        row += [c[:2], m["datameci"].strftime("%d/%m/%y"), number(m["elohomeo"]) - number(m["eloawayo"]),
                number(m["formah"]) - number(m["formaa"]), o.result_text(m), league_name(leagues, c[:4])]
        out.append(row)
    out.append(["figures", t] + counts)
    return out


def main():
    folder, cases = sys.argv[1], sys.argv[2]
    with open(cases) as f:
        lines = f.read().split("\n")
    renamed = dict(p.split(":") for p in lines[0].split(","))
    matches = records(folder, "meciuri")
    for m in matches:
        s = text(m["sezonul"])
        m["sezonul"] = renamed.get(s, s)
    leagues = records(folder, "campionate")
    for k, line in enumerate(x for x in lines[1:] if x.strip()):
        print(f"case {k + 1}")
        for row in calculate(matches, leagues, line.split()):
            print("|".join(b.fmt(v if v is not None else "") for v in row))


if __name__ == "__main__":
    main()
