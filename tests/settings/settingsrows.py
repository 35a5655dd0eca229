#!/usr/bin/python3
"""Prints the rows of a settings table as python3-dbfread reads them: the
key on one line, the value on the next, trailing blanks removed.

  settingsrows.py FILE
"""
import sys

import dbfread

for rec in dbfread.DBF(sys.argv[1], encoding='cp1252', lowernames=True, char_decode_errors='strict'):
    print((rec['nume'] or '').rstrip())
    print((rec['valoare'] or '').rstrip())
