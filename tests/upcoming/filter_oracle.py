#!/usr/bin/python3
"""Rows of a CSV copy of the upcoming list that hand-written WHERE clauses
select, run by Python's own sqlite3 in memory, so that a test can hold the
program's typed filters against them.

usage: filter_oracle.py LIST_CSV WHERE_FILE

The CSV's first line names the columns (the first is the record number,
league the only text). Each line of WHERE_FILE is one clause; for each the
record numbers that pass are printed on one line, in order, joined by
blanks.
"""

import csv
import sqlite3
import sys


def main():
    with open(sys.argv[1], newline="") as f:
        rows = list(csv.reader(f))
    names = rows[0]
    db = sqlite3.connect(":memory:")
    columns = ", ".join(n + (" TEXT" if n == "league" else " REAL") for n in names)
    db.execute("CREATE TABLE list (" + columns + ")")
    marks = ", ".join("?" for _ in names)
    for r in rows[1:]:
        values = [v if n == "league" else float(v) for n, v in zip(names, r)]
        db.execute("INSERT INTO list VALUES (" + marks + ")", values)
    with open(sys.argv[2]) as f:
        for where in f.read().splitlines():
            found = db.execute("SELECT rec FROM list WHERE " + where + " ORDER BY rec").fetchall()
            print(" ".join(str(int(r[0])) for r in found))


main()
