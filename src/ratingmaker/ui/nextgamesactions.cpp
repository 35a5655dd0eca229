// The next-games list's commands of the rating-systems page: Calculate,
// the click that picks a game for the back-test, the right click that
// opens My games.
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>

#include "data/catalogue.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "platform/text.h"
#include "ratingmaker/backtest.h"
#include "ratingmaker/nextgames.h"
#include "ratingmaker/ui/backtestpanel.h"
#include "ratingmaker/ui/systemspage.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/windowregistry.h"

namespace zelkor::ratingmaker::ui {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

Date dateOf(const QDateEdit* d) {
  const QDate v = d->date();
  return Date::fromYmd(v.year(), v.month(), v.day());
}

// Pads with blanks on the left: 7 in width 3 becomes two blanks and "7". A longer number stays
// whole.
std::string wide(int v, int width) {
  std::string s = std::to_string(v);
  if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
  return s;
}

}  // namespace

void SystemsPage::runShielded(const std::function<void()>& run) {
  // The run holds the window's thread: keys typed meanwhile wait in the
  // queue. They are read while the progress's filter still drops user
  // input, so an Esc never reaches the window's Return afterwards.
  ProgressRun shield(*progress_, 1);
  run();
  QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

// Keeps the addresses of the cache, state and progress, so these must outlive the page's use of
// them. Call it once, since a second call would connect the signals again. `registry` may be null.
void SystemsPage::attach(RatingMakerCache& cache, RatingMakerState& state, Progress& progress,
                         zelkor::ui::WindowRegistry* registry) {
  cache_ = &cache;
  state_ = &state;
  progress_ = &progress;
  registry_ = registry;
  connect(calculateNext_, &QPushButton::clicked, this, &SystemsPage::calculateNextGames);
  connect(next_, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { pickGame(); });
  connect(next_, &zelkor::ui::GridView::contextMenuAt, this, [this](int rec, int, QPoint) { openMyGames(rec); });
  connect(backTest_->calculateButton(), &QPushButton::clicked, this, &SystemsPage::runBackTest);
}

void SystemsPage::calculateNextGames() {
  if (!cache_) return;
  NextGamesOptions o;
  o.rows = rows();
  // Combo indexes start at 0, the options at 1; a box without a choice gives 0.
  o.league = leagues_->currentIndex() + 1;
  o.period = period_->currentIndex() + 1;
  o.first = dateOf(date1_);
  o.last = dateOf(date2_);
  // An empty text means no objection. The check comes before the grid is unbound, so a refusal
  // here leaves the shown list alone.
  if (const std::string refusal = calculateRefusal(o.rows, o.league); !refusal.empty()) {
    ctx_.prompter().tell(Icon::Stop, "Information.", refusal);
    return;
  }
  Table& list = ctx_.tables().at(slot::meciurigridrs21);
  // The grid lets go of the table while the run works on it, and is bound again on either outcome.
  next_->unbind();
  ListRun run;
  // A refusal is told with the list shown again; a fault (a failed write
  // of the list) is the error handler's.
  const bool ran = zelkor::ui::runTellingRefusals(
      ctx_.prompter(), "Error",
      [&] { runShielded([&] { run = ratingmaker::buildNextGames(ctx_, *cache_, *state_, o, *progress_); }); },
      [&] { next_->bind(list); });
  // `run` is filled by a run that came to its end, so its flag is read only then.
  if (ran && run.readFailed) ctx_.prompter().tell(Icon::Stop, "Info.", kReadFailure);
  next_->bind(list);
  // Keeps the current record if the grid has one, else takes the first.
  if (list.count() > 0) next_->setCurrentRecord(next_->currentRecord() > 0 ? next_->currentRecord() : 1);
  // The back-test half stays disabled until `pickGame` enables it for a game of this list.
  disablePast();
  // `pickGame` compares this mark with `revision_` and ignores clicks once the two differ.
  listRevision_ = revision_;
}

// Makes the clicked game the subject of the back-test: its code and two ratings go into the state,
// and the earlier results are wiped from the labels and the list.
void SystemsPage::pickGame() {
  if (!state_) return;
  const Table& list = ctx_.tables().at(slot::meciurigridrs21);
  const int rec = next_->currentRecord();
  if (rec <= 0 || list.count() == 0) return;
  // Rows changed since the list was calculated: its ratings are not those
  // of the rows, and the rows were never checked.
  if (!listRevision_ || *listRevision_ != revision_) return;
  enablePast();
  state_->vlcodmeciselected = std::string(text::trim(list.raw(list.field("codmeci"), rec)));
  state_->vphome = storedInt(list, list.field("home"), rec);
  state_->vpaway = storedInt(list, list.field("away"), rec);
  backTest_->homeBand()->setText(q("Home " + wide(state_->vphome, 3) + "+/-"));
  backTest_->awayBand()->setText(q("Away " + wide(state_->vpaway, 3) + "+/-"));
  // Direct children are enough here: the labels are matched by object name, and deeper ones are
  // left out.
  const QList<QLabel*> labels = backTest_->results()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  for (QLabel* l : labels) {
    if (l->objectName() == "Label1") l->setText("Total no. games: 0");
    for (const char* name : {"lblhome", "lbldraw", "lblaway", "lblover", "lblunder", "lblgg", "lblng"})
      if (l->objectName() == name) l->setText("0(0%) / +0%");
  }
  Table& past = ctx_.tables().at(slot::meciurigridrs22);
  // Unbound before the table is emptied. The grid is bound again below even if emptying failed, so
  // the list is not left without its table.
  backTest_->unbind();
  try {
    past.zap();
  } catch (const Failure& e) {
    ctx_.prompter().tell(Icon::Error, "Error", "The back-test list could not be emptied.\n\n" + e.message());
  }
  backTest_->bind(past);
}

// Puts together the arguments for "frmmygames": code, league name, date, round, both teams and
// five odds. The receiver reads them by place, so the order matters, and all of them are strings.
QVariantList SystemsPage::myGamesArgs(const Table& list, int rec) {
  auto trimmed = [&](const char* field) { return q(text::trim(list.raw(list.field(field), rec))); };
  const std::string code(text::trim(list.raw(list.field("codmeci"), rec)));
  // Reads up to two digits of the code from `at`: "0312" gives 3 at 0 and 12 at 2. A character
  // that is no digit gives -1, and a code that ends before `at` gives 0.
  auto number = [&](size_t at) {
    int v = 0;
    for (size_t i = at; i < at + 2 && i < code.size(); ++i) {
      if (code[i] < '0' || code[i] > '9') return -1;
      v = v * 10 + (code[i] - '0');
    }
    return v;
  };
  const LeagueNameTables& names = leagueNameTables();
  const std::string league = names.name(names.vpleagues, number(0), number(2));
  const Date d = list.date(list.field("datameci"), rec);
  const std::string date = d.toDmyShort();
  QVariantList a{q(code), q(league), q(date), trimmed("etapa"), trimmed("txtechipa1"), trimmed("txtechipa2")};
  for (const char* f : {"cotaa", "cotae", "cotad", "cotao", "cotau"})
    a.push_back(q(numfmt::str(list.num(list.field(f), rec), 6, 3)));
  return a;
}

// The record under the pointer becomes current first, so the row is marked even when there is no
// registry to open the window with.
void SystemsPage::openMyGames(int rec) {
  const Table& list = ctx_.tables().at(slot::meciurigridrs21);
  if (rec <= 0 || list.count() == 0) return;
  next_->setCurrentRecord(rec);
  if (!registry_) return;
  // The arguments are built inside the guarded call, so a refusal raised while reading the row is
  // told as well.
  zelkor::ui::runTellingRefusals(ctx_.prompter(), "Error", [&] { registry_->open("frmmygames", myGamesArgs(list, rec)); });
}

}  // namespace zelkor::ratingmaker::ui
