/*
 * Runs the saved alerts over a set of matches and lists the hits in a grid. The constructor builds
 * the widgets and opens the check tables; the first show queues the check, which binds the grid to
 * its rows and drops those that fail. Afterwards header clicks sort that same table in place, so
 * the grid must be unbound before the table is reordered or closed. Header signals and filtered
 * viewport events both feed one tooltip routine.
 */
#include "alerts/ui/checkwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "alerts/check.h"
#include "alerts/ui/columns.h"
#include "alerts/earlyalerts.h"
#include "platform/failure.h"
#include "ui/flagpictures.h"
#include "ui/gridview.h"
#include "ui/longrun.h"
#include "ui/refusals.h"
#include "ui/tooltiplabel.h"
#include "ui/waitwindow.h"

namespace zelkor::alerts::ui {

namespace {

using zelkor::ui::GridColumn;

// The handle of a field of the check table (every table the grid shows
// has its layout).
Field checkField(std::string_view name) {
  // Built on the first call and reused by all later lookups.
  static const Schema schema = alertCheckSchema();
  return layoutField(schema, name, tbl::earlyalertsgrdcheck);
}

GridColumn priceColumn(const char* field, const char* caption) { return alertPriceColumn(field, caption, 46); }
// A condition cell: no text, the colour of its result.
GridColumn conditionColumn(int k) { return alertConditionColumn(k, checkField(resultField(k)), 26); }

// The tooltip of a column, none for most.
QString columnTip(int column) {
  switch (column) {
    case AlertCheckWindow::Round: return "Round number.";
    case AlertCheckWindow::HomeWin: return "The current odds for Home Team Win.";
    case AlertCheckWindow::DrawPrice: return "The current odds for Draw.";
    case AlertCheckWindow::AwayWin: return "The current odds for Away team win.";
    case AlertCheckWindow::Over: return "The current odds for Over 2.5 goals.";
    case AlertCheckWindow::Over + 1: return "The current odds for Under 2.5 goals.";
    default: return {};
  }
}

}  // namespace

AlertCheckWindow::AlertCheckWindow(Context& ctx, int source, CheckWindowOptions options, QWidget* parent)
    : QDialog(parent), ctx_(ctx), source_(source), options_(options) {
  setObjectName("frmearlyalertcheck");
  setWindowTitle("Early alerts!");
  // CustomizeWindowHint turns off the default title bar buttons, so only the title and the close
  // button named here appear.
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  ctx_.state().windows.vpsourcecheck = source;
  build();
  // A failure does not escape the constructor: the window still exists, with tablesOpen_ false,
  // and that flag holds back the check, the sorting and the closing of the tables.
  try {
    openCheckTables(ctx_.tables());
    tablesOpen_ = true;
  } catch (const Failure&) {
    ctx_.prompter().tell(Icon::Information, "Info", "Some files can not be loaded. Please restart the software.");
  }
}

AlertCheckWindow::~AlertCheckWindow() {
  // The grid is a child widget and is destroyed only after this body, so it has to let go of the
  // table before the tables close.
  grid_->unbind();
  zelkor::ui::hideToolTipText(this);
  if (tablesOpen_) closeCheckTables(ctx_.tables());
}

void AlertCheckWindow::build() {
  auto* v = new QVBoxLayout(this);
  auto* frame = new QFrame(this);
  frame->setObjectName("pgfcheck");
  frame->setFrameShape(QFrame::StyledPanel);
  auto* inner = new QVBoxLayout(frame);

  grid_ = new zelkor::ui::GridView(frame);
  grid_->setObjectName("grdearlyalerts");
  std::vector<GridColumn> columns;
  GridColumn flag = alertTextColumn("codsteag", "", 26);
  flag.flags = zelkor::ui::FlagPictures::load(ctx_.files(), ctx_.folders().flags, zelkor::ui::FlagPictures::range(1, 99));
  columns.push_back(flag);
  columns.push_back(alertTextColumn("league", "League", 110));
  columns.push_back(alertTextColumn("datamecic", "Date", 100));
  columns.push_back(alertTextColumn("etapa", "R", 30));
  columns.push_back(alertTextColumn("txtechipa1", "Home team", 170));
  columns.push_back(alertTextColumn("txtechipa2", "Away team ", 170));
  columns.push_back(conditionColumn(0));
  columns.push_back(conditionColumn(1));
  columns.push_back(priceColumn("cotaa", "1"));
  columns.push_back(priceColumn("cotae", "X"));
  columns.push_back(priceColumn("cotad", "2"));
  columns.push_back(priceColumn("cotao", "O2.5"));
  // Kept, never shown.
  const int firstHidden = int(columns.size());
  columns.push_back(priceColumn("cotau", "U2.5"));
  columns.push_back(alertTextColumn("result", "Alert's name", 150));
  // Codes 0 and 1 already have their shown columns "W" and "D", so the hidden ones start at 2.
  for (int k = 2; k < kAlertCodes; ++k) columns.push_back(conditionColumn(k));
  // Counted before the move, which leaves the vector's contents unspecified.
  const int count = int(columns.size());
  grid_->setColumns(std::move(columns));
  for (int c = firstHidden; c < count; ++c) grid_->setColumnHidden(c, true);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setSectionsMovable(false);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->hide();
  // Without tracking, Qt reports moves only while a button is held. They arrive at the viewport,
  // not at the grid, hence the filter there.
  grid_->setMouseTracking(true);
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);
  connect(grid_, &zelkor::ui::GridView::headerClicked, this, &AlertCheckWindow::headerClicked);
  connect(grid_, &zelkor::ui::GridView::headerEntered, this,
          [this](int column, QPoint pos) { showColumnTip(column, pos); });
  connect(grid_, &zelkor::ui::GridView::headerLeft, this, [this](int) { showColumnTip(-1, {}); });
  inner->addWidget(grid_, 1);

  bar_ = new QProgressBar(frame);
  bar_->setObjectName("oleprogressbar");
  bar_->setTextVisible(false);
  bar_->hide();
  inner->addWidget(bar_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  return_ = new QPushButton("Return ", frame);
  return_->setObjectName("cmdcancel");
  // Otherwise Enter could press this button and close the dialog.
  return_->setAutoDefault(false);
  connect(return_, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(return_);
  inner->addLayout(buttons);
  v->addWidget(frame);

  // Every shown column, its scroll bar and the frame; on a tall screen
  // more rows.
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  // An available height of 1080 gives 840; 768 would give 528 and is raised to 560; 1200 would
  // give 960 and is cut to 860.
  const int height = screen ? std::clamp(screen->availableGeometry().height() - 240, 560, 860) : 560;
  resize(grid_->columnsWidth(0, firstHidden) + 70, height);
}

void AlertCheckWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window hidden and shown again does not repeat the check.
  if (started_) return;
  started_ = true;
  // After the first paint: the window stands while the check runs.
  QTimer::singleShot(0, this, [this] {
    // The constructor runs before the dialog is shown and cannot dismiss it, so a failed opening
    // ends here, with checked_ still false.
    if (!tablesOpen_) {
      reject();
      return;
    }
    runCheck();
  });
}

void AlertCheckWindow::runCheck() {
  // Declared outside the lambda because the refused alerts are read after the run; a refusal of
  // the whole check leaves it as constructed.
  CheckResult result;
  zelkor::ui::WaitWindow wait(this);
  wait.open(options_.waitPauseMs);
  CheckOptions o;
  // Any source other than 2 means the coming days.
  o.source = source_ == 2 ? CheckSource::UpcomingList : CheckSource::ComingDays;
  o.show = [this](const Table& rows) { grid_->bind(rows); };
  o.removed = [this](int rec) { grid_->tableModel().recordRemoved(rec); };
  bar_->show();
  // A refusal of the whole check: the grid shows the check table as the
  // check left it (the rows it was shown were the check's own), and the
  // wait window is gone, before the box.
  zelkor::ui::runTellingRefusals(
      ctx_.prompter(), "Early alerts!",
      [&] {
        zelkor::ui::LongRun run(nullptr, bar_, ctx_.prompter(),
                                [this] { return ctx_.state().options.vphelpconfirm == 0; });
        result = checkAlerts(ctx_, o, run);
      },
      [&] {
        grid_->bind(ctx_.tables().at(slot::earlyalertsgrdcheck));
        bar_->hide();
        wait.release();
      });
  // Reached after a refusal as well, when the bar is already hidden.
  bar_->hide();
  wait.release();
  // Set before the box below opens, so checked() is already true while the user reads it.
  checked_ = true;
  // The alerts left out, all in one box once the check has ended.
  if (const std::string text = refusedAlertsText(result.refused); !text.empty())
    ctx_.prompter().tell(Icon::Error, "Early alerts!", text);
}

void AlertCheckWindow::headerClicked(int column) {
  // Won maps to flag 0 and Draw to flag 1; the click reorders nothing.
  if (column == Won || column == Draw) {
    conditionFlags_[size_t(column - Won)] = !conditionFlags_[size_t(column - Won)];
    return;
  }
  if ((column != Home && column != Away) || !tablesOpen_) return;
  Table& check = ctx_.tables().at(slot::earlyalertsgrdcheck);
  // A reference, so the flip below is stored for this column alone; sorting by one team leaves the
  // other's next direction untouched.
  bool& ascending = ascending_[size_t(column - Home)];
  const Field f = check.field(column == Home ? "txtechipa1" : "txtechipa2");
  grid_->unbind();
  // The first click finds ascending true and passes false; the flip then makes the second click
  // pass true.
  check.sort({{f, !ascending}});
  ascending = !ascending;
  grid_->bind(check);
}

bool AlertCheckWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // Below the last row rowAt gives -1, so column -1 is passed and the tip goes away. The point
      // is mapped because the tip is placed in window coordinates.
      showColumnTip(grid_->rowAt(at.y()) >= 0 ? grid_->columnAt(at.x()) : -1,
                    grid_->viewport()->mapTo(this, at));
    } else if (event->type() == QEvent::Leave) {
      showColumnTip(-1, {});
    }
  }
  // The event is only observed here; the grid still gets it.
  return QDialog::eventFilter(watched, event);
}

void AlertCheckWindow::showColumnTip(int column, QPoint windowPos) {
  const QString tip = columnTip(column);
  // Column -1 has no text either, so leaving the grid and entering a column without a tip end the
  // same way.
  if (tip.isEmpty()) {
    // Forgetting the column lets its tip come up again when the pointer returns.
    tipColumn_ = -1;
    zelkor::ui::hideToolTipText(this);
    return;
  }
  if (column == tipColumn_) return;  // stays where it came up while the pointer moves over the column
  tipColumn_ = column;
  zelkor::ui::showToolTipText(this, windowPos.x(), windowPos.y(), tip);
}

}  // namespace zelkor::alerts::ui
