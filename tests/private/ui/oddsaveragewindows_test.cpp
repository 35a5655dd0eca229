// The odds-average windows in the real main window over the small
// generated folder: `frmvinsal` from the home page's chooser (its row and
// Yes), `frmexample01` from the home page's button "1". Their controls at
// opening, the grid (the flag and 99 columns, 8 frozen, two-line headers,
// Qt's model tester over it), the colours of the true prices on the screen
// and none on the example, the right-click's eleven texts, the 51-field
// export read back by python3-xlrd, and the hand-back: "Head to head"
// closes with "h2h" and the home page then shows the pair on the
// head-to-head page; the close box and Return give " ".
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QStyle>

#include "app/ui/pageframe.h"
#include "football/markets.h"
#include "headtohead/ui/headtoheadpage.h"
#include "headtohead/ui/teamcombo.h"
#include "platform/text.h"
#include "private/oddsaverage.h"
#include "private/ui/oddsaveragewindow.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

class OddsAverageWindows : public ::testing::Test {
 protected:
  OddsAverageWindows() : program("zk-vinsal", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }

  // The home page's example button "1"; `act` runs on the open window.
  void openExample(std::function<void(ui::OddsAverageWindow&)> act) {
    openExampleFromHome(program, "cmdpe01", "frmexample01", [&](QWidget& w) {
      auto* screen = qobject_cast<ui::OddsAverageWindow*>(&w);
      ASSERT_TRUE(screen);
      act(*screen);
    });
  }
  void openScreen(std::function<void(ui::OddsAverageWindow&)> act) {
    openWindowFromHome(program, "frmvinsal", [&](QWidget& w) {
      auto* screen = qobject_cast<ui::OddsAverageWindow*>(&w);
      ASSERT_TRUE(screen);
      act(*screen);
    });
  }
  // "Last 30 days" without the at-least box: rows in the small folder.
  static void calculateLastMonth(ui::OddsAverageWindow& w) {
    w.periodBox()->setCurrentIndex(w.periodBox()->findText("Last 30 days"));
    w.atLeastBox()->setChecked(false);
    w.calculateButton()->click();
  }
  // The head-to-head page's two teams after a hand-back.
  std::pair<std::string, std::string> shownPair() {
    auto& page = *static_cast<headtohead::ui::HeadToHeadPage*>(program.window->pgfMain()->page(app::PageFrame::H2h));
    return {page.combo(football::Side::Home)->currentText().toStdString(),
            page.combo(football::Side::Away)->currentText().toStdString()};
  }
  std::string currentText(const ui::OddsAverageWindow& w, const char* field) {
    const Table& t = *w.table();
    return std::string(text::trim(t.raw(t.field(field), w.grid()->currentRecord())));
  }

  zelkor::testing::ProgramWindow program;
};

TEST_F(OddsAverageWindows, BothOpenAtTheirDefaultsWithTheHundredColumnGrid) {
  for (const bool example : {false, true}) {
    SCOPED_TRACE(example ? "frmexample01" : "frmvinsal");
    auto check = [&](ui::OddsAverageWindow& w) {
      EXPECT_EQ(w.windowTitle().toStdString(), "Hi, this is your private filter!  ");
      EXPECT_TRUE(w.isModal());
      ASSERT_EQ(w.pgf()->count(), 3);
      EXPECT_EQ(w.pgf()->tabText(2).toStdString(), "My filter 3");
      EXPECT_EQ(w.leagueBox()->currentText(), "All leagues");
      if (example) { EXPECT_EQ(w.leagueBox()->maxVisibleItems(), 25); }
      EXPECT_EQ(w.periodBox()->count(), example ? 8 : 9);
      EXPECT_EQ(w.periodBox()->currentText(), "Next 3 days");
      EXPECT_EQ(w.periodBox()->findText("Last 60 days") >= 0, !example);
      EXPECT_EQ(w.lastGamesBox()->value(), 25);
      EXPECT_EQ(w.lastGamesBox()->minimum(), 1);
      EXPECT_EQ(w.lastGamesBox()->maximum(), 99);
      EXPECT_FALSE(w.lastTwoSeasonsBox()->isChecked());
      EXPECT_TRUE(w.atLeastBox()->isChecked());
      EXPECT_TRUE(w.headToHeadButton());
      EXPECT_EQ(w.table()->count(), 0) << "opening empties vinsal";
      const auto& columns = w.grid()->tableModel().columns();
      ASSERT_EQ(columns.size(), 100u);
      EXPECT_EQ(columns[1].caption, "League");
      EXPECT_EQ(columns[6].caption, "Away team ");
      EXPECT_EQ(columns[27].caption, "Result");
      EXPECT_EQ(columns[30].caption, "Average O 1.5");
      EXPECT_EQ(columns[99].caption, "True odds U3.5");
      EXPECT_EQ(w.grid()->objectName(), "grdmeciurivinsal");
      EXPECT_EQ(w.grid()->frozenColumns(), 8);
      EXPECT_EQ(w.grid()->headerLines(), 2);
      w.returnButton()->click();
    };
    if (example) openExample(check);
    else openScreen(check);
    EXPECT_EQ(ctx().state().pages.vpreturn, " ");
  }
}

TEST_F(OddsAverageWindows, TheScreenPaintsItsTruePricesAndTheExampleNothing) {
  for (const bool example : {false, true}) {
    SCOPED_TRACE(example ? "frmexample01" : "frmvinsal");
    auto check = [&](ui::OddsAverageWindow& w) {
      calculateLastMonth(w);
      const Table& t = *w.table();
      ASSERT_GT(t.count(), 0);
      QAbstractItemModelTester tester(&w.grid()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
      const auto& model = w.grid()->tableModel();
      int painted = 0;
      for (int row = 0; row < std::min(model.rowCount(), 50); ++row) {
        const int rec = model.recordAt(row);
        for (const TrueOddsPrice& p : kTrueOddsPrices) {
          const QColor c = model.data(model.index(row, model.columnOf(p.trueOdds)), Qt::BackgroundRole).value<QColor>();
          QColor expected;
          if (!example) switch (trueOddsMark(t.num(t.field(p.trueOdds), rec), t.num(t.field(p.offered), rec))) {
              case TrueOddsMark::Above: expected = QColor(182, 250, 131); break;
              case TrueOddsMark::NotAbove: expected = QColor(250, 167, 131); break;
              case TrueOddsMark::None: break;
            }
          EXPECT_EQ(c.isValid() ? c.name().toStdString() : "", expected.isValid() ? expected.name().toStdString() : "")
              << p.trueOdds << " row " << row;
          painted += c.isValid();
        }
        // No other cell is painted.
        EXPECT_FALSE(model.data(model.index(row, model.columnOf("probh")), Qt::BackgroundRole).value<QColor>().isValid());
      }
      EXPECT_EQ(painted > 0, !example);
    };
    if (example) openExample(check);
    else openScreen(check);
  }
}

TEST_F(OddsAverageWindows, RightClickExportAndTheFiftyOneFields) {
  zelkor::testing::TempDir out("zk-vinsal-export");
  openScreen([&](ui::OddsAverageWindow& w) {
    const Path empty = out.path() / "empty.xls", full = out.path() / "full.xls";
    program.prompter.saves.push_back(empty.string());
    w.exportButton()->click();
    const std::vector<std::string> header = sheetRows(empty);
    ASSERT_EQ(header.size(), 1u) << "before a Calculate the field names alone";
    std::string names;
    for (std::string_view f : kVinsalExportFields) names += (names.empty() ? "" : "|") + std::string(f);
    EXPECT_EQ(header[0], names);

    calculateLastMonth(w);
    const Table& t = *w.table();
    ASSERT_GT(t.count(), 0);
    // The eleven texts of My games: the prices right-aligned in six with
    // three decimals, a missing one " 0.000".
    const int rec = w.grid()->tableModel().recordAt(0);
    const QVariantList args = ui::FilterScreen::myGamesArgs(t, rec);
    ASSERT_EQ(args.size(), 11);
    EXPECT_EQ(args[1].toString().toStdString(), std::string(text::trim(t.raw(t.field("league"), rec))));
    for (int i = 6; i < 11; ++i) {
      const std::string price = args[i].toString().toStdString();
      EXPECT_EQ(price.size(), 6u) << price;
      EXPECT_EQ(price[2], '.') << price;
    }
    Table probe("probe", vinsalSchema());
    const int p = probe.append();
    probe.setNum(probe.field("cotaa"), p, 1.85);
    EXPECT_EQ(ui::FilterScreen::myGamesArgs(probe, p)[6].toString().toStdString(), " 1.850");
    EXPECT_EQ(ui::FilterScreen::myGamesArgs(probe, p)[7].toString().toStdString(), " 0.000");
    bool myGames = false;
    zelkor::testing::whenOpen(program.window->windows(), "frmmygames", [&](QWidget* d) {
      myGames = true;
      qobject_cast<QDialog*>(d)->reject();
    });
    w.rightClicked(rec);
    EXPECT_TRUE(myGames);

    program.prompter.saves.push_back(full.string());
    w.exportButton()->click();
    const std::vector<std::string> rows = sheetRows(full);
    ASSERT_EQ(rows.size(), size_t(t.count()) + 1);
    const std::string firstLeague = rows[1].substr(0, rows[1].find('|'));
    EXPECT_EQ(firstLeague, std::string(text::trim(t.raw(t.field("league"), w.grid()->tableModel().recordAt(0)))));
    size_t cells = 1;
    for (char c : rows[1]) cells += c == '|';
    EXPECT_EQ(cells, 51u);
  });
}

TEST_F(OddsAverageWindows, HeadToHeadHandsThePairToTheHeadToHeadPage) {
  for (const bool example : {false, true}) {
    SCOPED_TRACE(example ? "frmexample01" : "frmvinsal");
    std::string home, away;
    auto pick = [&](ui::OddsAverageWindow& w) {
      calculateLastMonth(w);
      ASSERT_GT(w.grid()->tableModel().rowCount(), 1);
      w.grid()->setCurrentRecord(w.grid()->tableModel().recordAt(1));
      home = currentText(w, "txtechipa1");
      away = currentText(w, "txtechipa2");
      w.headToHeadButton()->click();
      EXPECT_FALSE(w.isVisible());
    };
    if (example) openExample(pick);
    else openScreen(pick);
    EXPECT_EQ(ctx().state().pages.vpreturn, "h2h");
    EXPECT_EQ(program.window->pgfMain()->activePage(), app::PageFrame::H2h);
    EXPECT_EQ(shownPair(), std::make_pair(home, away));
    // Back home for the next opening.
    QTest::mouseClick(program.window->findChild<QWidget*>("cmdHome"), Qt::LeftButton);
  }
  // The close box gives " " as Return does.
  openExample([](ui::OddsAverageWindow& w) { w.close(); });
  EXPECT_EQ(ctx().state().pages.vpreturn, " ");
}

// The header holds two lines: every caption wraps onto two at most in its
// column ("Odds h2h draw", "True avg. home " took three in 58 px, cut top
// and bottom), at 1366x768, with the eight frozen columns still whole in
// the frozen part, before and after a Calculate.
TEST_F(OddsAverageWindows, EveryCaptionFitsTheTwoLineHeader) {
  for (const bool example : {false, true}) {
    SCOPED_TRACE(example ? "frmexample01" : "frmvinsal");
    auto check = [&](ui::OddsAverageWindow& w) {
      w.setWindowState(Qt::WindowNoState);
      w.resize(1366, 768);
      auto expectFits = [&](const char* step) {
        SCOPED_TRACE(step);
        QApplication::processEvents();
        zelkor::ui::GridView* g = w.grid();
        QHeaderView* h = g->horizontalHeader();
        const QFontMetrics metrics = h->fontMetrics();
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        EXPECT_GE(h->height(), 2 * metrics.lineSpacing());
        int widened = 0;
        for (int c = 0; c < g->tableModel().columnCount(); ++c) {
          const zelkor::ui::GridColumn& col = g->tableModel().columns()[size_t(c)];
          const int room = g->columnWidth(c) - 2 * margin;
          const QRect laid =
              metrics.boundingRect(QRect(0, 0, room, 1000), Qt::AlignHCenter | Qt::TextWordWrap, col.caption);
          EXPECT_LE(laid.height(), 2 * metrics.lineSpacing()) << col.caption.toStdString();
          EXPECT_LE(laid.width(), room) << col.caption.toStdString();
          widened += g->columnWidth(c) > col.width;
        }
        EXPECT_GT(widened, 0) << "the captions of three lines widened their columns";
        // The frozen part shows its eight columns (the flag's counted)
        // whole, with room beside it for the columns that scroll.
        EXPECT_EQ(g->frozenShown(), 8);
        EXPECT_EQ(g->frozenView()->width(), g->columnsWidth(0, 8) + 1);
        EXPECT_LT(g->frozenView()->width(), g->viewport()->width() * 3 / 5);
      };
      expectFits("at opening");
      calculateLastMonth(w);
      expectFits("after a Calculate");
      w.returnButton()->click();
    };
    if (example) openExample(check);
    else openScreen(check);
  }
}

TEST_F(OddsAverageWindows, LookAt1366And1920) {
  openScreen([&](ui::OddsAverageWindow& w) {
    calculateLastMonth(w);
    look(&w, w.firstPage(), "frmvinsal");
  });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
