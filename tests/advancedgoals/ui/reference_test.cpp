// The played reference games through the window over the small generated
// folder: the period's list, a choice at the minute of the moment, the
// teams by code with the game's own ratings, "Keep settings", and the run
// that counts only the days before the game with the markets it won.

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "advancedgoals/reference.h"
#include "advancedgoals/ui/conditionrows.h"
#include "advancedgoals/ui/filtercontrols.h"
#include "advancedgoals/ui/referencegames.h"
#include "football/goalminutes.h"
#include "windowfixture.h"

namespace zelkor::advancedgoals::uitest {
namespace {

class AgsPlayedReferenceWindow : public WindowFixture {
 protected:
  // The list of 20-26 February 2025 at `minute`.
  void refresh(ui::AgsWindow& w, int minute) {
    // All three controls are set before the click, so the list is built for this period and this
    // minute together.
    child<QDateEdit>(&w, "date1")->setDate(QDate(2025, 2, 20));
    child<QDateEdit>(&w, "date2")->setDate(QDate(2025, 2, 26));
    child<QSpinBox>(&w, "spnminplayed")->setValue(minute);
    click(&w, "cmdrefresh1");
  }
  // The first game entry whose game has a goal by minute 30, 1-based.
  int gameWithEarlyGoal(ui::AgsWindow& w) {
    // Returns an entry number counted from 1, as `choose` and `position` count, so index i is
    // returned as i + 1. 0 means that no listed game qualifies, and callers assert against it
    // before using the number.
    auto* list = child<QComboBox>(&w, "cmbplayedgames");
    const Table& m = ctx().tables().at(zelkor::slot::meciuri);
    for (int i = 0; i < list->count(); ++i) {
      const std::string code = list->itemText(i).left(10).toStdString();
      // A game entry has its code in the first ten characters and a bar at index 11; the prompt,
      // headings and separators are passed over. The length is tested first, so `at(11)` is
      // reached only on texts of 20 characters or more.
      if (list->itemText(i).size() < 20 || list->itemText(i).at(11) != '|') continue;
      // Finds the game's row by its trimmed code and adds the goals of both sides in minutes 1 to
      // 30. One such goal is enough: the score at the minutes 45 and 70 used below is then not
      // 0-0.
      for (int r : m.rows())
        if (text::trim(m.raw(m.field("codmeci"), r)) == code)
          if (football::goalsInWindow(m.raw(m.field("mgolh"), r), 1, 30) + football::goalsInWindow(m.raw(m.field("mgola"), r), 1, 30) > 0)
            return i + 1;
    }
    return 0;
  }
};

// The expected entries come from `playedGamesList` called with the same period and minute as the
// window, so the test compares the two position by position instead of holding a fixed list.
TEST_F(AgsPlayedReferenceWindow, TheListOfAPeriodMatchesTheEngine) {
  auto w = open();
  auto* list = child<QComboBox>(w.get(), "cmbplayedgames");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->itemText(0).toStdString(), kPlayedPrompt);
  EXPECT_EQ(child<QDateEdit>(w.get(), "date1")->date(), QDate(2025, 2, 28));
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnminplayed")->value(), 45);

  refresh(*w, 60);
  const Table& m = ctx().tables().at(zelkor::slot::meciuri);
  // A new `DatedRecords` knows no rows, so it is filled from the match table before the list
  // function receives it.
  football::DatedRecords dated;
  dated.update(m, m.field("codmeci"), m.field("sezonul"), m.field("datameci"));
  const auto items = playedGamesList(m, dated, Date::fromYmd(2025, 2, 20), Date::fromYmd(2025, 2, 26), 60);
  // Keeps the comparison below from passing on an empty or nearly empty list.
  ASSERT_GT(items.size(), 10u);
  ASSERT_EQ(list->count(), int(items.size()));
  auto* model = list->model();
  for (size_t k = 0; k < items.size(); ++k) {
    SCOPED_TRACE(k);
    // A separator has no text to compare but still takes a place in the combo box, so k must go on
    // counting it to stay in step with the combo's indexes.
    if (items[k].kind == PlayedListItem::Kind::Separator) continue;
    EXPECT_EQ(list->itemText(int(k)).toStdString(), items[k].text);
    // Headings sit in the list as entries without the enabled flag, so a user cannot pick them;
    // each other compared entry must carry it.
    const bool enabled = model->flags(model->index(int(k), 0)) & Qt::ItemIsEnabled;
    EXPECT_EQ(enabled, items[k].kind != PlayedListItem::Kind::Heading);
  }
  EXPECT_EQ(list->currentIndex(), 0);

  // A reversed period lists the prompt alone.
  child<QDateEdit>(w.get(), "date1")->setDate(QDate(2025, 2, 27));
  child<QDateEdit>(w.get(), "date2")->setDate(QDate(2025, 2, 20));
  // From 27 back to 20 February: the list, which held more than ten entries a moment ago, must
  // shrink to one.
  click(w.get(), "cmdrefresh1");
  EXPECT_EQ(list->count(), 1);
}

TEST_F(AgsPlayedReferenceWindow, AChoiceSetsTheConditionsAtTheMinuteOfTheMoment) {
  // With both options off, a choice only fills the controls and starts no run, and it puts the
  // odds filters back. Both effects are checked below.
  ctx().state().options.vpoptioncalculateadvgoals = 0;
  ctx().state().options.vpoptionkeepsettingsadvgoals = 0;
  auto w = open();
  // The list is built at minute 5, but the spinner stands at 70 when the game is chosen. The two
  // minutes differ on purpose: a choice that took the minute of the list would put 5 in the rows
  // instead of 70.
  refresh(*w, 5);
  const int entry = gameWithEarlyGoal(*w);
  ASSERT_GT(entry, 0);
  // The user moves the odds filter and the rows, then the minute after Refresh.
  choose(w.get(), "cmbodds", 3);
  // Moves row 4 away from its opening state, so the loop below also proves that the choice resets
  // rows the user has touched.
  child<QCheckBox>(w.get(), "chkresult4")->click();
  child<QSpinBox>(w.get(), "spnminplayed")->setValue(70);
  choose(w.get(), "cmbplayedgames", entry);

  // `entry` counts from 1 and `itemText` from 0, hence the minus one.
  const std::string code = child<QComboBox>(w.get(), "cmbplayedgames")->itemText(entry - 1).left(10).toStdString();
  // Reads the same game directly at minute 70; the values it returns are the expected ones for all
  // the controls checked below.
  const auto g = readReferenceGame(ctx().tables().at(zelkor::slot::meciuri), ctx().tables().at(zelkor::slot::campionate),
                                   code, 70);
  ASSERT_TRUE(g);
  EXPECT_EQ(w->state().vpcodmeci1, code);
  EXPECT_EQ(w->state().vpdatameciplayed, g->date);
  EXPECT_EQ(w->state().vpgameodds, g->odds);
  EXPECT_EQ(position(w.get(), "cmbtara"), g->leaguePlace);
  EXPECT_EQ(ui::teamCodeOf(child<QComboBox>(w.get(), "cmbelohome")->currentText().toStdString()), g->homeCode);
  EXPECT_EQ(ui::teamCodeOf(child<QComboBox>(w.get(), "cmbeloaway")->currentText().toStdString()), g->awayCode);
  // The spinner holds whole numbers, so the rating is cut and not rounded: 1512.8 would show as
  // 1512.
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnelohome")->value(), int(g->eloHome));
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnelohomediff")->value(), 75);
  EXPECT_EQ(child<QSpinBox>(w.get(), "spneloaway")->value(), int(g->eloAway));

  // One text for each of the six rows, row n taking index n - 1. Every row receives its text and
  // the minute, but only row 1 is ticked and has its combo box enabled.
  const auto texts = scoreStateTexts(g->home, g->away);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const std::string num = std::to_string(n);
    EXPECT_EQ(child<QCheckBox>(w.get(), ("chkresult" + num).c_str())->isChecked(), n == 1);
    EXPECT_EQ(child<QComboBox>(w.get(), ("cmbresult" + num).c_str())->currentText().toStdString(), texts[size_t(n - 1)]);
    EXPECT_EQ(child<QComboBox>(w.get(), ("cmbresult" + num).c_str())->isEnabled(), n == 1);
    EXPECT_EQ(child<QSpinBox>(w.get(), ("spnresult" + num).c_str())->value(), 70);
  }
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnlastminute")->value(), 90);
  EXPECT_EQ(w->conditions().mode(), Combination::Custom);
  // "Keep settings" off: the odds filters back on entry 1, 1 to 3, disabled.
  EXPECT_EQ(position(w.get(), "cmbodds"), 1);
  EXPECT_FALSE(child<QDoubleSpinBox>(w.get(), "spnodds1")->isEnabled());
  EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(w.get(), "spnodds2")->value(), 3);
  // Nothing ran.
  EXPECT_EQ(w->state().vpselectplayed, 0);
  EXPECT_EQ(games().count(), 0);

  // With "Keep settings" on the odds filters stay as the user left them.
  ctx().state().options.vpoptionkeepsettingsadvgoals = 1;
  choose(w.get(), "cmbodds", 3);
  // Read before the same game is chosen again, so an equal value afterwards shows that the choice
  // left the bound alone.
  const double low = child<QDoubleSpinBox>(w.get(), "spnodds1")->value();
  choose(w.get(), "cmbplayedgames", entry);
  EXPECT_EQ(position(w.get(), "cmbodds"), 3);
  EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(w.get(), "spnodds1")->value(), low);

  // The prompt and a heading do nothing.
  w->state().vpcodmeci1 = "0000000000";
  // The code field was overwritten just above, so a choice that applied a game would show as a
  // change in it.
  choose(w.get(), "cmbplayedgames", 1);
  choose(w.get(), "cmbplayedgames", 3);
  EXPECT_EQ(w->state().vpcodmeci1, "0000000000");
}

TEST_F(AgsPlayedReferenceWindow, TheRunCountsOnlyEarlierDaysAndMarksTheMarketsTheGameWon) {
  // With this option on, choosing the game starts the run by itself, which is why `calculate` is
  // not called here.
  ctx().state().options.vpoptioncalculateadvgoals = 1;
  auto w = open();
  refresh(*w, 45);
  const int entry = gameWithEarlyGoal(*w);
  ASSERT_GT(entry, 0);
  choose(w.get(), "cmbplayedgames", entry);
  const std::string code = child<QComboBox>(w.get(), "cmbplayedgames")->itemText(entry - 1).left(10).toStdString();
  const auto g = readReferenceGame(ctx().tables().at(zelkor::slot::meciuri), ctx().tables().at(zelkor::slot::campionate),
                                   code, 45);
  ASSERT_TRUE(g);
  // The flag is 0 here as well as in the test where nothing ran; it is the filled games table that
  // tells the two cases apart.
  EXPECT_EQ(w->state().vpselectplayed, 0);
  const Table& t = games();
  ASSERT_GT(t.count(), 0);
  const Field day = t.field("datameci");
  // The comparison is strict. For a reference game on 22 February a game of the 21st may count,
  // while one of the 22nd may not, and that shuts out the reference game itself too.
  for (int r : t.rows()) ASSERT_LT(t.date(day, r).julian(), g->date.julian()) << t.str(t.field("codmeci"), r);
  // The list stays on the chosen game after its run.
  EXPECT_EQ(position(w.get(), "cmbplayedgames"), entry);

  // The goal minutes of both sides are evaluated within the minutes set in the markets panel, the
  // same window that the run used.
  const ReferenceWindowValues v = referenceWindowValues(g->mgolh, g->mgola, child<QSpinBox>(&w->markets(), "spnmin1")->value(),
                                                        child<QSpinBox>(&w->markets(), "spnmin2")->value());
  // Marking writes into `highmarket`, so it is done on a copy and the table filled by the window
  // stays as the run left it. The loop below uses one record number for both tables and so relies
  // on the copy keeping the rows in place.
  Table copy = markets().clone("marks");
  const int expected = markReferenceMarkets(copy, v);
  int marked = 0;
  for (int r : markets().rows()) {
    const bool on = markets().num(markets().field("highmarket"), r) == 1;
    marked += on;
    EXPECT_EQ(on, copy.num(copy.field("highmarket"), r) == 1) << markets().str(markets().field("market0"), r) << " "
                                                              << markets().str(markets().field("filtruf"), r);
  }
  EXPECT_EQ(marked, expected);
  // Without this, a run that marked nothing would agree with an expectation of no marks.
  EXPECT_GT(marked, 0);

  // A run the user starts puts the list back on its prompt.
  click(w.get(), "cmdCalculate");
  EXPECT_EQ(position(w.get(), "cmbplayedgames"), 1);
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest

#include "advancedgoals/ui/goalpages.h"
#include "data/liveadv.h"
#include "support/ftpserver.h"
#include "support/livefile.h"
#include "support/netfolder.h"
#include "support/tempdir.h"
#include "ui/backgroundtransfer.h"
#include "ui/flashbutton.h"

#include <filesystem>
#include <fstream>

namespace zelkor::advancedgoals::uitest {
namespace {

using zelkor::testing::LiveLine;

// Reads in binary mode and through stream buffer iterators, so line ends and blanks are kept and
// two results can be compared byte for byte. A file that cannot be opened gives an empty string.
std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Today's live games from a loopback FTP server.
class AgsLiveReferenceWindow : public WindowFixture {
 protected:
  // Points the window's live settings at the loopback server. The login goes into the settings and
  // the password only into the secret store, a split that the failure test relies on when it
  // searches files and tables for the password.
  AgsLiveReferenceWindow()
      : served("zk-agslive-served"),
        account{"live@zelkor.test", "p@ss:w/rd"},
        ftp(std::make_unique<zelkor::testing::LoopbackFtp>(served.path(), account)) {
    ctx().services().secrets = &secrets;
    // The password contains characters that separate the parts of a URL, so the login works only
    // if they are not taken for such separators.
    secrets.set(kSecretLivePassword, account.password);
    auto& s = ctx().state().server;
    s.vpliveuser = account.login;
    // The port is asked of the running server, so the address can be put together only after `ftp`
    // exists.
    s.vpsursalivegoals = "ftp://127.0.0.1:" + std::to_string(ftp->port()) + "/liveupdate.dbf";
    ctx().state().options.vpoptioncalculateadvgoals = 0;
  }
  void serve(const std::vector<LiveLine>& lines) {
    zelkor::testing::writeLiveFile(ctx().files(), served.path() / "liveupdate.dbf", lines);
  }
  // A game of the match table, its code.
  std::string someGame() {
    // Takes the record in the middle: with 401 records, number 200. Other tests use record 1 as a
    // second game and need the two to differ.
    const Table& m = ctx().tables().at(zelkor::slot::meciuri);
    return m.str(m.field("codmeci"), m.recordCount() / 2);
  }
  // Refresh Live, waiting for the transfer to end.
  void refreshNow(ui::AgsWindow& w) {
    w.liveGames().bounds().timeouts = {5, 5};
    click(&w, "cmdrefresh");
    // ASSERT leaves only this helper, not the test that called it, and it compiles only because
    // the helper returns void.
    ASSERT_TRUE(zelkor::testing::waitFor([&] { return !w.liveGames().busy(); }, 20000));
    // Lets events still queued when the transfer ended reach the window before the caller reads
    // the list.
    QApplication::processEvents();
  }
  // The window as an opener starts it, waiting for the opening's download.
  std::unique_ptr<ui::AgsWindow> openWith(const std::string& code, const std::string& home = {},
                                          const std::string& away = {}) {
    // Builds the window directly, since the opener's code and team names are constructor
    // arguments. The time limits are set before it is shown and before events are processed.
    auto w = std::make_unique<ui::AgsWindow>(ctx(), app::agsHost(*pw.window), ui::AgsWindowArgs{code, home, away},
                                             pw.window.get());
    w->liveGames().bounds().timeouts = {5, 5};
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT.
    EXPECT_TRUE(zelkor::testing::waitFor([&] { return !w->liveGames().busy(); }, 20000));
    QApplication::processEvents();
    return w;
  }
  // n must be 1 to 6, as in the control names; the found control is used without a check for null.
  // The same holds for `minute`.
  std::string box(const ui::AgsWindow& w, int n) const {
    return w.findChild<QComboBox*>(("cmbresult" + std::to_string(n)).c_str())->currentText().toStdString();
  }
  int minute(const ui::AgsWindow& w, int n) const {
    return w.findChild<QSpinBox*>(("spnresult" + std::to_string(n)).c_str())->value();
  }
  // The order of these members matters: `ftp` is built from the folder and the account, so both
  // must come before it. Destruction runs the other way, which ends the server before its folder
  // goes.
  zelkor::testing::TempDir served;
  zelkor::testing::FtpAccount account;
  std::unique_ptr<zelkor::testing::LoopbackFtp> ftp;
  zelkor::testing::net::MemorySecrets secrets;
};

TEST_F(AgsLiveReferenceWindow, ARefreshListsTheGamesAndAChoiceSetsTheRows) {
  const std::string code = someGame();
  serve({{code, "60'", "1", "0"}, {"0101999991", "FT", "2", "2"}});
  auto w = open();
  refreshNow(*w);
  auto* list = child<QComboBox>(w.get(), "cmblivegames");
  ASSERT_EQ(list->count(), 3);
  EXPECT_TRUE(list->itemText(1).startsWith(QString::fromStdString(code)));
  choose(w.get(), "cmblivegames", 2);
  EXPECT_EQ(w->state().vpcodmeci1, code);
  // All six texts follow from the score 1-0: one goal is under 2.5, the away side has none, and
  // the home lead is 1.
  const std::array<const char*, 6> texts = {"1-0", "H leads", "Under 2.5", "NG", "H leads 1", "1-0"};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const std::string num = std::to_string(n);
    EXPECT_EQ(child<QComboBox>(w.get(), ("cmbresult" + num).c_str())->currentText().toStdString(), texts[size_t(n - 1)]);
    EXPECT_EQ(child<QSpinBox>(w.get(), ("spnresult" + num).c_str())->value(), 60);
    EXPECT_EQ(child<QCheckBox>(w.get(), ("chkresult" + num).c_str())->isChecked(), n == 1);
  }
  EXPECT_EQ(w->conditions().mode(), Combination::Custom);

  // The next refresh selects the reference game's entry again, wherever
  // the order by minute puts it.
  serve({{"0101999991", "10'", "0", "0"}, {code, "61'", "5", "1"}});
  // The game moves from index 1 to index 2, because the other one, now at minute 10, comes before
  // its minute 61. Keeping the old index would select the wrong game.
  refreshNow(*w);
  EXPECT_EQ(list->currentIndex(), 2);
  EXPECT_TRUE(list->currentText().startsWith(QString::fromStdString(code)));
  // 5-1 has no entry: c1 is off and the status line says so.
  EXPECT_FALSE(child<QCheckBox>(w.get(), "chkresult1")->isChecked());
  EXPECT_EQ(w->liveGames().lastStatus(), "The score 5-1 has no entry: c1 is off.");
  // The other rows are still filled from a score that row 1 cannot show: 5 - 1 is a lead of 4.
  EXPECT_EQ(child<QComboBox>(w.get(), "cmbresult5")->currentText(), "H leads 4");
}

TEST_F(AgsLiveReferenceWindow, AGameNotYetStartedClearsTheRowsUntilItsKickOff) {
  const std::string code = someGame();
  // A clock time in place of the minute, with both goal fields blank, is how the file describes a
  // game that has not started.
  serve({{code, "18:30", "", ""}});
  auto w = open();
  refreshNow(*w);
  choose(w.get(), "cmblivegames", 2);
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(child<QCheckBox>(w.get(), ("chkresult" + std::to_string(n)).c_str())->isChecked()) << n;
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnresult1")->value(), 90);
  // 1 while the chosen game waits for its kick-off; the refresh that brings minute 1 must set it
  // back to 0.
  EXPECT_EQ(w->state().vp1stlive3, 1);
  serve({{code, "1'", "0", "0"}});
  refreshNow(*w);  // the game is selected again and applied
  EXPECT_TRUE(child<QCheckBox>(w.get(), "chkresult1")->isChecked());
  EXPECT_EQ(child<QComboBox>(w.get(), "cmbresult1")->currentText(), "0-0");
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnresult1")->value(), 1);
  EXPECT_EQ(w->state().vp1stlive3, 0);
}

TEST_F(AgsLiveReferenceWindow, FailuresKeepTheListAndTheOldFile) {
  const std::string code = someGame();
  serve({{code, "20'", "0", "0"}});
  auto w = open();
  refreshNow(*w);
  auto* list = child<QComboBox>(w.get(), "cmblivegames");
  ASSERT_EQ(list->count(), 2);
  // The downloaded copy in the work folder. Its bytes are kept so that a failed refresh can be
  // shown to leave it untouched.
  const Path local = ctx().folders().work / ctx().state().server.vpdestinlivegoals;
  const std::string before = readAll(local);

  // A broken file on the server: the old one stays, the list on its prompt.
  { std::ofstream(served.path() / "liveupdate.dbf", std::ios::binary | std::ios::trunc) << "no table"; }
  // The broken file is complete by now: the stream that wrote it was a temporary, closed at the
  // end of its own statement.
  refreshNow(*w);
  EXPECT_EQ(readAll(local), before);
  // Only the selection falls back to the prompt; the entries stay, as the count of 2 further down
  // confirms.
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(zelkor::ui::flashFace(child<QAbstractButton>(w.get(), "cmdrefresh")), "#ff0000");

  // A refused login, then a closed port: one message each, the list unchanged.
  const std::string refused = "n0t:th@t/one";
  secrets.set(kSecretLivePassword, refused);
  // Counted anew before each failure, so the plus one means exactly one more message for that
  // refresh.
  size_t told = pw.prompter.told().size();
  refreshNow(*w);
  ASSERT_EQ(pw.prompter.told().size(), told + 1);
  EXPECT_EQ(pw.prompter.toldLines().back(), "Info.: The live games are not available now. Please retry.");
  // The right password is restored first, so that the stopped server is the only cause of the
  // second failure.
  secrets.set(kSecretLivePassword, account.password);
  ftp->stop();
  told = pw.prompter.told().size();
  refreshNow(*w);
  ASSERT_EQ(pw.prompter.told().size(), told + 1);
  EXPECT_EQ(pw.prompter.toldLines().back(), "Info.: The live games are not available now. Please retry.");
  EXPECT_EQ(list->count(), 2);

  // Neither password is in a file of the data folder (the error log
  // `erori` among them), a row of any open table (the settings among them),
  // a box or the status line.
  ASSERT_TRUE(ctx().folders().erori.string().starts_with(ctx().folders().work.string()));
  // Both passwords are searched for, the accepted one and the refused one, since a failed login
  // could leave its traces elsewhere than a good one.
  for (const std::string& secret : {account.password, refused}) {
    SCOPED_TRACE(secret);
    // Covers subfolders too. The assertion above places the error log under this folder, so the
    // walk reaches it if it exists.
    for (const auto& e : std::filesystem::recursive_directory_iterator(ctx().folders().work)) {
      if (!e.is_regular_file()) continue;
      EXPECT_EQ(readAll(e.path()).find(secret), std::string::npos) << e.path();
    }
    for (int slot : ctx().tables().openSlots()) {
      const Table& t = ctx().tables().at(slot);
      for (const FieldDef& f : t.schema()) {
        // Only character and memo fields are searched as text; the other types are skipped.
        if (f.type != FieldType::Character && f.type != FieldType::Memo) continue;
        const Field field = t.field(f.name);
        // Record numbers start at 1, so the loop includes `recordCount` itself.
        for (int rec = 1; rec <= t.recordCount(); ++rec)
          ASSERT_EQ(t.str(field, rec).find(secret), std::string::npos) << t.name() << "." << f.name << " " << rec;
      }
    }
    for (const auto& p : pw.prompter.prompts) EXPECT_EQ(p.text.find(secret), std::string::npos) << p.line();
    EXPECT_EQ(ctx().progress().statusText().find(secret), std::string::npos);
    EXPECT_EQ(w->liveGames().lastStatus().find(secret), std::string::npos);
  }
}

// A tick of "Auto refresh" that falls due while a run is busy is skipped:
// the run reads the upcoming list's shown rows from the host, and the tick
// is sent from there. The same tick outside a run refreshes.
TEST_F(AgsLiveReferenceWindow, ATimerTickDuringARunIsSkipped) {
  const std::string code = someGame();
  serve({{code, "60'", "1", "0"}});
  // The hook is put into this copy of the host before the window is built, because the window
  // receives the host in its constructor.
  AgsHost host = app::agsHost(*pw.window);
  // Null keeps the hook below passive. It is set only just before the run under test, so calls
  // made while the window opens send no tick, and `live` is never used before it is assigned.
  QTimer* timer = nullptr;
  ui::LiveGames* live = nullptr;
  auto downloadRunning = [&] { return live->findChild<zelkor::ui::BackgroundTransfer*>()->running(); };
  int ticks = 0;
  bool downloading = false;
  // The previous function is captured by value under `shown`, because this assignment replaces it;
  // the hook passes the call on, or answers with no value if there was none.
  host.shownRows = [&, shown = host.shownRows](int slot) {
    if (timer) {
      ++ticks;
      // Emits the timer's signal by name, so the tick happens at this point inside the run and not
      // when the interval ends.
      EXPECT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
      // Once true it stays true, so a download seen at any tick is still known after the run.
      downloading = downloading || downloadRunning();
    }
    return shown ? shown(slot) : std::nullopt;
  };
  // "0123456789": the upcoming list is the source of the run.
  auto w = std::make_unique<ui::AgsWindow>(ctx(), host, ui::AgsWindowArgs{"0123456789", "", ""}, pw.window.get());
  live = &w->liveGames();
  live->bounds().timeouts = {5, 5};
  w->show();
  w->activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(zelkor::testing::waitFor([&] { return !live->busy(); }, 20000));
  QApplication::processEvents();
  auto* list = child<QComboBox>(w.get(), "cmblivegames");
  ASSERT_EQ(list->count(), 2);

  // The server now has one game more than the list. A download that slipped through would raise
  // the count from 2 to 3.
  serve({{code, "61'", "1", "0"}, {"0101999991", "10'", "0", "0"}});
  ctx().state().options.vpoptioncalculateadvgoals = 1;
  timer = w->findChild<QTimer*>("TimerRefresh");
  ASSERT_TRUE(timer);
  choose(w.get(), "cmblivegames", 1);  // the prompt applies the opening code, then the run
  // Proves that the hook was reached during the run; with no tick at all, the next check would
  // pass without testing anything.
  EXPECT_GE(ticks, 1);
  EXPECT_FALSE(downloading);  // the tick started no download
  // Gives a download that started late the time to arrive before the count is checked again.
  QTest::qWait(300);
  EXPECT_EQ(list->count(), 2);

  // Takes the timer out of the hook while keeping it for one last tick, so the host sends no more
  // of its own.
  QTimer* due = std::exchange(timer, nullptr);
  EXPECT_TRUE(QMetaObject::invokeMethod(due, "timeout"));
  // Can be checked at once, because the signal's receivers in this thread run before
  // `invokeMethod` returns.
  EXPECT_TRUE(downloadRunning());
  ASSERT_TRUE(zelkor::testing::waitFor([&] { return !live->busy(); }, 20000));
  QApplication::processEvents();
  EXPECT_EQ(list->count(), 3);
}

TEST_F(AgsLiveReferenceWindow, TheOpeningAppliesTheCodeOfEachOpener) {
  const Table& m = ctx().tables().at(zelkor::slot::meciuri);
  const std::string live = someGame();
  const std::string other(text::trim(m.str(m.field("codmeci"), 1)));
  // `other` is left out of the served file and stands for a game that is not live, which holds
  // only if the codes differ.
  ASSERT_NE(live, other);
  serve({{"0101999991", "FT", "2", "2"}, {live, "60'", "1", "0"}});
  const Path local = ctx().folders().work / ctx().state().server.vpdestinlivegoals;

  {
    SCOPED_TRACE("a live game: its entry, minute and score, the tab caption");
    // Each block's window is destroyed at its closing brace, so no two of them are open together.
    auto w = openWith(live, "Opener home", "Opener away");
    auto* list = child<QComboBox>(w.get(), "cmblivegames");
    ASSERT_EQ(list->count(), 3);
    // Served second but listed first: the finished game comes after the one at minute 60.
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(w->state().vpcodmeci1, live);
    EXPECT_EQ(box(*w, 1), "1-0");
    EXPECT_EQ(minute(*w, 1), 60);
    EXPECT_TRUE(child<QCheckBox>(w.get(), "chkresult1")->isChecked());
    // The caption is the entry without its first 15 characters, so it starts at the minute. The
    // opener's team names do not appear in it.
    EXPECT_EQ(child<QTabWidget>(w.get(), "pgf")->tabText(0), list->currentText().mid(15).trimmed());
    EXPECT_TRUE(child<QTabWidget>(w.get(), "pgf")->tabText(0).startsWith("60' "));
  }
  {
    SCOPED_TRACE("a game not live: the prompt, its league at 0-0 and minute 1");
    auto w = openWith(other, "Opener home", "Opener away");
    EXPECT_EQ(child<QComboBox>(w.get(), "cmblivegames")->currentIndex(), 0);
    EXPECT_EQ(w->state().vpcodmeci1, other);
    // The league is the first four characters of the code; 0101999991 would give 0101.
    EXPECT_EQ(position(w.get(), "cmbtara"), leagueEntry(other.substr(0, 4)));
    EXPECT_EQ(box(*w, 1), "0-0");
    EXPECT_EQ(minute(*w, 1), 1);
    EXPECT_EQ(child<QTabWidget>(w.get(), "pgf")->tabText(0), "Goals' statistics 1");  // the prompt keeps it
  }
  {
    SCOPED_TRACE("the upcoming list: the prompt and its source");
    auto w = openWith("0123456789");
    EXPECT_EQ(child<QComboBox>(w.get(), "cmblivegames")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(w.get(), "cmblivegames")->count(), 3);  // downloaded
    EXPECT_EQ(child<QComboBox>(w.get(), "cmbtara")->currentText(), "Upcoming");
  }
  {
    SCOPED_TRACE("no game: nothing downloaded");
    // The earlier blocks left a downloaded file here. With it removed, its absence after the
    // opening proves that no download took place.
    std::filesystem::remove(local);
    auto w = openWith("9999999999");
    EXPECT_EQ(child<QComboBox>(w.get(), "cmblivegames")->count(), 1);
    EXPECT_FALSE(std::filesystem::exists(local));
    EXPECT_EQ(w->state().vpcodmeci1, "0000000000");
  }
}

TEST_F(AgsLiveReferenceWindow, WithoutALiveAccountTheOpeningReadsTheFileInPlaceAndTellsNothing) {
  // The constructor has set a login; clearing it leaves the opening with no account to download
  // with, so the file is written straight to the local path.
  ctx().state().server.vpliveuser.clear();
  const std::string live = someGame();
  const Path local = ctx().folders().work / ctx().state().server.vpdestinlivegoals;
  zelkor::testing::writeLiveFile(ctx().files(), local, {{live, "30'", "0", "2"}});
  // Cleared just before the opening, so whatever `told` holds afterwards came from it.
  pw.prompter.clear();
  auto w = openWith(live);
  EXPECT_TRUE(pw.prompter.told().empty());
  EXPECT_EQ(child<QComboBox>(w.get(), "cmblivegames")->currentIndex(), 1);
  EXPECT_EQ(box(*w, 1), "0-2");
  EXPECT_EQ(minute(*w, 1), 30);

  // No file either: the code applied from the prompt, still without a box.
  std::filesystem::remove(local);
  auto again = openWith(live);
  EXPECT_TRUE(pw.prompter.told().empty());
  EXPECT_EQ(child<QComboBox>(again.get(), "cmblivegames")->count(), 1);
  EXPECT_EQ(box(*again, 1), "0-0");
  EXPECT_EQ(minute(*again, 1), 1);
  // The button itself still says why nothing comes.
  click(again.get(), "cmdrefresh");
  EXPECT_EQ(pw.prompter.toldLines().back(), "Info.: The live games are not available now. Please retry.");
}

TEST_F(AgsLiveReferenceWindow, KeepSettingsDecidesTheOddsFiltersOfANewGame) {
  const Table& m = ctx().tables().at(zelkor::slot::meciuri);
  const std::string first = someGame();
  const std::string second(text::trim(m.str(m.field("codmeci"), 1)));
  // The order by minute puts the first game, at 20, on entry 2 and the second, at 30, on entry 3,
  // after the prompt.
  serve({{first, "20'", "0", "0"}, {second, "30'", "1", "1"}});
  for (int keep : {0, 1}) {
    SCOPED_TRACE(keep);
    // Set before the window opens, so each pass runs wholly under one value of the option.
    ctx().state().options.vpoptionkeepsettingsadvgoals = keep;
    auto w = open();
    refreshNow(*w);
    choose(w.get(), "cmblivegames", 2);
    choose(w.get(), "cmbodds", 3);
    choose(w.get(), "cmblivegames", 3);  // another game
    auto* low = child<QDoubleSpinBox>(w.get(), "spnodds1");
    auto* high = child<QDoubleSpinBox>(w.get(), "spnodds2");
    if (keep == 0) {
      EXPECT_EQ(position(w.get(), "cmbodds"), 1);
      EXPECT_FALSE(low->isEnabled());
      EXPECT_DOUBLE_EQ(high->value(), 3);
    } else {
      // Re-centred on the new game's price of that entry.
      EXPECT_EQ(position(w.get(), "cmbodds"), 3);
      EXPECT_TRUE(low->isEnabled());
      // Entry 3 goes with index 1 of the prices, which by now are those of the second game. A
      // price of 3.40 with an edge of 0.10 would give an upper bound of 3.50; the tolerance allows
      // for rounding to two decimals.
      EXPECT_NEAR(high->value(), w->state().vpgameodds[1] + w->state().vpoddsedge, 0.005);
    }
  }
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest
