// Page 1's customer export from the window, over a tiny match table in a
// temporary folder whose file seam can fail: the pairs of rows kept from
// one export to the next, "Delete all previous records" only once a file
// is chosen, the result and the likeliest scores, the refusals, a failed
// write, and the spreadsheet as python3-xlrd reads it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <functional>
#include <sstream>

#include "data/coretables.h"
#include "export/service.h"
#include "ratingmaker/nextgames.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/ui/eventsdialog.h"
#include "ratingmaker/ui/ratingwindow.h"
#include "ratingmaker/ui/samplepanel.h"
#include "support/faultyfiles.h"
#include "support/programapplication.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "support/tempdir.h"
#include "support/testcontext.h"
#include "windowtest.h"

namespace zelkor::ratingmaker::uitest {
namespace {

std::string goals(int firstHalf, int secondHalf) {
  std::string s(90, '0');
  for (int i = 0; i < firstHalf; ++i) s[size_t(9 + i)] = '1';
  for (int i = 0; i < secondHalf; ++i) s[size_t(49 + i)] = '1';
  return s;
}

class ExportFixture : public zelkor::testing::TestContext {
 public:
  ExportFixture() : TestContext("zk-rm-export", zelkor::testing::FixedClock(Date::fromYmd(2025, 3, 1))), faulty(realFiles()) {
    prompter.answer = true;
    Services s;
    s.files = &faulty;
    Context& c = open(s);
    registerCoreLayouts(c.layouts());
    registerRatingMakerLayouts(c.layouts());
    c.files().createDirectories(c.folders().baze);
    c.tables().put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
    c.tables().put(zelkor::slot::settings, Table("settings", settingsSchema()));
    // The leagues, which page 2's league list reads as the window is built.
    c.tables().put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
    c.state().selection.vpsezoncurent = "25";
    c.state().selection.vpsezoncurentv = "25";
    // Twenty past games of the league: a sample of its own.
    const int scores[][4] = {{1, 1, 0, 1}, {2, 0, 1, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 1, 1, 0},
                             {3, 1, 2, 0}, {0, 1, 0, 0}, {1, 2, 1, 1}, {2, 2, 1, 1}, {1, 1, 1, 0}};
    for (int i = 0; i < 20; ++i) {
      const int* sc = scores[i % 10];
      add("2025-01-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1), "J", sc[0], sc[1], sc[2], sc[3],
          "Alder", "Birch");
    }
  }
  ~ExportFixture() { close(); }

  int add(const std::string& day, const char* stare, int s1, int s2, int p1, int p2, const std::string& home,
          const std::string& away) {
    Table& m = ctx().tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    const int r = m.append();
    char code[16];
    std::snprintf(code, sizeof code, "0101%06d", r);
    m.setStr(f.codmeci, r, code);
    m.setStr(f.sezonul, r, "25");
    m.setDate(f.datameci, r, *Date::parseIso(day));
    m.setStr(f.stare, r, stare);
    m.setStr(f.txtechipa1, r, home);
    m.setStr(f.txtechipa2, r, away);
    m.setNum(f.scor1, r, s1);
    m.setNum(f.scor2, r, s2);
    m.setNum(f.scorp1, r, p1);
    m.setNum(f.scorp2, r, p2);
    m.setNum(f.elohomeo, r, 1500);
    m.setNum(f.eloawayo, r, 1500);
    m.setStr(f.mgolh, r, goals(p1, s1 - p1));
    m.setStr(f.mgola, r, goals(p2, s2 - p2));
    return r;
  }

  // Opens the window for game `rec`, runs `act`, and returns through it.
  void withWindow(int rec, const std::function<void(ui::RatingMakerWindow&)>& act) {
    ui::RatingMakerWindow w(ctx(), cache, matchArgs(ctx().tables().at(zelkor::slot::meciuri), rec, 1));
    ASSERT_TRUE(w.opened());
    w.show();
    QApplication::processEvents();
    act(w);
    w.returnToProgram();
  }

  Table imbrek() {
    OpenOptions ro;
    ro.readOnly = true;
    return Table::open(realFiles(), ctx().folders().baze / "imbrek.dbf", ro);
  }
  std::vector<std::string> teams() {
    const Table t = imbrek();
    std::vector<std::string> out;
    t.forEach([&](int r) { out.push_back(t.str(t.field("team"), r)); });
    return out;
  }

  zelkor::testing::FaultyFiles faulty;
  RatingMakerCache cache;
};

void exportOnce(ui::RatingMakerWindow& w) { w.samplePanel()->exportButton()->click(); }

TEST(RatingMakerExport, PairsAccumulateAndTheBoxDeletesOnlyOnceAFileIsChosen) {
  ExportFixture fx;
  const int coming = fx.add("2025-03-04", "S", 0, 0, 0, 0, "Cedar-Town", "Dunmore");
  const Path file = fx.dir() / "out.xls";
  fx.withWindow(coming, [&](ui::RatingMakerWindow& w) {
    EXPECT_FALSE(w.samplePanel()->deleteEarlier());
    // A missing imbrek is created before the export opens it.
    ASSERT_FALSE(fx.realFiles().exists(fx.ctx().folders().baze / "imbrek.dbf"));
    fx.prompter.saves = {file.string(), file.string()};
    exportOnce(w);
    exportOnce(w);
    std::vector<std::string> boxes;
    for (const auto& p : fx.prompter.prompts) boxes.push_back(p.kind + " " + p.line());
    EXPECT_EQ(boxes, (std::vector<std::string>{"save Excel file:: ZelkorExportRating.xls", "tell Info.: Seems to be OK !",
                                               "save Excel file:: ZelkorExportRating.xls", "tell Info.: Seems to be OK !"}));
    EXPECT_EQ(fx.prompter.prompts[1].icon, Icon::Information);
    // Names from the state, whole: the dash of the home name stays.
    EXPECT_EQ(fx.teams(), (std::vector<std::string>{"Cedar-Town", "Dunmore", "Cedar-Town", "Dunmore"}));
    EXPECT_FALSE(fx.ctx().tables().isOpen(slot::imbrek));

    // Ticked and cancelled: the earlier rows stay, the two new ones too.
    w.findChild<QCheckBox*>("chkexport")->setChecked(true);
    exportOnce(w);
    EXPECT_EQ(fx.teams().size(), 6u);
    EXPECT_FALSE(fx.ctx().tables().isOpen(slot::imbrek));
    // Ticked with a file: this pair only.
    fx.prompter.saves = {file.string()};
    exportOnce(w);
    EXPECT_EQ(fx.teams(), (std::vector<std::string>{"Cedar-Town", "Dunmore"}));
  });
}

TEST(RatingMakerExport, TheRowsOfAPlayedMatchAndTheLikeliestScores) {
  ExportFixture fx;
  const int played = fx.add("2025-03-04", "J", 2, 1, 1, 0, "Cedar", "Dunmore");
  fx.withWindow(played, [&](ui::RatingMakerWindow& w) {
    // The caption carries the score; the names do not.
    EXPECT_EQ(w.state().caption, "Cedar - Dunmore  2-1 (1-0)");
    exportOnce(w);  // cancelled: the rows stay
  });
  const Table t = fx.imbrek();
  ASSERT_EQ(t.count(), 2);
  auto str = [&](const char* f, int r) { return t.str(t.field(f), r); };
  auto num = [&](const char* f, int r) { return t.num(t.field(f), r); };
  EXPECT_EQ(str("team", 1), "Cedar");
  EXPECT_EQ(str("team", 2), "Dunmore");
  EXPECT_EQ(str("result", 1), "2-1 (1-0)");
  EXPECT_EQ(str("result", 2), "");
  EXPECT_EQ(t.date(t.field("date"), 1), Date::fromYmd(2025, 3, 4));
  EXPECT_TRUE(t.date(t.field("date"), 2).empty());
  EXPECT_EQ(num("games", 1), 20);
  // The sample's shares: home 0, 1, 2, 3 goals in 4, 8, 6, 2 of 20 games.
  EXPECT_EQ(num("g0", 1), 20.0);
  EXPECT_EQ(num("g1", 1), 40.0);
  EXPECT_EQ(num("g3", 1), 10.0);
  EXPECT_GT(num("home", 1), 0);
  EXPECT_NEAR(num("odds_home", 1), 100.0 / num("home", 1), 0.001);
  EXPECT_NEAR(num("under05", 1) + num("over05", 1), 100.0, 0.0002);
  EXPECT_GE(num("percent1", 1), num("percent2", 1));
  EXPECT_GE(num("percent2", 1), num("percent3", 1));
  EXPECT_FALSE(str("score1", 1).empty());
  EXPECT_EQ(num("home", 2), 0);
  EXPECT_EQ(str("score1", 2), "");
}

TEST(RatingMakerExport, ResultsTopScoresAndRefusalsOfTheRows) {
  // buildExportRows over a market table of our own figures.
  ExportFixture fx;
  const int rec = fx.add("2025-03-04", "S", 0, 0, 0, 0, "Cedar", "Dunmore");
  RatingMakerState s = openRatingMaker(fx.ctx(), matchArgs(fx.ctx().tables().at(zelkor::slot::meciuri), rec));
  Table& rating = fx.ctx().tables().at(slot::rating);
  const RatingFields f(rating);
  auto setProb = [&](std::string_view market, double p) {
    rating.forEach([&](int r) {
      if (text::trim(rating.raw(f.market, r)) == market) rating.setNum(f.prob, r, p);
    });
  };
  setProb("1-1", 12.5);
  setProb("1-0", 11.0);
  setProb("0-0", 9.8);
  setProb("2-1", 9.8);  // equal to 0-0: record order puts 0-0 first
  CustomerRows rows = buildExportRows(s, rating);
  EXPECT_EQ(rows.first.scores, (std::array<std::string, 3>{"1-1", "1-0", "0-0"}));
  EXPECT_EQ(rows.first.percents, (std::array<double, 3>{12.5, 11.0, 9.8}));
  EXPECT_EQ(rows.first.result, " ");
  setProb("x-x", 11.5);
  rows = buildExportRows(s, rating);
  EXPECT_EQ(rows.first.scores, (std::array<std::string, 3>{"1-1", "x-x", "1-0"}));

  // Results of played matches, ten goals or more as "*".
  s.vpstare = "J";
  const struct {
    int s1, s2, p1, p2;
    const char* text;
  } results[] = {{2, 1, 1, 0, "2-1 (1-0)"}, {10, 2, 4, 1, "*-2 (4-1)"}, {0, 0, 0, 0, "0-0 (0-0)"}};
  for (const auto& r : results) {
    s.vpscor1 = r.s1, s.vpscor2 = r.s2, s.vpscorp1 = r.p1, s.vpscorp2 = r.p2;
    EXPECT_EQ(buildExportRows(s, rating).first.result, r.text);
  }

  // A renamed row refuses, naming it: a refusal of stored input, which the
  // window tells, never a fault for the error handler.
  const std::string draw = rating.str(f.market, 4);
  rating.setStr(f.market, 4, "Draw no bet");
  try {
    buildExportRows(s, rating);
    ADD_FAILURE() << "no refusal";
  } catch (const Failure& e) {
    EXPECT_TRUE(e.isRefusal());
    EXPECT_NE(e.message().find("row 4"), std::string::npos) << e.message();
  }
  rating.setStr(f.market, 4, draw);
  rating.setStr(f.market, 87, "9-9");
  EXPECT_THROW(buildExportRows(s, rating), Failure);
  rating.setStr(f.market, 87, "x-x");
  returnRatingMaker(fx.ctx());
}

TEST(RatingMakerExport, ARefusedRatingAppendsNothingAndAFailedWriteKeepsTheOldFile) {
  ExportFixture fx;
  const int coming = fx.add("2025-03-04", "S", 0, 0, 0, 0, "Cedar", "Dunmore");
  const Path file = fx.dir() / "kept.xls";
  fx.withWindow(coming, [&](ui::RatingMakerWindow& w) {
    fx.prompter.saves = {file.string()};
    exportOnce(w);
    const std::string old = fx.realFiles().readAll(file);
    ASSERT_FALSE(old.empty());
    fx.prompter.take();

    // The spreadsheet's rename fails: the message with its cause, the old
    // file whole, the two new rows kept.
    fx.prompter.saves = {file.string()};
    fx.faulty.failRename(1);
    exportOnce(w);
    const std::vector<std::string> told = fx.prompter.take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Export: Please be sure the file where you want to export is not opened!\n", 0), 0u) << told[0];
    EXPECT_EQ(fx.prompter.prompts.back().icon, Icon::Error);
    EXPECT_EQ(fx.realFiles().readAll(file), old);
    EXPECT_EQ(fx.teams().size(), 4u);
    EXPECT_FALSE(fx.ctx().tables().isOpen(slot::imbrek));

    // A renamed market row: refused before anything is appended, told in
    // the engine's words (a refusal of stored input, never a fault).
    Table& rating = fx.ctx().tables().at(slot::rating);
    const Field market = rating.field("market");
    rating.setStr(market, 4, "Draw no bet");
    exportOnce(w);
    const std::vector<std::string> refused = fx.prompter.take();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].rfind("Export: The market table's row 4", 0), 0u) << refused[0];
    EXPECT_EQ(fx.teams().size(), 4u);
    rating.setStr(market, 4, "Draw");

    // A failed append is a fault: it passes on from the export (to the
    // error handler the program installs), nothing is told and nothing is
    // appended.
    fx.faulty.failWrite(1);
    try {
      exportOnce(w);
      ADD_FAILURE() << "the failed append was not passed on";
    } catch (const Failure& e) {
      EXPECT_FALSE(e.isRefusal()) << e.message();
    }
    EXPECT_TRUE(fx.prompter.take().empty());
    EXPECT_EQ(fx.teams().size(), 4u);
  });
}

TEST(RatingMakerExport, TheSpreadsheetReadsBackAsTheTable) {
  ExportFixture fx;
  const int played = fx.add("2025-03-04", "J", 2, 1, 1, 0, "Cedar", "Dunmore");
  const Path file = fx.dir() / "read.xls";
  fx.withWindow(played, [&](ui::RatingMakerWindow& w) {
    fx.prompter.saves = {std::nullopt, file.string()};
    exportOnce(w);
    exportOnce(w);
  });
  const Table t = fx.imbrek();
  ASSERT_EQ(t.count(), 4);
  std::ostringstream want;
  for (const FieldDef& d : t.schema()) want << d.name << '|';
  want << '\n';
  t.forEach([&](int r) {
    for (int i = 0; i < t.fieldCount(); ++i) {
      const Field fld{i};
      char buf[64];
      switch (t.def(fld).type) {
        case FieldType::Date: {
          const Date d = t.date(fld, r);
          want << (d.empty() ? std::string() : d.toIso());
          break;
        }
        case FieldType::Character: want << t.str(fld, r); break;
        default:
          std::snprintf(buf, sizeof buf, "%.4f", t.num(fld, r));
          want << buf;
      }
      want << '|';
    }
    want << '\n';
  });
  const std::string script =
      "import sys, xlrd\n"
      "b = xlrd.open_workbook(sys.argv[1])\n"
      "s = b.sheet_by_index(0)\n"
      "for i in range(s.nrows):\n"
      "    out = []\n"
      "    for c in s.row(i):\n"
      "        if c.ctype == xlrd.XL_CELL_DATE:\n"
      "            y, m, d = xlrd.xldate_as_tuple(c.value, b.datemode)[:3]\n"
      "            out.append('%04d-%02d-%02d' % (y, m, d))\n"
      "        elif c.ctype == xlrd.XL_CELL_NUMBER: out.append('%.4f' % c.value)\n"
      "        else: out.append(str(c.value))\n"
      "    print('|'.join(out) + '|')\n";
  const Path py = fx.dir() / "read.py";
  fx.realFiles().writeAll(py, script);
  int status = 0;
  const std::string got =
      zelkor::testing::runOutput("/usr/bin/python3 " + py.string() + " " + file.string() + " 2>&1", &status);
  ASSERT_EQ(status, 0) << got;
  EXPECT_EQ(got, want.str());
}

// The events dialog over a file that refuses its writes: each failure
// told once with its cause, the list and the file as they were, the
// dialog still usable.
TEST(RatingMakerEventsTable, AFailedWriteIsToldAndChangesNothing) {
  ExportFixture fx;
  const int coming = fx.add("2025-03-04", "S", 0, 0, 0, 0, "Cedar", "Dunmore");
  fx.withWindow(coming, [&](ui::RatingMakerWindow&) {
    Table& ratingev = fx.ctx().tables().at(slot::ratingev);
    ui::EventsDialog d(fx.ctx(), ratingev);
    auto* name = d.findChild<QLineEdit*>("txtEvent");
    auto* attack = d.findChild<QSpinBox*>("spnhomeattack");
    name->setText("Derby");
    attack->setValue(10);
    d.add();
    ASSERT_EQ(d.list()->count(), 1);
    fx.prompter.take();

    name->setText("Rain");
    fx.faulty.failWrite(1);
    d.add();
    std::vector<std::string> told = fx.prompter.take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Error: The events table could not be written.", 0), 0u) << told[0];
    EXPECT_EQ(d.list()->count(), 1);
    EXPECT_EQ(ratingev.count(), 1);

    // Delete's rewrite fails: the event stays, in memory and in the file.
    fx.prompter.answers = {true};
    fx.faulty.failRename(1);
    d.remove();
    told = fx.prompter.take();
    ASSERT_EQ(told.size(), 2u);  // the question, then the failure
    EXPECT_EQ(told[1].rfind("Error: The events table could not be written.", 0), 0u) << told[1];
    EXPECT_EQ(d.list()->count(), 1);
  });
  OpenOptions ro;
  ro.readOnly = true;
  const Table t = Table::open(fx.realFiles(), fx.ctx().folders().baze / "ratingev.dbf", ro);
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(t.str(t.field("nume"), 1), "Derby");
}

// The toolbar's export of page 2's list: the question and the save dialog
// each cancel it, the spreadsheet holds the twenty fields in their order
// under their names, and a write that fails is told with its cause and
// leaves the file written before whole.
TEST(RatingMakerTableExport, CancelTheSpreadsheetAndAFailedWrite) {
  ExportFixture fx;
  const int coming = fx.add("2025-03-04", "S", 0, 0, 0, 0, "Cedar", "Dunmore");
  fx.add("2025-03-05", "S", 0, 0, 0, 0, "Alder", "Birch");
  const Path file = fx.dir() / "ratings.xls";
  fx.withWindow(coming, [&](ui::RatingMakerWindow& w) {
    auto* pages = child<QTabWidget>(&w, "pagrating");
    pages->setTabEnabled(1, true);
    pages->setCurrentIndex(1);
    NextGamesOptions o;
    o.period = period::Next7;
    o.league = leaguechoice::All;
    o.rows.home[0].ticked = o.rows.away[0].ticked = true;
    for (ValueRow* r : {&o.rows.home[0], &o.rows.away[0]}) {
      r->value = 2;
      r->range = 2;
      r->venue = 4;
      r->calculation = calc::Percent;
      r->weight = 1000;
      r->max = 1000;
    }
    ASSERT_EQ(buildNextGames(fx.ctx(), fx.cache, w.state(), o, fx.progress).games, 2);
    const std::string question = "Export: This option will export current system rating results to an Excel file!";
    fx.prompter.take();

    // Cancel at the question, then at the save dialog: no file.
    fx.prompter.answers = {false};
    w.exportSystemList();
    EXPECT_EQ(fx.prompter.take(), std::vector<std::string>{question});
    fx.prompter.answers = {true};
    w.exportSystemList();
    EXPECT_FALSE(fx.realFiles().exists(file));

    fx.prompter.answers = {true};
    fx.prompter.saves = {file.string()};
    fx.prompter.take();
    w.exportSystemList();
    EXPECT_EQ(fx.prompter.take(), std::vector<std::string>{question});  // no notice after
    ASSERT_TRUE(fx.realFiles().exists(file));
    const std::string script =
        "import sys, xlrd\n"
        "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
        "for i in range(s.nrows):\n"
        "    print('|'.join(str(c.value) for c in s.row(i)))\n";
    const Path py = fx.dir() / "read.py";
    fx.realFiles().writeAll(py, script);
    int status = 0;
    const std::string got =
        zelkor::testing::runOutput("/usr/bin/python3 " + py.string() + " " + file.string() + " 2>&1", &status);
    ASSERT_EQ(status, 0) << got;
    std::istringstream lines(got);
    std::string header, first, second;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(text::lower(header),
              "sezonul|datameci|etapa|txtechipa1|txtechipa2|scor1|scor2|scorp1|scorp2|home|away|cotaa|cotae|cotad|"
              "cotao|cotau|elohomeo|eloawayo|formah|formaa");
    // The list's order: the 4th of March's game first, its teams fourth
    // and fifth, the ratings tenth and eleventh.
    const Table& list = fx.ctx().tables().at(slot::meciurigridrs21);
    auto column = [](const std::string& line, int k) {
      std::istringstream in(line);
      std::string cell;
      for (int i = 0; i <= k; ++i) std::getline(in, cell, '|');
      return cell;
    };
    EXPECT_EQ(column(first, 3), "Cedar");
    EXPECT_EQ(column(first, 4), "Dunmore");
    EXPECT_EQ(column(second, 3), "Alder");
    EXPECT_EQ(std::stod(column(first, 9)), list.num(list.field("home"), 1));
    EXPECT_EQ(std::stod(column(second, 10)), list.num(list.field("away"), 2));
    std::string more;
    EXPECT_FALSE(std::getline(lines, more)) << more;

    // A failed write: told once with its cause, the old file whole.
    const std::string before = fx.realFiles().readAll(file);
    fx.prompter.answers = {true};
    fx.prompter.saves = {file.string()};
    fx.prompter.take();
    fx.faulty.failWrite(1);
    w.exportSystemList();
    const std::vector<std::string> told = fx.prompter.take();
    ASSERT_EQ(told.size(), 2u);  // the question, then the failure
    EXPECT_EQ(told[1], "Export: Please be sure the file where you want to export is not opened!\ninjected write failure");
    EXPECT_EQ(fx.realFiles().readAll(file), before);
  });
}

}  // namespace
}  // namespace zelkor::ratingmaker::uitest
