/*
 * Lays out a maximized, scrolling window of column rows, buttons and hidden-tab pages, most of
 * whose controls are connected to nothing. The ScrollForm lies outside the layouts: an event
 * filter on the guider widget copies that widget's geometry to it whenever the layout moves or
 * resizes the guider. Separately, the window owns a refresh run, started through refreshlive() and
 * stopped both when the window closes and when it is destroyed.
 */
#include "private/ui/exportadvwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  // Push buttons in a QDialog are auto-default unless told otherwise, and pressing Enter in one of
  // the line edits would then click one of them.
  b->setAutoDefault(false);
  return b;
}

// A column row: "League(s)", the column's name, its filter and "Select ".
// Only `answers` rows answer the button, with "OK".
QFrame* columnRow(QWidget* parent, const QString& name, Prompter* answers) {
  // The child names repeat in each row, so a search for txtname or cmdfilter has to start from the
  // row's own frame to find the right one.
  auto* row = new QFrame(parent);
  row->setObjectName(name);
  row->setFrameShape(QFrame::StyledPanel);
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(4, 2, 4, 2);
  auto* check = new QCheckBox("League(s)", row);
  check->setObjectName("Check1");
  auto* txtname = new QLineEdit(row);
  txtname->setObjectName("txtname");
  auto* txtfilter = new QLineEdit(row);
  txtfilter->setObjectName("txtfilter");
  QPushButton* select = button(row, "cmdfilter", "Select ");
  h->addWidget(check);
  h->addWidget(txtname, 1);
  h->addWidget(txtfilter, 2);
  h->addWidget(select);
  // A null answers leaves the button without effect. The lambda keeps the bare pointer, so the
  // prompter has to outlive the row; the connection itself ends with the row, its context object.
  if (answers)
    QObject::connect(select, &QPushButton::clicked, row, [answers] { answers->tell(Icon::Information, "OK", "OK"); });
  return row;
}

}  // namespace

ScrollForm::ScrollForm(Prompter& prompter, QWidget* parent) : QScrollArea(parent) {
  setObjectName("oScroll");
  setWindowTitle("Form");
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* rows = new QWidget;
  rows->setObjectName("ScrollForm");
  auto* v = new QVBoxLayout(rows);
  v->setContentsMargins(4, 4, 4, 4);
  v->addWidget(columnRow(rows, "cntcolumn", &prompter));
  // With cntcolumn above, this makes 16 rows. Only cntcolumn and Container8 are given the
  // prompter.
  for (int i = 1; i <= 15; ++i)
    v->addWidget(columnRow(rows, QString("Container%1").arg(i), i == 8 ? &prompter : nullptr));
  v->addStretch(1);
  // The rows keep a width of their own: a narrower panel scrolls sideways.
  rows->setMinimumWidth(700);
  // The scroll area takes ownership of rows, which was created without a parent. Being resizable,
  // it stretches the rows to a wider panel but never below their minimum width.
  setWidget(rows);
  setWidgetResizable(true);
}

ExportAdvWindow::ExportAdvWindow(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), refresh_(ctx, this) {
  setObjectName("frmexportadv");
  setWindowTitle("Zelkor  -- Advanced Database Export");
  // With CustomizeWindowHint the title bar gets only the parts listed here, hence no minimise or
  // maximise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
  setWindowIcon(QIcon(QString::fromStdString((ctx.folders().imagini / "zelkor.ico").string())));

  // The window scrolls both ways over its controls.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* area = new QScrollArea(this);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setWidgetResizable(true);
  outer->addWidget(area);
  auto* body = new QWidget;
  body->setObjectName("body");
  area->setWidget(body);
  auto* v = new QVBoxLayout(body);

  auto* label = new QLabel("Select the columns, columns' names and the filters. ", body);
  label->setObjectName("Label1");
  v->addWidget(label);
  v->addWidget(columnRow(body, "cntcolumn", nullptr));

  auto* buttons = new QHBoxLayout;
  cmdsave_ = button(body, "cmdsave", "Save 1");
  QSpinBox* spin = zelkor::ui::namedSpinner("spnsavedefault", 1, 9, 1, 1);
  spin->setParent(body);
  // Only later changes arrive here, so the button is created with its first caption already set;
  // choosing 4 turns it into "Save 4".
  connect(spin, &QSpinBox::valueChanged, this, [this](int n) { cmdsave_->setText(QString("Save %1").arg(n)); });
  buttons->addWidget(cmdsave_);
  buttons->addWidget(spin);
  buttons->addWidget(button(body, "cmdload", "Load 1"));
  buttons->addWidget(button(body, "cmdpreview", "Preview"));
  buttons->addWidget(button(body, "cmdexport", "Export"));
  buttons->addWidget(button(body, "cmdorder", "Column's order"));
  buttons->addStretch(1);
  QPushButton* cmdreturn = button(body, "cmdreturn", "Return");
  connect(cmdreturn, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(cmdreturn);
  v->addLayout(buttons);

  auto* middle = new QHBoxLayout;
  // The invisible shape that marks the place and size of the ScrollForm:
  // it paints nothing, and the ScrollForm stands over it.
  guider_ = new QWidget(body);
  guider_->setObjectName("Guider");
  guider_->setMinimumSize(600, 360);
  guider_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  middle->addWidget(guider_, 3);
  auto* pgffilter = new QTabWidget(body);
  pgffilter->setObjectName("pgffilter");
  for (int i = 1; i <= 20; ++i) {
    auto* page = new QWidget(pgffilter);
    page->setObjectName(QString("Page%1").arg(i));
    pgffilter->addTab(page, QString("Page%1").arg(i));
  }
  // With the tab bar hidden, the user cannot switch pages; the first one stays in front until code
  // selects another.
  pgffilter->tabBar()->hide();
  pgffilter->setCurrentIndex(0);
  middle->addWidget(pgffilter, 2);
  v->addLayout(middle, 1);

  auto* txtfilter = new QLineEdit(body);
  txtfilter->setObjectName("txtfilter");
  v->addWidget(txtfilter);
  auto* cntprogressbar = new QFrame(body);
  cntprogressbar->setObjectName("cntprogressbar");
  auto* p = new QHBoxLayout(cntprogressbar);
  p->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QProgressBar(cntprogressbar);
  bar->setObjectName("Oleprogressbar");
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  p->addWidget(bar);
  v->addWidget(cntprogressbar);

  // Init: the ScrollForm in the Guider's place, for the window's life.
  oScroll_ = new ScrollForm(ctx.prompter(), body);
  // The guider gets its real place only when the layout runs, so the call below is just a first
  // placement and the filter does the later ones.
  guider_->installEventFilter(this);
  placeScrollForm();
  setWindowState(windowState() | Qt::WindowMaximized);
  // Uses the parent's screen, or the primary one without a parent; if there is no screen, the
  // geometry is left alone.
  if (QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
}

// Covers a window destroyed without a close event. After a normal close this is a second stop(),
// so stop() has to accept being called with nothing running.
ExportAdvWindow::~ExportAdvWindow() { refresh_.stop(); }

bool ExportAdvWindow::refreshlive(RefreshLiveRun::Done done) { return refresh_.start(refreshOptions_, std::move(done)); }

// The close box and cmdreturn both pass through here, since cmdreturn calls close().
void ExportAdvWindow::closeEvent(QCloseEvent* event) {
  refresh_.stop();
  QDialog::closeEvent(event);
}

void ExportAdvWindow::keyPressEvent(QKeyEvent* event) {
  // Only Return closes it; a dialog's Esc would too.
  if (event->matches(QKeySequence::Cancel)) {
    // QDialog::keyPressEvent would call reject() for this key, so the event is consumed before it
    // gets there.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool ExportAdvWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == guider_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) placeScrollForm();
  // The event is always passed on, so the guider still handles its own moves and resizes.
  return QDialog::eventFilter(watched, event);
}

void ExportAdvWindow::placeScrollForm() {
  if (!oScroll_ || !guider_) return;
  // Both widgets are children of body, so the geometry can be copied without converting
  // coordinates. Raising keeps the form above its siblings.
  oScroll_->setGeometry(guider_->geometry());
  oScroll_->raise();
}

}  // namespace zelkor::privatescreens::ui
