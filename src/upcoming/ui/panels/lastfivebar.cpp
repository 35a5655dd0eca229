/*
 * Fills the last-five columns for the kind chosen in the list, and edits the conditions that the
 * custom kind uses. Choosing an entry, pressing Refresh and reset() all lead to recompute(), which
 * sets the side controls, gathers the options and has the engine write into the upcoming list. The
 * dialog and the bar share six condition texts in the program state: confirm() writes them and the
 * next recompute() reads them. The host's shown and showColumns callbacks are called untested and
 * must be filled.
 */
#include "upcoming/ui/panels/lastfivebar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "data/upcominglist.h"
#include "football/expression.h"
#include "platform/text.h"

namespace zelkor::upcoming::ui {

namespace {
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }
}  // namespace

LastFiveBar::LastFiveBar(Context& ctx, LastFiveHost host, QWidget* parent)
    : QWidget(parent), ctx_(ctx), host_(std::move(host)) {
  cmbwdl_ = new QComboBox;
  cmbwdl_->setObjectName("cmbwdl");
  // Entries are added in kind order, so kind k sits at index k - 1; recompute() relies on this.
  for (int k = 1; k <= kLastFiveKinds; ++k) cmbwdl_->addItem(qs(lastFiveEntry(k)));
  auto* model = qobject_cast<QStandardItemModel*>(cmbwdl_->model());
  // Separators are disabled in the model, so the user cannot choose them.
  for (int k = 1; k <= kLastFiveKinds; ++k)
    if (isLastFiveSeparator(k)) model->item(k - 1)->setEnabled(false);
  cmbwdl_->setMaxVisibleItems(kLastFiveKinds);
  spnwdl_ = new zelkor::ui::SpinBox;
  spnwdl_->setObjectName("spnwdl");
  spnwdl_->setRanges(-100, 100);
  spnwdl_->setValue(0);
  cmdrefreshwdl_ = new QPushButton("Refresh");
  cmdrefreshwdl_->setObjectName("cmdrefreshwdl");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cmbwdl_);
  layout->addWidget(spnwdl_);
  layout->addWidget(cmdrefreshwdl_);
  sideControls(false);
  // Qt sends `activated` for the user's choice only, even when the same entry is chosen again, so
  // choosing the custom kind twice opens its window twice.
  connect(cmbwdl_, &QComboBox::activated, this, [this](int) { recompute(); });
  connect(cmdrefreshwdl_, &QPushButton::clicked, this, &LastFiveBar::recompute);
}

void LastFiveBar::sideControls(bool shown) {
  spnwdl_->setVisible(shown);
  cmdrefreshwdl_->setVisible(shown);
}

void LastFiveBar::reset() {
  {
    // Signals are held back while the index moves, and the recompute is then run once, explicitly.
    QSignalBlocker b(cmbwdl_);
    cmbwdl_->setCurrentIndex(0);
  }
  recompute();
}

// Settles the side controls first, then hides the columns or computes them. The custom kind asks
// for its conditions on each run, so Refresh opens that window again.
void LastFiveBar::recompute() {
  // Index 3, for example, is kind 4.
  const int k = cmbwdl_->currentIndex() + 1;
  const std::vector<int>& rows = host_.shown();
  if (isThresholdKind(k)) {
    sideControls(true);
  } else if (k == kLastFiveCustom) {
    if (rows.empty()) {
      ctx_.prompter().tell(Icon::Warning, "No games", kLastFiveNoGames);
      return;
    }
    // Without the callback the answer is "0", the same as cancel.
    const std::string answer = host_.openCustom ? host_.openCustom() : "0";
    if (text::trim(answer) == "0") {
      {
        QSignalBlocker b(cmbwdl_);
        cmbwdl_->setCurrentIndex(0);
      }
      sideControls(false);
      return;
    }
    // The custom kind uses its conditions instead of a threshold, so only Refresh stays visible.
    spnwdl_->setVisible(false);
    cmdrefreshwdl_->setVisible(true);
  } else {
    sideControls(false);
  }
  if (k == kLastFiveHidden) {
    host_.showColumns(false);
    return;
  }
  // Both tables are needed, as the engine is given the two of them below; without either, nothing
  // is computed.
  if (isLastFiveSeparator(k) || !ctx_.tables().isOpen(slot::meciuriupcoming) ||
      !ctx_.tables().isOpen(zelkor::slot::meciuricrt))
    return;
  host_.showColumns(true);
  LastFiveOptions o = host_.rangeOptions ? host_.rangeOptions() : LastFiveOptions{};
  // Set after the host's range options, so the bar's own kind, threshold and conditions win over
  // what came with them.
  o.kind = k;
  o.threshold = spnwdl_->value();
  const auto& c = ctx_.state().upcomingColumns;
  // The order is home 1, X, 2 and then away 1, X, 2, the same as the boxes of the dialog.
  o.custom = {c.vpcustomwdlh, c.vpcustomwdld, c.vpcustomwdla, c.vpcustomwdlh1, c.vpcustomwdld1, c.vpcustomwdla1};
  const std::vector<int> copy = rows;  // the list's fields change under the filter's view
  five_.compute(ctx_.tables().at(slot::meciuriupcoming), copy, ctx_.tables().at(zelkor::slot::meciuricrt), o,
                ctx_.prompter(), ctx_.progress());
  if (host_.rebind) host_.rebind();
}

// ---- the custom conditions ----

CustomWdlDialog::CustomWdlDialog(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("frmcustomwdl");
  setWindowTitle("Custom last five results");
  setModal(true);
  auto* grid = new QGridLayout;
  const char* outcomes[3] = {"Green (1) when", "Yellow (X) when", "Red (2) when"};
  grid->addWidget(new QLabel("Matches the team played at home"), 0, 1);
  grid->addWidget(new QLabel("Matches the team played away"), 0, 2);
  const auto& c = ctx.state().upcomingColumns;
  // Pointers to the six shared texts in box order; confirm() lists them in the same order and must
  // stay in step.
  const std::array<const std::string*, 6> start = {&c.vpcustomwdlh, &c.vpcustomwdld, &c.vpcustomwdla,
                                                   &c.vpcustomwdlh1, &c.vpcustomwdld1, &c.vpcustomwdla1};
  for (int i = 0; i < 6; ++i) {
    auto* e = new QLineEdit(QString::fromStdString(*start[size_t(i)]));
    e->setObjectName(QString("txtcondition%1").arg(i + 1));
    e->setMinimumWidth(320);
    e->setMaxLength(expr::kMaxLength);
    e->setPlaceholderText(".F.");
    // Connected only after the starting text is in, because check() uses the OK button, which does
    // not exist yet at this point.
    connect(e, &QLineEdit::textChanged, this, &CustomWdlDialog::check);
    edits_[size_t(i)] = e;
    // Three rows by two columns below the headings: box 4 lands in row 2, column 2, the yellow
    // condition for away matches.
    grid->addWidget(e, 1 + i % 3, 1 + i / 3);
  }
  for (int r = 0; r < 3; ++r) grid->addWidget(new QLabel(outcomes[r]), 1 + r, 0);
  auto* hint = new QLabel("Conditions over the match fields, e.g. scor1 > scor2 .AND. corh >= 6");
  hint->setStyleSheet("color: rgb(90,90,90);");
  ok_ = new QPushButton("OK");
  ok_->setObjectName("cmdok");
  ok_->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("cmdcancel");
  connect(ok_, &QPushButton::clicked, this, &CustomWdlDialog::confirm);
  connect(cancel, &QPushButton::clicked, this, [this] {
    setProperty("closeValue", "0");
    reject();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(hint);
  layout->addLayout(buttons);
  setProperty("closeValue", "0");  // closed by its frame: cancelled
  // Colours the starting texts and sets OK, now that all the boxes and the button exist.
  check();
}

// expr::check gives something that tests false when the text compiles as a logical condition,
// hence the negation. The loop does not stop at a bad box, so each one gets its colour.
void CustomWdlDialog::check() {
  const expr::TableNames names(meciuriSchema());
  bool all = true;
  for (QLineEdit* e : edits_) {
    const std::string t = e->text().trimmed().toStdString();
    const bool good = !expr::check(t.empty() ? ".F." : t, names, expr::Type::Logical);
    e->setStyleSheet(good ? "background: rgb(200,255,200);" : "background: rgb(255,200,220);");
    all = all && good;
  }
  ok_->setEnabled(all);
}

// Also callable from outside, so it tests the button itself. The shared texts are written only
// when the last check passed all six, and a blank box is stored as ".F.".
void CustomWdlDialog::confirm() {
  if (!ok_->isEnabled()) return;
  auto& c = ctx_.state().upcomingColumns;
  const std::array<std::string*, 6> out = {&c.vpcustomwdlh, &c.vpcustomwdld, &c.vpcustomwdla,
                                           &c.vpcustomwdlh1, &c.vpcustomwdld1, &c.vpcustomwdla1};
  for (int i = 0; i < 6; ++i) {
    const std::string t = edits_[size_t(i)]->text().trimmed().toStdString();
    *out[size_t(i)] = t.empty() ? ".F." : t;
  }
  setProperty("closeValue", "1");
  accept();
}

}  // namespace zelkor::upcoming::ui
