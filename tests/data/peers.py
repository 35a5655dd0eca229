#!/usr/bin/python3
"""Peers for the table tests: writes tables with python3-dbf and reads
tables with python3-dbfread, so files are checked by code no one here wrote.

  peers.py write DIR      writes DIR/vfp.dbf (+ .fpt) and DIR/db3.dbf (+ .dbt)
  peers.py read FILE      prints the records of FILE as JSON lines
  peers.py memos DIR SIZE writes DIR/memos.dbf with a .fpt of SIZE-byte blocks
  peers.py dump FILE      prints name and memo of each record of FILE, read
                          by python3-dbf, as JSON lines
"""
import datetime
import decimal
import json
import sys


def write(folder):
    import dbf
    t = dbf.Table(folder + '/vfp.dbf',
                  'name C(20); n N(8,2); i I; b B; y Y; d D; t T; l L; m M',
                  dbf_type='vfp', codepage='cp1252')
    t.open(dbf.READ_WRITE)
    t.append(('Câmara', 12.5, 42, 3.25, decimal.Decimal('12.3456'), datetime.date(2024, 5, 1),
              datetime.datetime(2024, 5, 1, 13, 45, 10), True, 'long memo text é ' * 40))
    t.append(('x', -1.25, -7, -0.5, 0, None, None, False, ''))
    t.append(('deleted', 1, 1, 1, 1, None, None, True, 'gone'))
    dbf.delete(t[2])
    t.close()
    t = dbf.Table(folder + '/db3.dbf', 'name C(20); n N(5,0); d D; l L; m M', dbf_type='db3')
    t.open(dbf.READ_WRITE)
    t.append(('abc', 12, datetime.date(2020, 1, 2), True, 'memo three ' * 100))
    t.append(('def', -3, None, False, ''))
    t.close()


def memos(folder, size):
    import dbf
    t = dbf.Table(folder + '/memos.dbf', 'name C(10); m M', dbf_type='vfp', memo_size=size)
    t.open(dbf.READ_WRITE)
    t.append(('first', 'first memo ' * 50))
    t.append(('second', ''))
    t.append(('third', 'third memo ' * 300))
    t.close()


def dump(path):
    import dbf
    t = dbf.Table(path)
    t.open(dbf.READ_ONLY)
    for rec in t:
        if dbf.is_deleted(rec):
            continue
        print(json.dumps({'name': rec.name.strip(), 'm': rec.m.strip()}, ensure_ascii=False))
    t.close()


def plain(v):
    if isinstance(v, (datetime.datetime,)):
        return v.strftime('%Y-%m-%d %H:%M:%S')
    if isinstance(v, datetime.date):
        return v.isoformat()
    if isinstance(v, decimal.Decimal):
        return float(v)
    if isinstance(v, bytes):
        return v.decode('cp1252')
    return v


def read(path, encoding):
    import dbfread
    for rec in dbfread.DBF(path, encoding=encoding, lowernames=True, char_decode_errors='strict'):
        print(json.dumps({k: plain(v) for k, v in rec.items()}, ensure_ascii=False, sort_keys=True))


if __name__ == '__main__':
    if sys.argv[1] == 'write':
        write(sys.argv[2])
    elif sys.argv[1] == 'memos':
        memos(sys.argv[2], int(sys.argv[3]))
    elif sys.argv[1] == 'dump':
        dump(sys.argv[2])
    else:
        read(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else 'cp1252')
