#include "export/privateexport.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "data/coretables.h"
#include "data/shippedtables.h"
#include "data/tableexport.h"
#include "data/upcominglist.h"
#include "export/service.h"
#include "platform/text.h"

namespace zelkor::exporting {

namespace {

constexpr std::string_view kGreeting = "Hi Wessa!\n\n";

// `vpexportwessa` back to 0 and both tables closed, whatever way the
// export ends.
class ExportScope {
 public:
  explicit ExportScope(Context& ctx) : ctx_(ctx) {}
  ~ExportScope() {
    ctx_.state().upcoming.vpexportwessa = 0;
    ctx_.tables().close(kWessaFhgSlot);
    ctx_.tables().close(kWessaShgSlot);
  }
  ExportScope(const ExportScope&) = delete;
  ExportScope& operator=(const ExportScope&) = delete;

 private:
  Context& ctx_;
};

struct Stop {};  // a run that did not end normally

class PrivateExport {
 public:
  PrivateExport(Context& ctx, const PrivateExportHost& host)
      : ctx_(ctx), host_(host), list_(ctx.tables().at(upcoming::slot::meciuriupcoming)), f_(list_) {}

  // Runs 1-4 into `wessa_fhg` (first) or 5-8 into `wessa_shg`.
  void half(bool first) {
    Table& t = ctx_.tables().open(first ? kWessaFhgSlot : kWessaShgSlot, first ? "wessa_fhg" : "wessa_shg", true);
    const int base = first ? 0 : 4;
    run(base + 1);
    writeCountries();
    fill(t);
    if (!first && host_.fromRefreshAll) clearCustomColumns();
    for (int k = 2; k <= 4; ++k) {
      run(base + k);
      values(t, k);
    }
  }

 private:
  void run(int mode) {
    ctx_.state().upcoming.vpexportwessa = mode;
    const upcoming::RunOutcome out = host_.run();
    using End = upcoming::RunOutcome::End;
    if (out.end != End::Done && out.end != End::NoGames) throw Stop{};
    activeHome_ = out.homeColumn;
    activeAway_ = out.awayColumn;
  }

  // `country` of every row: the first league whose code begins with the
  // row's flag code. A row without a flag code matches none.
  void writeCountries() {
    const Table& leagues = ctx_.tables().at(zelkor::slot::campionate);
    const LeagueFields lf(leagues);
    std::unordered_map<std::string, std::string> byFlag;
    list_.forEach([&](int r) {
      const std::string flag(text::trim(list_.raw(f_.codsteag, r)));
      if (flag.empty() || byFlag.count(flag)) return;
      std::string country;
      leagues.forEach([&](int l) {
        if (country.empty() && text::trim(leagues.raw(lf.cod, l)).starts_with(flag))
          country = leagues.str(lf.tara, l);
      });
      byFlag.emplace(flag, country);
    });
    list_.forEach([&](int r) {
      auto it = byFlag.find(std::string(text::trim(list_.raw(f_.codsteag, r))));
      list_.setStr(f_.country, r, it == byFlag.end() ? "" : list_.fit(f_.country, it->second));
    });
  }

  // The table's rows: one per list row, in list order, with the first
  // run's values and scores. They are gathered in memory and replace the
  // table's content in one rewrite: a file append per row syncs the disk
  // for every row, most of the export's time.
  void fill(Table& t) {
    rows_.clear();
    Table rows(t.name(), t.schema(), t.format());
    const Field value1h = rows.field("set1h"), value1a = rows.field("set1a");
    list_.forEach([&](int r) {
      const int rec = rows.appendFilled([&](Table& w, int n) {
        w.setStr(w.field("country"), n, w.fit(w.field("country"), list_.str(f_.country, r)));
        w.setStr(w.field("league"), n, w.fit(w.field("league"), list_.str(f_.league, r)));
        w.setDate(w.field("date"), n, list_.date(f_.datameci, r));
        w.setStr(w.field("time"), n, list_.str(f_.orameci, r));
        w.setStr(w.field("week"), n, list_.str(f_.etapa, r));
        w.setStr(w.field("home"), n, w.fit(w.field("home"), list_.str(f_.txtechipa1, r)));
        w.setStr(w.field("posh"), n, w.fit(w.field("posh"), list_.str(f_.place1, r)));
        w.setStr(w.field("away"), n, w.fit(w.field("away"), list_.str(f_.txtechipa2, r)));
        w.setStr(w.field("posa"), n, w.fit(w.field("posa"), list_.str(f_.place2, r)));
        w.setNum(w.field("homeodds"), n, list_.num(f_.cotaa, r));
        w.setNum(w.field("drawodds"), n, list_.num(f_.cotae, r));
        w.setNum(w.field("awayodds"), n, list_.num(f_.cotad, r));
        w.setNum(value1h, n, activeValue(r, true));
        w.setNum(value1a, n, activeValue(r, false));
        w.setStr(w.field("h2h"), n, w.fit(w.field("h2h"), list_.str(f_.h2h, r)));
      });
      rows_.emplace(std::string(text::trim(list_.raw(f_.codmeci, r))), rec);
    });
    t.replaceContent(rows);  // the records keep their numbers: 1..n in list order
  }

  // Run k's values into `setkh` / `setka` of the rows of the same games,
  // one bulk write per field.
  void values(Table& t, int k) {
    const Field h = t.field("set" + std::to_string(k) + "h"), a = t.field("set" + std::to_string(k) + "a");
    std::vector<int> recs;
    std::vector<double> home, away;
    list_.forEach([&](int r) {
      auto it = rows_.find(std::string(text::trim(list_.raw(f_.codmeci, r))));
      if (it == rows_.end()) return;
      recs.push_back(it->second);
      home.push_back(activeValue(r, true));
      away.push_back(activeValue(r, false));
    });
    t.setNums(h, recs, home);
    t.setNums(a, recs, away);
  }

  // The value of the side's active column, as the run computed it.
  double activeValue(int r, bool home) {
    const int column = home ? activeHome_ : activeAway_;
    return list_.num((home ? f_.homeValue : f_.awayValue)[size_t(column - 1)], r);
  }

  void clearCustomColumns() {
    const auto& c = ctx_.state().upcomingColumns;
    if (c.vpcolumnsh.find('1') == std::string::npos && c.vpcolumnsa.find('1') == std::string::npos &&
        host_.hideCustomColumns)
      host_.hideCustomColumns();
    list_.forEach([&](int r) {
      for (Field f : {f_.customh, f_.customa, f_.custom3, f_.custom4}) list_.setNum(f, r, 0);
    });
  }

  Context& ctx_;
  const PrivateExportHost& host_;
  Table& list_;
  upcoming::UpcomingFields f_;
  std::unordered_map<std::string, int> rows_;  // game code -> table record
  int activeHome_ = 1, activeAway_ = 1;         // the last run's active columns
};

}  // namespace

void registerPrivateExportLayouts(LayoutRegistry& registry) {
  registry.add(Layout{"wessa_fhg", wessaSchema(), freeFormat(), false});
  registry.add(Layout{"wessa_shg", wessaSchema(), freeFormat(), false});
}

PrivateExportEnd offerPrivateExport(Context& ctx, const PrivateExportHost& host) {
  Prompter& prompter = ctx.prompter();
  if (ctx.state().options.vphelpconfirm == 1) return PrivateExportEnd::Declined;
  if (!prompter.ask(kPrivateExportTitle, std::string(kGreeting) + "Do you want to run your private export?"))
    return PrivateExportEnd::Declined;
  prompter.tell(Icon::Information, kPrivateExportTitle,
                std::string(kGreeting) + "This may take a while! Please be patient.");
  const ExportScope scope(ctx);
  try {
    PrivateExport e(ctx, host);
    e.half(true);
    e.half(false);
  } catch (const Stop&) {
    prompter.tell(Icon::Information, kPrivateExportTitle, kPrivateExportStopped);
    return PrivateExportEnd::Stopped;
  } catch (const Failure& f) {
    // A run that refuses its input stops the export; a fault goes on to
    // the error handler.
    if (!f.isRefusal()) throw;
    prompter.tell(Icon::Error, kPrivateExportTitle, std::string(kPrivateExportStopped) + "\n" + f.message());
    return PrivateExportEnd::Stopped;
  }
  ctx.state().upcoming.vpexportwessa = 0;
  const std::pair<int, const char*> files[] = {{kWessaFhgSlot, "Wessa_FHG.xls"}, {kWessaShgSlot, "Wessa_SHG.xls"}};
  for (const auto& [slot, name] : files) {
    const ExportResult r = runExport(prompter, ctx.files(), tableJob(ctx.tables().at(slot), name));
    if (r.outcome == Outcome::Cancelled) return PrivateExportEnd::Cancelled;
    if (r.outcome != Outcome::Written) return PrivateExportEnd::WriteFailed;
  }
  prompter.tell(Icon::Information, kPrivateExportTitle,
                std::string(kGreeting) + "Export finished! Please check your files.");
  return PrivateExportEnd::Finished;
}

}  // namespace zelkor::exporting
