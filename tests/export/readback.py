"""Reads an exported file back as a peer would: a workbook by xlrd, a CSV
or tab text by the csv module. Prints one cell a line, each after "|",
and "--" after each row. Numbers without needless decimals, dates
dd/mm/yyyy."""
import csv
import sys

kind, path = sys.argv[1], sys.argv[2]


def number(v):
    return str(int(v)) if float(v).is_integer() else repr(float(v))


def emit(rows):
    for row in rows:
        for cell in row:
            print("|" + cell.replace("\n", " "))
        print("--")


if kind == "xls":
    import xlrd
    book = xlrd.open_workbook(path)
    sheet = book.sheet_by_index(0)
    rows = []
    for r in range(sheet.nrows):
        out = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_NUMBER:
                out.append(number(cell.value))
            elif cell.ctype == xlrd.XL_CELL_DATE:
                y, m, d, *_ = xlrd.xldate_as_tuple(cell.value, book.datemode)
                out.append("%02d/%02d/%04d" % (d, m, y))
            elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                out.append("TRUE" if cell.value else "FALSE")
            else:
                out.append(str(cell.value))
        rows.append(out)
    emit(rows)
else:
    with open(path, newline="", encoding="cp1252") as f:
        emit(csv.reader(f, delimiter="\t" if kind == "txt" else ","))
