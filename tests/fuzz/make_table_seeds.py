#!/usr/bin/python3
"""Writes the seeds of the table reader's fuzz target into table/seeds/:
small tables with memo files that python3-dbf writes (Visual FoxPro with
64- and 1,024-byte blocks and nullable fields, FoxPro 2, dBASE III) and two
dBASE IV tables made here by hand (python3-dbf writes none), each packed as
tests/support/tablefuzz.h describes. Run it again only to change the seeds.

It also writes the first inputs of table/regressions/, which made the
target fail before their faults were mended: a memo header whose next free
block lies near 2^32 (a memo write there took the memory of a 256 GB file)
and a dBASE IV memo file of 1,024-byte blocks (a memo written into it was
placed in 512-byte blocks and read back from elsewhere). Inputs that the
fuzzer finds later are copied into that folder as they are: so far
dbase3_with_null_flags_field.bin, a dBASE III header with a _NullFlags
field, whose writes went where our own layout would put them and wrote
over its field list.
"""
import datetime
import decimal
import os
import struct
import sys
import tempfile

import dbf

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'table', 'seeds')


def pack(table, memo, fpt, dbt):
    return bytes([(1 if fpt else 0) | (2 if dbt else 0)]) + struct.pack('<I', len(table)) + table + memo


def save(name, table, memo=b'', fpt=False, dbt=False, folder=OUT):
    with open(os.path.join(folder, name + '.bin'), 'wb') as f:
        f.write(pack(table, memo, fpt, dbt))


def peer(name, specs, rows, **options):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, 't.dbf')
        t = dbf.Table(path, specs, **options)
        t.open(dbf.READ_WRITE)
        for row in rows:
            t.append(row)
        if len(t) > 2:
            dbf.delete(t[1])
        t.close()
        table = open(path, 'rb').read()
        memo = b''
        fpt = dbt = False
        for ext in ('fpt', 'dbt'):
            p = os.path.join(d, 't.' + ext)
            if os.path.exists(p):
                memo = open(p, 'rb').read()
                fpt, dbt = fpt or ext == 'fpt', dbt or ext == 'dbt'
        save(name, table, memo, fpt, dbt)


def dbase4(name, block, folder=OUT):
    """Two records, two memos in a .dbt of `block`-byte blocks."""
    fields = [(b'NAME', b'C', 8), (b'NOTES', b'M', 10)]
    header_len = 32 + 32 * len(fields) + 1
    record_len = 1 + sum(w for _, _, w in fields)
    first = (512 + block - 1) // block
    texts = [b'dBASE IV memo one ' * 5, b'two']
    memo = bytearray(first * block)
    blocks = []
    for text in texts:
        blocks.append(len(memo) // block)
        m = b'\xff\xff\x08\x00' + struct.pack('<I', len(text) + 8) + text + b'\x1f\x1f'
        m += b'\0' * (-len(m) % block)
        memo += m
    memo[0:4] = struct.pack('<I', len(memo) // block)
    memo[20:22] = struct.pack('<H', block)
    head = struct.pack('<B3BIHH', 0x8B, 125, 2, 19, len(texts), header_len, record_len) + b'\0' * 17 + b'\x03' + b'\0' * 2
    for fname, ftype, width in fields:
        head += fname.ljust(11, b'\0') + ftype + b'\0' * 4 + bytes([width, 0]) + b'\0' * 14
    head += b'\r'
    records = b''
    for i, b in enumerate(blocks):
        records += b' ' + ('rec %d' % (i + 1)).encode().ljust(8) + ('%10d' % b).encode()
    save(name, head + records + b'\x1a', bytes(memo), dbt=True, folder=folder)


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = [('Câmara', 12.5, 42, 3.25, decimal.Decimal('12.3456'), datetime.date(2024, 5, 1),
             datetime.datetime(2024, 5, 1, 13, 45, 10), True, 'a memo ' * 20),
            ('x', -1.25, -7, -0.5, 0, None, None, False, ''),
            ('third', 1, 1, 1, 1, None, None, True, 'gone')]
    specs = 'name C(12); n N(8,2); i I; b B; y Y; d D; t T; l L; m M'
    peer('vfp_blocks64', specs, rows, dbf_type='vfp', codepage='cp1252', memo_size=64)
    peer('vfp_blocks1024', specs, rows, dbf_type='vfp', codepage='cp1252', memo_size=1024)
    peer('vfp_nulls', 'name C(8) null; n N(5,1) null; m M null',
         [('one', 1.5, 'memo'), (None, None, None), ('three', -2, 'x' * 300)], dbf_type='vfp')
    peer('foxpro2', 'name C(10); n N(6,0); d D; l L; m M',
         [('fox', 12, datetime.date(2020, 1, 2), True, 'fox memo ' * 30), ('pro', -3, None, False, '')],
         dbf_type='fp', memo_size=64)
    peer('dbase3', 'name C(20); n N(5,0); d D; l L; m M',
         [('abc', 12, datetime.date(2020, 1, 2), True, 'memo three ' * 60), ('def', -3, None, False, ''),
          ('ghi', 4, None, True, 'last')], dbf_type='db3')
    peer('dbase3_nomemo', 'name C(10); n N(5,0)', [('abc', 1), ('def', 2)], dbf_type='db3')
    dbase4('dbase4_blocks64', 64)
    dbase4('dbase4_blocks512', 512)

    regressions = os.path.join(HERE, 'table', 'regressions')
    os.makedirs(regressions, exist_ok=True)
    dbase4('dbase4_blocks1024', 1024, folder=regressions)
    seed = open(os.path.join(OUT, 'vfp_blocks64.bin'), 'rb').read()
    size = struct.unpack('<I', seed[1:5])[0]
    table, memo = seed[5:5 + size], bytearray(seed[5 + size:])
    memo[0:4] = struct.pack('>I', 0xFFFFFFF0)
    save('memo_next_block_near_2_32', table, bytes(memo), fpt=True, folder=regressions)


if __name__ == '__main__':
    main()
