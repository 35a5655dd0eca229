/*
 * Runs a one-page export in two kinds, chosen by radio buttons that also decide the target table
 * and which ranges can be picked. A click on a kind switches the table and rebuilds the range
 * list; picking a range shows or hides the date pickers. An export enters run(), which checks the
 * dates, collects the games, pauses and then fills the rows of the chosen kind.
 */
#include "private/ui/bretimwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include "private/progresscaptions.h"
#include "private/ui/pageparts.h"

namespace zelkor::privatescreens::ui {

namespace {

// Counted from 1 like range(), so this entry sits at index 2 of the combo box; code that touches
// the box has to convert.
constexpr int kSelectPeriod = 3;

ExportPageSpec bretimPage() {
  ExportPageSpec s;
  s.instruction = "Select the league then click EXPORT button!";
  s.table = std::string(tbl::bretim);
  s.seasonLabel = "Data range:";
  s.datesCaption = "Period:";
  s.datesShown = false;
  return s;
}

// Ends a local loop at the first key press anywhere in the program.
class AnyKey : public QObject {
 public:
  explicit AnyKey(QEventLoop& loop) : loop_(loop) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      loop_.quit();
      // True swallows the key press, so it does not also act on the focused widget.
      return true;
    }
    return false;
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

// The callback captures this before the members of this class are built, so the base must store it
// and not call it while constructing.
BretimWindow::BretimWindow(Context& ctx, football::MatchIndex& index, QWidget* parent, BretimWindowOptions options)
    : ExportWindow(ctx, "Hi !  This is your private feature! ", bretimPage(),
                   [this](Context& c, const ExportChoices& choices, CustomerRows& rows) { run(c, choices, rows); },
                   parent),
      index_(index),
      options_(std::move(options)) {
  try {
    // After a failure leagueTable_ stays null while the rest of the constructor still runs. run()
    // dereferences it for a table export and so depends on refuseToOpen().
    leagueTable_ = std::make_unique<ScreenTable>(ctx.tables(), tbl::bretim2, true);
  } catch (const Failure& f) {
    ctx.prompter().tell(Icon::Error, "Export", f.what());
    refuseToOpen();
  }

  // `optexport` under the range list.
  QWidget* page = screen()->page();
  auto* box = new QWidget(page);
  box->setObjectName("optexport");
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel("Type of export:", box));
  kinds_ = new QButtonGroup(box);
  // The button ids are the BretimKind values, which lets kind() and kindButton() convert by a
  // plain cast.
  for (auto [kind, text, name] : {std::tuple{BretimKind::Table, "Table export", "Option1"},
                                  std::tuple{BretimKind::Match, "Match export", "Option2"}}) {
    auto* b = new QRadioButton(text, box);
    b->setObjectName(name);
    kinds_->addButton(b, int(kind));
    row->addWidget(b);
  }
  row->addStretch(1);
  kindButton(BretimKind::Table)->setChecked(true);
  auto* v = qobject_cast<QVBoxLayout*>(page->layout());
  // Looks for the row that directly holds the season box and inserts below it: found at 2, the box
  // goes in at 3. With no such row it goes to the end.
  int at = v->count();
  for (int i = 0; i < v->count(); ++i)
    if (QLayout* l = v->itemAt(i)->layout(); l && l->indexOf(screen()->seasonBox()) >= 0) at = i + 1;
  v->insertWidget(at, box);

  // Filled before the signals are connected, so the first fill does not reach showDates(); the
  // spec already starts with the dates hidden.
  fillRanges(false);
  // buttonClicked reports clicks, not setChecked(), so checking a button from code leaves the
  // table and the ranges as they were.
  connect(kinds_, &QButtonGroup::buttonClicked, this, &BretimWindow::kindChosen);
  // Clearing the box reports index -1, which gives 0 and hides the dates; index 2 gives 3 and
  // shows them.
  connect(screen()->seasonBox(), &QComboBox::currentIndexChanged, this,
          [this](int index) { screen()->showDates(index + 1 == kSelectPeriod); });
}

BretimWindow::~BretimWindow() = default;

QRadioButton* BretimWindow::kindButton(BretimKind kind) const {
  return qobject_cast<QRadioButton*>(kinds_->button(int(kind)));
}

BretimKind BretimWindow::kind() const { return kinds_->checkedId() == int(BretimKind::Match) ? BretimKind::Match : BretimKind::Table; }

int BretimWindow::range() const { return screen()->seasonBox()->currentIndex() + 1; }

void BretimWindow::fillRanges(bool changed) {
  QComboBox* box = screen()->seasonBox();
  box->clear();
  for (const std::string& item : bretimRangeItems(changed)) box->addItem(qs(item));
  // The list must hold at least three entries, as item() is used without a null test. The period
  // entry needs both a rebuilt list and the match kind.
  if (auto* model = qobject_cast<QStandardItemModel*>(box->model()))
    model->item(kSelectPeriod - 1)->setEnabled(changed && kind() == BretimKind::Match);
  box->setCurrentIndex(0);
}

void BretimWindow::kindChosen() {
  screen()->setTable(std::string(kind() == BretimKind::Match ? tbl::bretim1 : tbl::bretim));
  fillRanges(true);
}

bool BretimWindow::datesAccepted(Context& ctx, const BretimChoices& c) const {
  const Date today = ctx.clock().today();
  // Today itself is refused: on 10 May, 9 May passes and 10 May does not.
  if (c.first >= today || c.last >= today) {
    ctx.prompter().tell(Icon::Stop, "Info", "Please use this feature only in the past.");
    return false;
  }
  if (c.first.year() != c.last.year()) {
    ctx.prompter().tell(Icon::Stop, "Info", "The period must be in the same year!");
    return false;
  }
  return true;
}

// Waits in a local event loop, so the program goes on handling events meanwhile. A pause of zero
// or less returns at once.
void BretimWindow::pause() const {
  if (options_.pauseMs <= 0) return;
  QEventLoop loop;
  AnyKey key(loop);
  qApp->installEventFilter(&key);
  // The loop is the timer's context object, so if a key ends the wait early, the pending shot is
  // dropped along with the loop.
  QTimer::singleShot(options_.pauseMs, &loop, &QEventLoop::quit);
  loop.exec();
  qApp->removeEventFilter(&key);
}

void BretimWindow::run(Context& ctx, const ExportChoices& choices, CustomerRows& rows) {
  const BretimChoices c{choices.leagueCode, range(), choices.first, choices.last};
  // Thrown before any game is collected, so rows is still empty on a refusal.
  if (c.range == kSelectPeriod && !datesAccepted(ctx, c)) throw ExportStopped{};
  const std::vector<int> games = bretimGames(ctx, index_, c, options_.params);
  pause();
  ctx.progress().status(caption::kProcessing);
  if (kind() == BretimKind::Match) {
    bretimMatchExport(ctx, index_, games, rows);
    return;
  }
  CustomerRows leagueRows(leagueTable_->get());
  bretimTableExport(ctx, games, c, rows, &leagueRows, options_.params);
  // Comes last, so an exception in the table export leaves the league table as it was. A match
  // export returns earlier and never touches it.
  leagueRows.putInto(leagueTable_->get());
}

}  // namespace zelkor::privatescreens::ui
