/*
 * Builds the controls for the in-play conditions and keeps rows, combination and expression box in
 * step. Under "Min&Goals" a typed code fills the rows; in the other modes the text is only
 * checked, and the rows stay as they are. Changes made by the program mostly go through quietly(),
 * which holds back the control's signals, and the matching handler is then called by hand where
 * its effect is wanted. The remembered custom texts, the number of the one shown and the last
 * selection live in the shared AgsState. A run reads the controls through gather() and its counts
 * come back through showCounts().
 */
#include "advancedgoals/ui/conditionrows.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "advancedgoals/customexpression.h"
#include "advancedgoals/mingoals.h"
#include "advancedgoals/ui/controls.h"
#include "football/instate.h"
#include "platform/text.h"

namespace zelkor::advancedgoals::ui {

namespace {

// Choosing "AND" puts in this text without brackets; the bracketed kOpeningText is what the box
// shows until a mode is first set.
constexpr const char* kAndText = "c1 AND c2 AND c3 AND c4 AND c5 AND c6";
constexpr const char* kOrText = "c1 OR c2 OR c3 OR c4 OR c5 OR c6";
constexpr const char* kOpeningText = "(c1 AND c2 AND c3 AND c4 AND c5 AND c6)";
constexpr int kFirstRedCard = 60, kLastRedCard = 68;

// Returns the captions in list order and appends to `disabled` the 1-based positions of the
// entries that cannot be chosen. With `redCards`, positions 60 to 68 are added to the separators:
// index 59 gives p = 60, the first one blocked. Nothing is removed from `disabled`, so a caller
// using it again must empty it first.
std::vector<QString> captions(std::span<const football::InPlayItem> items, std::vector<int>& disabled,
                              bool redCards) {
  std::vector<QString> out;
  for (size_t i = 0; i < items.size(); ++i) {
    out.push_back(q(items[i].caption));
    const int p = int(i) + 1;
    if (items[i].separator || (redCards && p >= kFirstRedCard && p <= kLastRedCard)) disabled.push_back(p);
  }
  return out;
}

// The position of a result-condition entry by its caption; 0 none.
int resultPosition(std::string_view caption) {
  // The position counts from 1, so a caller takes 1 off for the list index; a caption that is not
  // found then gives index -1, which leaves a combo box with no current entry.
  const auto list = football::resultConditionList();
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i].separator && list[i].caption == caption) return int(i) + 1;
  return 0;
}

}  // namespace

void ExpressionBox::focusOutEvent(QFocusEvent* event) {
  // Read before the base class drops the selection.
  const QString selected = selectedText();
  QLineEdit::focusOutEvent(event);
  // Sent after the base class has finished with the event, using the copy taken above; with
  // nothing selected the signal carries an empty text, which replaces the remembered one.
  emit leftWithSelection(selected);
}

ConditionRows::ConditionRows(AgsState& state, Prompter& prompter, QWidget* parent)
    : QWidget(parent), state_(state), prompter_(prompter) {
  setObjectName("cntconditions");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  v->addWidget(buildRows());
  v->addWidget(buildCombination());
}

QWidget* ConditionRows::buildRows() {
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(1);

  // The initial state, "s0", and the total "t0".
  std::vector<int> disabled;
  const std::vector<QString> initial = captions(football::initialStateList(), disabled, false);
  cmbinitialstate_ = listBox("cmbinitialstate", initial, disabled);
  // Index 13 is the entry at position 14, as positions count from 1.
  cmbinitialstate_->setCurrentIndex(13);
  spninitialmin_ = spinBox("spninitialmin", 0, 90, 0);
  lblcond0_ = label("0", "lblcond0");
  lblt0_ = label("Total games: ", "lblt0");
  // As wide as the counts a run writes, so that a run moves nothing.
  lblcond0_->setMinimumWidth(lblcond0_->fontMetrics().horizontalAdvance(q(counterCaption(999999))));
  lblt0_->setMinimumWidth(lblt0_->fontMetrics().horizontalAdvance(q(totalGamesCaption(999999))));
  g->addWidget(label("s0"), 0, 0);
  g->addWidget(cmbinitialstate_, 0, 1, 1, 2);
  auto* minute = new QHBoxLayout;
  minute->addWidget(label("Min:"));
  minute->addWidget(spninitialmin_);
  g->addLayout(minute, 0, 3, 1, 2);
  g->addWidget(lblcond0_, 0, 5);
  // The total over the two count columns: its caption is wider than a count.
  auto* total = new QHBoxLayout;
  total->setSpacing(4);
  total->addWidget(label("t0"));
  total->addWidget(lblt0_, 1);
  g->addLayout(total, 0, 6, 1, 2);

  // captions() only appends, so without this the separators of the initial-state list would also
  // block entries in the result lists.
  disabled.clear();
  const std::vector<QString> results = captions(football::resultConditionList(), disabled, true);
  for (int n = 1; n <= 6; ++n) {
    Row& r = rows_[size_t(n - 1)];
    const std::string num = std::to_string(n);
    r.chkresult = new QCheckBox;
    r.chkresult->setObjectName(q("chkresult" + num));
    r.cmbresult = listBox(("cmbresult" + num).c_str(), results, disabled);
    r.cmbresult->setCurrentIndex(0);
    r.start = spinBox(("spnresult" + num + "0").c_str(), 1, 90, 1);
    r.end = spinBox(("spnresult" + num).c_str(), 1, 90, 90);
    r.chkbeforemin = new QCheckBox;
    r.chkbeforemin->setObjectName(q("chkbeforemin" + num));
    r.lblcond = label("0", ("lblcond" + num).c_str());
    r.lblcondt = label("0", ("lblcond" + num + "t").c_str());
    for (QLabel* l : {r.lblcond, r.lblcondt}) {
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setMinimumWidth(l->fontMetrics().horizontalAdvance("0000000"));
    }
    QLabel* caption = label(q("c" + num), n == 1 ? "Label22" : nullptr);
    caption->setStyleSheet("font-weight: bold;");
    g->addWidget(caption, n, 0);
    g->addWidget(r.chkresult, n, 1);
    g->addWidget(r.cmbresult, n, 2);
    g->addWidget(r.start, n, 3);
    g->addWidget(r.end, n, 4);
    g->addWidget(r.chkbeforemin, n, 5);
    g->addWidget(r.lblcond, n, 6);
    g->addWidget(r.lblcondt, n, 7);
    connect(r.chkresult, &QCheckBox::toggled, this, [this, n] { rowTicked(n); });
    // A new check box is unticked and sends no toggled() for that, so the handler is run once by
    // hand; otherwise the row's controls would start enabled beside an empty tick.
    rowTicked(n);
  }
  g->setColumnStretch(2, 1);
  return w;
}

QWidget* ConditionRows::buildCombination() {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);

  auto* modes = new QHBoxLayout;
  QWidget* box = nullptr;
  // The doubled ampersand shows as a single one, since Qt reads a lone "&" in a button's text as a
  // shortcut mark. The button ids are the values of Combination, which mode() and setMode() rely
  // on.
  optandor_ = optionGroup(box, "Optandor", {"AND", "OR", "Custom", "Min&&Goals"}, 1);
  modes->addWidget(box);
  command4_ = button("?", "Command4");
  command4_->setFixedWidth(24);
  modes->addWidget(command4_);
  modes->addStretch(1);
  v->addLayout(modes);

  auto* text = new QHBoxLayout;
  txtandor_ = new ExpressionBox;
  txtandor_->setObjectName("txtandor");
  txtandor_->setMaxLength(kLongestExpression);
  txtandor_->setText(kOpeningText);
  txtandor_->setEnabled(false);
  cmdsel1_ = button("<", "cmdsel1");
  cmdsel2_ = button(">", "cmdsel2");
  lblsel_ = label("0", "lblsel");
  // The browsing controls belong to "Custom" alone; modeChanged() shows them there and hides them
  // again for the other modes.
  for (QWidget* x : {static_cast<QWidget*>(cmdsel1_), static_cast<QWidget*>(cmdsel2_), static_cast<QWidget*>(lblsel_)}) x->hide();
  cmdsel1_->setFixedWidth(24);
  cmdsel2_->setFixedWidth(24);
  text->addWidget(txtandor_, 1);
  text->addWidget(cmdsel1_);
  text->addWidget(lblsel_);
  text->addWidget(cmdsel2_);
  v->addLayout(text);
  paintFault(false);

  auto* stats = new QHBoxLayout;
  chkfullresults_ = new QCheckBox("The score in the main table: 1-90");
  chkfullresults_->setObjectName("chkfullresults");
  chkfullresults_->setChecked(true);
  stats->addWidget(chkfullresults_);
  stats->addStretch(1);
  stats->addWidget(label("Stats min:"));
  spnlastminute0_ = spinBox("spnlastminute0", 1, 90, 90);
  spnlastminute_ = spinBox("spnlastminute", 1, 90, 90);
  stats->addWidget(spnlastminute0_);
  stats->addWidget(spnlastminute_);
  command3_ = button("?", "Command3");
  command3_->setFixedWidth(24);
  stats->addWidget(command3_);
  v->addLayout(stats);

  // The connections come after the controls have their opening values, so filling them above runs
  // no handler and leaves the shared state alone.
  connect(optandor_, &QButtonGroup::idClicked, this, &ConditionRows::modeChanged);
  connect(txtandor_, &QLineEdit::textChanged, this, &ConditionRows::textChanged);
  connect(txtandor_, &ExpressionBox::leftWithSelection, this,
          [this](const QString& s) { state_.vptxtselected = s.toStdString(); });
  connect(cmdsel1_, &QPushButton::clicked, this, [this] { browse(-1); });
  connect(cmdsel2_, &QPushButton::clicked, this, [this] { browse(1); });
  // The first statistics minute never passes the last through the spinners.
  connect(spnlastminute_, &QSpinBox::valueChanged, this, [this](int v) {
    // Lowering the last minute pulls the first down with it: with 60 to 90, setting the last to 40
    // gives 40 to 40. The other spinner is set quietly so that the two handlers do not call each
    // other.
    if (v < spnlastminute0_->value()) quietly(spnlastminute0_, [&] { spnlastminute0_->setValue(v); });
  });
  connect(spnlastminute0_, &QSpinBox::valueChanged, this, [this](int v) {
    // The same rule from the other side: with 10 to 40, raising the first to 50 moves the last to
    // 50 as well.
    if (v > spnlastminute_->value()) quietly(spnlastminute_, [&] { spnlastminute_->setValue(v); });
  });
  connect(command4_, &QPushButton::clicked, this, [this] {
    showHelp(prompter_, {"Please note!", "", "If select -Custom- ",
                         "It allows to set a complex condition using the following 6 buttons: c1-c6",
                         "Example: (c1 and c2) or c3", "Example: (c1 or c4) and c6", "", "If select -Min&Goals- ",
                         "It allows to set the current minute and the goals sequence",
                         "Example: 45112   -  45th minute, the score is 2-1 with the sequence Home Home Away",
                         "Example: 712212  -  71st minute, the score is 1-3 with the sequence Away Away Home Away"});
  });
  connect(command3_, &QPushButton::clicked, this, [this] {
    showHelp(prompter_, {"Please note!", "", "If you use this button will be considered only the last X games played!",
                         "If set type 1 will see the games that meet the conditions considering last x games of the team",
                         "If set type 2 will see last X games of the team that meet the conditions", "",
                         "If the value is 0 then will be considered all played games"});
  });
  return w;
}

void ConditionRows::showHelpButtons(bool on) {
  command3_->setVisible(on);
  command4_->setVisible(on);
}

// Enables the row's inputs by its tick. Their values stay while they are disabled and gather()
// still reads them, so ticking the row again brings back what was set.
void ConditionRows::rowTicked(int n) {
  Row& r = rows_[size_t(n - 1)];
  const bool on = r.chkresult->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(r.cmbresult), static_cast<QWidget*>(r.start),
                     static_cast<QWidget*>(r.end), static_cast<QWidget*>(r.chkbeforemin)})
    w->setEnabled(on);
}

void ConditionRows::setRowTicked(int n, bool on) {
  Row& r = rows_[size_t(n - 1)];
  // The signal is held back and the handler called directly, so it runs exactly once, even when
  // the tick already had this value and toggled() would not be sent.
  quietly(r.chkresult, [&] { r.chkresult->setChecked(on); });
  rowTicked(n);
}

bool ConditionRows::applyReferenceState(const std::array<std::string, 6>& texts, int minute, bool reset) {
  if (reset) {
    for (int n = 1; n <= 6; ++n) {
      Row& r = rows_[size_t(n - 1)];
      quietly(r.chkresult, [&] { r.chkresult->setChecked(n == 1); });
      r.cmbresult->setEnabled(n == 1);
      r.end->setEnabled(n == 1);
      quietly(r.cmbresult, [&] { r.cmbresult->setCurrentIndex(0); });
      r.end->setValue(90);
    }
    // These two are set with their signals on. If the last minute stood at 40, raising the first
    // to 90 already lifts the last to 90, and the next line changes nothing.
    spnlastminute0_->setValue(90);
    spnlastminute_->setValue(90);
  }
  bool first = true;
  for (int n = 1; n <= 6; ++n) {
    Row& r = rows_[size_t(n - 1)];
    // findText() gives -1 for a text the list lacks, and the max() below turns that into index 0,
    // the first entry. Only row 1 lets a missing text change its tick and the returned value; rows
    // 2 to 6 fall back without a sign.
    const int i = r.cmbresult->findText(q(texts[size_t(n - 1)]));
    quietly(r.cmbresult, [&] { r.cmbresult->setCurrentIndex(std::max(0, i)); });
    r.end->setValue(minute);
    if (n == 1 && i < 0) {
      first = false;
      setRowTicked(1, false);
    }
  }
  return first;
}

bool ConditionRows::applyStoredRow(int n, bool on, int position, int end) {
  Row& r = rows_[size_t(n - 1)];
  setRowTicked(n, on);
  // Only the list depends on the position being choosable; the tick and the end minute are applied
  // either way, so a false result still leaves the row partly changed.
  const bool fits = entryEnabled(r.cmbresult, position);
  if (fits) quietly(r.cmbresult, [&] { r.cmbresult->setCurrentIndex(position - 1); });
  r.end->setValue(end);
  return fits;
}

void ConditionRows::setLastMinute(int minute) { spnlastminute_->setValue(minute); }

// checkedId() is -1 when no button is checked; the max() turns that into 1, the id the group
// starts with.
Combination ConditionRows::mode() const { return Combination(std::max(1, optandor_->checkedId())); }

void ConditionRows::setMode(Combination mode) {
  // setChecked() does not send idClicked(), which comes from clicks alone, so the mode's steps are
  // called by hand.
  optandor_->button(int(mode))->setChecked(true);
  modeChanged(int(mode));
}

// Hides the browsing controls first, so each case only has to state what it adds. The rows are not
// touched here: under "Min&Goals" the box is emptied quietly, and the rows keep their values until
// its text next changes.
void ConditionRows::modeChanged(int mode) {
  cmdsel1_->hide();
  cmdsel2_->hide();
  lblsel_->hide();
  auto set = [this](const QString& t) { quietly(txtandor_, [&] { txtandor_->setText(t); }); };
  switch (Combination(mode)) {
    case Combination::And:
      set(kAndText);
      txtandor_->setEnabled(false);
      break;
    case Combination::Or:
      set(kOrText);
      txtandor_->setEnabled(false);
      break;
    case Combination::Custom:
      set(q(text::trimRight(state_.vpcustomqueryavg[0])));
      txtandor_->setEnabled(true);
      cmdsel1_->show();
      cmdsel2_->show();
      lblsel_->show();
      // The number in the state, the label and the text taken from index 0 must agree, because
      // browse() steps from this number.
      state_.vpquerycrt = 1;
      lblsel_->setText("1");
      txtandor_->setFocus();
      break;
    case Combination::MinAndGoals:
      txtandor_->setEnabled(true);
      set(QString());
      txtandor_->setFocus();
      break;
  }
  // The text is put in without the box's own handling, but its colour
  // must not tell of a fault in the text it replaced: the fixed texts and
  // the emptied box hold none, a recalled custom text is checked.
  paintFault(Combination(mode) == Combination::Custom &&
             checkCustomExpression(text::trim(txtandor_->text().toStdString())).has_value());
}

void ConditionRows::paintFault(bool fault) {
  txtandor_->setStyleSheet(fault ? "QLineEdit { background-color: rgb(255,159,159); }"
                                 : "QLineEdit { background-color: rgb(255,255,255); }");
  // The property keeps the same fact as the colour, so the fault can be read without looking into
  // the style sheet.
  txtandor_->setProperty("faulty", fault);
}

// Runs for typed text and, called by browse(), for a recalled one. The earlier fault colour and
// the remembered selection belong to the old text, so both go before the new text is looked at.
void ConditionRows::textChanged(const QString& text) {
  paintFault(false);
  state_.vptxtselected.clear();
  static const QRegularExpression filterToken("[os][123]", QRegularExpression::CaseInsensitiveOption);
  // The token is looked for anywhere in the text, in either case and before the mode is
  // considered: "c1 and S2" sends the signal, and so does every later change while "S2" is still
  // there.
  if (text.contains(filterToken)) emit oddsJoinOrWanted();
  if (mode() == Combination::MinAndGoals) {
    applyMinGoals(text);
    return;
  }
  const std::string t(text::trim(text.toStdString()));
  // A result that holds a value means a fault was found; an empty one leaves the box white.
  if (checkCustomExpression(t)) paintFault(true);
}

// Writes all six rows from the parsed code, even when the code is faulty, so the rows follow the
// text at each change. Everything is set quietly and overwrites what the user had chosen in the
// rows.
void ConditionRows::applyMinGoals(const QString& text) {
  const MinGoalsCode code = readMinGoalsCode(text.toStdString());
  if (!code.ok) paintFault(true);
  for (int n = 1; n <= 6; ++n) {
    const MinGoalsRow& row = code.rows[size_t(n - 1)];
    Row& r = rows_[size_t(n - 1)];
    setRowTicked(n, row.on);
    quietly(r.cmbresult, [&] { r.cmbresult->setCurrentIndex(resultPosition(row.entry) - 1); });
    quietly(r.chkbeforemin, [&] { r.chkbeforemin->setChecked(row.anytime); });
    quietly(r.start, [&] { r.start->setValue(row.start); });
    quietly(r.end, [&] { r.end->setValue(row.end); });
  }
}

void ConditionRows::browse(int step) {
  int k = state_.vpquerycrt + step;
  // The five texts form a ring: from 5 a step forward gives 6 and wraps to 1, from 1 a step back
  // gives 0 and wraps to 5. The number counts from 1, the array from 0.
  if (k > 5) k = 1;
  if (k < 1) k = 5;
  state_.vpquerycrt = k;
  lblsel_->setText(QString::number(k));
  quietly(txtandor_, [&] { txtandor_->setText(q(text::trimRight(state_.vpcustomqueryavg[size_t(k - 1)]))); });
  // The text was put in quietly, so its check, the search for odds tokens and the clearing of the
  // selection are started here.
  textChanged(txtandor_->text());
}

// Copies the controls as they stand, including the rows that are not ticked; `on` tells those
// apart. The expression text is taken in every mode, also when it is one of the fixed ones.
void ConditionRows::gather(AgsOptions& o) const {
  o.initialPosition = positionOf(cmbinitialstate_);
  o.initialText = cmbinitialstate_->currentText().toStdString();
  o.initialMinute = spninitialmin_->value();
  for (size_t i = 0; i < 6; ++i) {
    const Row& r = rows_[i];
    ResultConditionOptions& c = o.results[i];
    c.on = r.chkresult->isChecked();
    c.position = positionOf(r.cmbresult);
    c.text = r.cmbresult->currentText().toStdString();
    c.start = r.start->value();
    c.end = r.end->value();
    c.anytime = r.chkbeforemin->isChecked();
  }
  o.combination = mode();
  o.customText = txtandor_->text().toStdString();
  o.fullResults = chkfullresults_->isChecked();
  o.firstMinute = spnlastminute0_->value();
  o.lastMinute = spnlastminute_->value();
}

void ConditionRows::showCounts(const AgsRunResult& r) {
  lblcond0_->setText(q(r.lblcond[0]));
  lblt0_->setText(q(r.lblt0));
  for (size_t i = 0; i < 6; ++i) {
    // lblcond holds seven texts with the initial state at index 0, lblcondt six that begin with
    // row 1. For c3, i is 2 and the row takes lblcond[3] and lblcondt[2].
    rows_[i].lblcond->setText(q(r.lblcond[i + 1]));
    rows_[i].lblcondt->setText(q(r.lblcondt[i]));
  }
}

}  // namespace zelkor::advancedgoals::ui
