#include "export/service.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/tableexport.h"
#include "platform/csv.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::exporting {

void Sheet::header(const std::vector<std::string>& names) {
  if (!headerRow_) return;
  std::vector<Cell> cells;
  cells.reserve(names.size());
  for (const std::string& n : names) cells.push_back(Cell::of(n));
  row(cells);
}

void guarded(Prompter& prompter, const std::function<void()>& run) {
  try {
    run();
  } catch (const Failure& e) {
    prompter.tell(Icon::Error, "Export", "The export could not be made.\n" + e.message());
  }
}

ExportJob tableJob(const Table& t, std::string proposedName) {
  ExportJob job;
  job.proposedName = std::move(proposedName);
  job.rows = t.count();
  job.columns = t.fieldCount();
  job.write = [&t](Sheet& sheet) {
    std::vector<std::string> names;
    for (const FieldDef& d : t.schema()) names.push_back(d.name);
    sheet.header(names);
    std::vector<Cell> cells(names.size());
    t.forEach([&](int r) {
      for (int i = 0; i < t.fieldCount(); ++i) cells[size_t(i)] = tableCell(t, Field{i}, r);
      sheet.row(cells);
    });
  };
  return job;
}

const char* promptOf(Format f) {
  switch (f) {
    case Format::Xls: return "Excel file:";
    case Format::Csv: return "CSV file:";
    case Format::Txt: return "Txt file:";
  }
  return "";
}

const char* extensionOf(Format f) {
  switch (f) {
    case Format::Xls: return "XLS";
    case Format::Csv: return "CSV";
    case Format::Txt: return "TXT";
  }
  return "";
}

namespace {

class XlsSheet : public Sheet {
 public:
  XlsSheet(Files& files, const Path& p) : w_(files, p) {}
  void row(const std::vector<Cell>& cells) override { w_.row(cells); }
  void commit() { w_.commit(); }

 private:
  XlsWriter w_;
};

class TextSheet : public Sheet {
 public:
  TextSheet(Files& files, const Path& p, TextFormat f, bool compactDates)
      : w_(files, p, f), compactDates_(compactDates) {}
  void row(const std::vector<Cell>& cells) override {
    for (const Cell& c : cells) {
      switch (c.kind) {
        case Cell::Kind::Text: w_.text(c.text); break;
        case Cell::Kind::Empty: w_.plain(""); break;
        case Cell::Kind::Date: w_.plain(compactDates_ ? compact(c.when.date) : c.when.date.toDmy()); break;
        case Cell::Kind::DateTime: w_.plain(c.when.toString()); break;
        case Cell::Kind::Bool: w_.plain(c.number != 0 ? "T" : "F"); break;
        case Cell::Kind::Number: {
          char b[64];
          // Whole numbers (most cells of a match export) without the
          // formatter, written as "%.10g" writes them.
          const double v = c.number;
          if (v == std::floor(v) && std::fabs(v) < 1e10) {
            const auto end = std::to_chars(b, b + sizeof b, static_cast<long long>(v)).ptr;
            w_.plain(std::string_view(b, size_t(end - b)));
          } else {
            std::snprintf(b, sizeof b, "%.10g", v);
            w_.plain(b);
          }
          break;
        }
      }
    }
    w_.endRow();
  }
  void commit() { w_.commit(); }

 private:
  static std::string compact(Date d) {
    int y = 0, m = 0, day = 0;
    d.ymd(y, m, day);
    char b[16];
    std::snprintf(b, sizeof b, "%04d%02d%02d", y, m, day);
    return b;
  }
  DelimitedWriter w_;
  bool compactDates_;
};

std::string withExtension(std::string name, Format f) {
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  std::string ext = extensionOf(f);
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name + "." + ext;
}

// Runs the job's release on every way out of the export.
class Releaser {
 public:
  explicit Releaser(std::function<void()> f) : f_(std::move(f)) {}
  ~Releaser() {
    if (f_) f_();
  }
  Releaser(const Releaser&) = delete;
  Releaser& operator=(const Releaser&) = delete;

 private:
  std::function<void()> f_;
};

}  // namespace

ExportResult runExport(Prompter& prompter, Files& files, ExportJob job) {
  const Releaser released(std::move(job.release));
  ExportResult res;
  if (!job.question.empty() && !prompter.okCancel("Export", job.question, Icon::Warning)) return res;
  if (job.format == Format::Xls) {
    const int rows = job.rows + (job.withHeader ? 1 : 0);
    if (rows > XlsWriter::maxRows || job.columns > XlsWriter::maxColumns) {
      const std::string count = std::to_string(job.rows) + " rows and " + std::to_string(job.columns) + " columns";
      const std::string limit = "An Excel file holds at most " + std::to_string(XlsWriter::maxRows) + " rows and " +
                                std::to_string(XlsWriter::maxColumns) + " columns; this export has " + count + ".";
      if (!job.textFormAllowed) {
        prompter.tell(Icon::Error, "Export", limit);
        res.outcome = Outcome::Refused;
        return res;
      }
      if (!prompter.ask("Export", limit + "\nExport it as a text file instead?", Icon::Question)) {
        res.outcome = Outcome::Refused;
        return res;
      }
      job.format = Format::Txt;
      job.proposedName = withExtension(job.proposedName, Format::Txt);
    }
  }
  const std::optional<std::string> chosen =
      prompter.saveFile(promptOf(job.format), job.proposedName, extensionOf(job.format));
  if (!chosen || text::trim(*chosen).empty()) return res;
  res.file = Path(*chosen);
  if (job.beforeWrite) job.beforeWrite();
  try {
    if (job.format == Format::Xls) {
      XlsSheet sheet(files, res.file);
      sheet.setHeaderRow(job.withHeader);
      job.write(sheet);
      sheet.commit();
    } else {
      TextSheet sheet(files, res.file, job.format == Format::Csv ? csvFormat() : tabFormat(), job.compactDates);
      sheet.setHeaderRow(job.format == Format::Txt ? job.txtHeader : job.withHeader);
      job.write(sheet);
      sheet.commit();
    }
  } catch (const std::exception& e) {
    prompter.tell(Icon::Error, "Export", job.failureText + "\n" + e.what());
    res.outcome = Outcome::Failed;
    return res;
  }
  if (!job.noticeText.empty()) prompter.tell(job.noticeIcon, job.noticeTitle, job.noticeText);
  res.outcome = Outcome::Written;
  return res;
}

}  // namespace zelkor::exporting
