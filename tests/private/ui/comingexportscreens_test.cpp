// The five one-page exports of the coming games in the real main window
// over the small generated folder, each opened as the user opens it (the
// home page's custom-export button, the chooser's row, Yes): caption,
// `Label1`, the controls at their starts, an export read back by
// python3-xlrd with the table's fields as its header, the window open
// after it and closed by Cancel; `frmfarnel`'s spinners coupled as the
// user steps and types them; looks at both sizes.
#include <gtest/gtest.h>

#include <QComboBox>

#include <filesystem>

#include "private/comingexports.h"
#include "private/screentables.h"
#include "private/ui/comingexportwindows.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

// gtest builds a fresh fixture for each test, so the spinner values changed in one test never
// reach the other. Within the first test the five windows share one program, and its prompter's
// history grows from screen to screen; that is why the notice is read with back().
class CustomerExportScreens : public ::testing::Test {
 protected:
  CustomerExportScreens() : program("zk-coming", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }
  zelkor::testing::ProgramWindow program;
};

// Joins the field names with a bar, the form in which the sheet's first row is compared. Fields a
// and b give "a|b"; the bar is left out while the result is still empty, and an empty schema gives
// an empty string.
std::string header(const Schema& s) {
  std::string out;
  for (const FieldDef& f : s) out += (out.empty() ? "" : "|") + f.name;
  return out;
}

struct Screen {
  const char* name;
  std::string_view table;
  Schema schema;
  // Used only as a flag: the test compares it with null and does not check the label's text.
  const char* seasonLabel;           // none: no season combo
  std::vector<std::string> styles;   // none: no style combo
  // Rows that leave this out start at index 0; frmgossup sets 1, so its box must open on
  // "Home/Away".
  int style = 0;                     // at opening
};

TEST_F(CustomerExportScreens, EachFromItsChooserRowExports) {
  const Screen screens[] = {
      {"frmpirol", tbl::pirol, pirolSchema(), nullptr, {}},
      {"frmdwint", tbl::dwint, dwintSchema(), nullptr, {"Home vs Away", "All games - home&away"}},
      {"frmfarnel", tbl::farnel, farnelSchema(), nullptr, {}},
      {"frmhadrix", tbl::hadrix, hadrixSchema(), "Data range:", {}},
      {"frmgossup", tbl::gossup, gossupSchema(), "Data range:", {"All games", "Home/Away"}, 1},
  };
  zelkor::testing::TempDir out("zk-coming-export");
  for (const Screen& s : screens) {
    // The five screens run the same assertions, so a failure needs the screen's name to be told
    // apart.
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(std::filesystem::exists(ctx().folders().baze / (std::string(s.table) + ".dbf")))
        << "the generated folder ships the table";
    // The checks run inside the callback. If it were never called they would all be skipped and
    // the test would pass, so the flag is tested afterwards.
    bool shown = false;
    openWindowFromHome(program, s.name, [&](QWidget& widget) {
      shown = true;
      auto* w = qobject_cast<ui::ExportWindow*>(&widget);
      ASSERT_TRUE(w);
      EXPECT_EQ(w->windowTitle(), "Hi !  This is your private feature! ");
      EXPECT_TRUE(w->isModal());
      EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
      QWidget* page = w->screen()->page();
      EXPECT_EQ(child<QLabel>(page, "Label1")->text().toStdString(),
                "Select the league and the range then click EXPORT button!");
      ui::ExportScreen& e = *w->screen();
      EXPECT_EQ(e.leagueBox()->currentText(), "All leagues");
      EXPECT_EQ(e.nextSpinner()->value(), 3);
      EXPECT_EQ(e.nextSpinner()->maximum(), 7);
      EXPECT_EQ(bool(e.seasonBox()), s.seasonLabel != nullptr);
      if (e.seasonBox()) { EXPECT_EQ(e.seasonBox()->currentText(), "Current season"); }
      EXPECT_FALSE(e.lastBox());
      // Fatal, because the block below indexes the expected styles by the box's own entries;
      // presence and count must both agree first.
      ASSERT_EQ(bool(e.styleBox()), !s.styles.empty());
      if (e.styleBox()) {
        ASSERT_EQ(e.styleBox()->count(), int(s.styles.size()));
        for (int i = 0; i < e.styleBox()->count(); ++i)
          EXPECT_EQ(e.styleBox()->itemText(i).toStdString(), s.styles[size_t(i)]);
        EXPECT_EQ(e.styleBox()->currentIndex(), s.style);
      }
      // The choices are widened before the export, which has to yield at least one data row:
      // threshold 0 on frmfarnel, the last season entry where there is a combo, and the longest
      // range of days.
      if (auto* farnel = qobject_cast<ui::FarnelWindow*>(w)) farnel->pointsSpinner()->setValue(0);
      if (e.seasonBox()) e.seasonBox()->setCurrentIndex(3);
      e.nextSpinner()->setValue(7);

      const Path file = out.path() / (std::string(s.name) + ".xls");
      // The file name must be queued before the click, since a save dialog with nothing queued
      // counts as cancelled.
      program.prompter.saves.push_back(file.string());
      click(page, "cmdsave");
      ASSERT_TRUE(w->isVisible()) << "the window stays for the next export";
      EXPECT_EQ(program.prompter.prompts.back().line(), "Export.: Seems to be OK!");
      const std::vector<std::string> rows = sheetRows(file);
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows[0], header(s.schema));
      // The header is counted too, so more than one row means at least one game.
      EXPECT_GT(rows.size(), 1u) << "coming games in the next eight days";
      EXPECT_FALSE(ctx().tables().isOpen(slotOf(s.table))) << "the table closes after the export";
      look(w, page, s.name);
      click(page, "cmdcancel");
      EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(shown);
  }
}

TEST_F(CustomerExportScreens, FarnelSpinnersAreCoupled) {
  openWindowFromHome(program, "frmfarnel", [&](QWidget& widget) {
    auto* w = qobject_cast<ui::FarnelWindow*>(&widget);
    ASSERT_TRUE(w);
    zelkor::ui::SpinBox *last = w->lastSpinner(), *direct = w->directSpinner(), *points = w->pointsSpinner();
    EXPECT_EQ(last->value(), 5);
    EXPECT_EQ(last->minimum(), 3);
    EXPECT_EQ(last->maximum(), 15);
    EXPECT_EQ(direct->value(), 1);
    EXPECT_EQ(direct->maximum(), 3);
    EXPECT_EQ(points->value(), 7);
    EXPECT_EQ(points->maximum(), 11);
    // Typed, then the spinners stepped: the typed threshold is replaced.
    points->setValue(2);
    // The expected numbers fit a maximum of twice the last games plus the direct games, 2 * 10 + 1
    // = 21, and a value of seven tenths of it, 7 * 21 / 10 = 14 in whole numbers.
    last->stepBy(5);
    EXPECT_EQ(last->value(), 10);
    EXPECT_EQ(points->maximum(), 21);
    EXPECT_EQ(points->value(), 14);
    // The maximum becomes 2 * 10 + 3 = 23, but the value expected after a direct step is 13, not
    // the 16 that seven tenths would give.
    direct->stepBy(2);
    EXPECT_EQ(points->maximum(), 23);
    EXPECT_EQ(points->value(), 13);
    // Asks for 30 and is held at 15. The maximum is then 2 * 15 + 3 = 33, and the threshold 231 /
    // 10 is cut to 23.
    last->stepBy(20);
    EXPECT_EQ(last->value(), 15) << "the arrows stop at 15";
    EXPECT_EQ(w->options().threshold, 7 * 33 / 10);
    EXPECT_EQ(w->options().lastGames, 15);
    EXPECT_EQ(w->options().directGames, 3);
  });
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
