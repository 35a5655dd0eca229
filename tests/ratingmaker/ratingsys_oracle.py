#!/usr/bin/python3
"""The records of a `ratingsys` file as a reader that is not the program's
(python3-dbfread) sees them, so that a test can hold the program's writes
against it.

usage: ratingsys_oracle.py FILE

One line per record in file order: "D" for a deleted record or "V" for a
visible one, then the trimmed name, vh, valueh and maxa, tab-separated.
"""

import sys

import dbfread


def main():
    table = dbfread.DBF(sys.argv[1], load=True, encoding="cp1252", lowernames=True)
    # dbfread keeps the two kinds apart; the file order is the record
    # number, which neither list carries, so read the flags from the file.
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    count = int.from_bytes(data[4:8], "little")
    header = int.from_bytes(data[8:10], "little")
    size = int.from_bytes(data[10:12], "little")
    visible = iter(table.records)
    deleted = iter(table.deleted)
    for i in range(count):
        flag = data[header + i * size : header + i * size + 1]
        kind, record = ("D", next(deleted)) if flag == b"*" else ("V", next(visible))
        print("\t".join([kind, record["name"].strip(), str(record["vh"]), str(record["valueh"]), str(record["maxa"])]))


main()
