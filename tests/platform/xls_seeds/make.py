"""Remakes the seed workbooks of the spreadsheet reader's fuzz test.

Run by /usr/bin/python3 (python3-xlwt) in this folder. Each workbook is
small and holds one thing the reader must cope with: text, numbers and
dates, shared strings beyond Latin-1, several sheets, formulas, styles and
merged cells, an empty sheet.
"""
import datetime
import xlwt

date = xlwt.easyxf(num_format_str='dd/mm/yyyy')
stamp = xlwt.easyxf(num_format_str='dd/mm/yyyy hh:mm:ss')

wb = xlwt.Workbook(encoding='utf-8')
ws = wb.add_sheet('filters')
for c, h in enumerate(['league', 'activ', 'odds', 'since', 'kick-off']):
    ws.write(0, c, h)
ws.write(1, 0, 'Liga 1'); ws.write(1, 1, 1); ws.write(1, 2, 1.85)
ws.write(1, 3, datetime.date(2023, 8, 5), date)
ws.write(1, 4, datetime.datetime(2023, 8, 5, 19, 45), stamp)
ws.write(2, 0, 'Bundesliga'); ws.write(2, 2, -2.125); ws.write(2, 1, True)
wb.save('plain.xls')

wb = xlwt.Workbook(encoding='utf-8')
ws = wb.add_sheet('ţări')
for r, name in enumerate(['Fenerbahçe', 'Beşiktaş', 'Śląsk Wrocław', 'Crvena zvezda — Црвена звезда', 'Ολυμπιακός']):
    ws.write(r, 0, name)
    ws.write(r, 1, name)  # shared strings used twice
    ws.write(r, 2, r * 1000000.5)
wb.add_sheet('second').write(0, 0, 'not this sheet')
wb.save('unicode.xls')

wb = xlwt.Workbook()
ws = wb.add_sheet('calc')
ws.write(0, 0, 3); ws.write(0, 1, 4)
ws.write(0, 2, xlwt.Formula('A1*B1'))
ws.write(1, 0, xlwt.Formula('SUM(A1:C1)'))
ws.write_merge(2, 3, 0, 2, 'merged', xlwt.easyxf('font: bold on; align: horiz center'))
ws.write(5, 7, 'far cell')
wb.save('formulas.xls')

wb = xlwt.Workbook()
wb.add_sheet('empty')
wb.save('empty.xls')
