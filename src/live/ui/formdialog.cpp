/*
 * Shows the form rules as two groups of controls and turns the controls back into rules for
 * storing. LiveFormSide translates between one FormSide and its controls in both directions, while
 * LiveFormDialog moves both sides to and from the settings. Loading runs at construction, on
 * showing and on each activation, and it overwrites what the controls hold. Stored positions count
 * from 1 and combo indexes from 0, a difference handled by the small helpers at the top.
 */
#include "live/ui/formdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/spinbox.h"

namespace zelkor::live::ui {

namespace {

constexpr const char* kSavedTitle = "Save default settings";
constexpr const char* kSaved = "Current settings have been saved!";
constexpr const char* kExplanation = "This numbers will be considered when calculate the team's form in Live Stats";

template <size_t N>
QComboBox* listCombo(const QString& name, const std::array<std::string_view, N>& items, int start) {
  // `start` counts from 1, like the stored positions. The items are views, so their length is
  // passed along instead of relying on a closing zero.
  auto* c = new QComboBox;
  c->setObjectName(name);
  for (std::string_view s : items) c->addItem(QString::fromUtf8(s.data(), int(s.size())));
  c->setCurrentIndex(start - 1);
  return c;
}

// A position as the control shows it: 0 chooses no item.
void choose(QComboBox* c, int position) { c->setCurrentIndex(position >= 1 && position <= c->count() ? position - 1 : -1); }
// The inverse of choose: no item is index -1 and reads as 0, so an empty choice survives saving
// and loading.
int position(const QComboBox* c) { return c->currentIndex() + 1; }

}  // namespace

// ---- one side ----

LiveFormSide::LiveFormSide(const char* name, const char* title, QWidget* parent) : QGroupBox(title, parent) {
  setObjectName(name);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setHorizontalSpacing(6);
  // The start values come from the defaults of FormCondition, the same ones reset() uses through
  // an empty FormSide.
  const FormCondition start;
  for (int i = 0; i < 3; ++i) {
    Row& r = rows[size_t(i)];
    const QString n = QString::number(i + 1);
    r.chk = new QCheckBox;
    r.chk->setObjectName("chk" + n);
    r.cmbvenue = listCombo("cmbvenue" + n, kFormVenues, start.venue);
    r.cmbmarket = listCombo("cmbmarket" + n, kFormMarkets, start.market);
    r.atLeast = new QLabel("at least ");
    r.spngames = zelkor::ui::namedSpinBox(nullptr, ("spngames" + n).toUtf8().constData(), 1, 9, 1, start.games);
    r.spngames->setMaximumWidth(48);
    r.inARow = new QLabel("in a row = ");
    r.cmbvalue = listCombo("cmbvalue" + n, kFormEffects, start.effect);
    int col = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{r.chk, r.cmbvenue, r.cmbmarket, r.atLeast, r.spngames,
                                                      r.inARow, r.cmbvalue})
      grid->addWidget(w, i, col++);
    connect(r.chk, &QCheckBox::toggled, this, &LiveFormSide::enableRows);
  }
  chk4 = new QCheckBox;
  chk4->setObjectName("chk4");
  redCaption = new QLabel(" For every red card  = -10%");
  redCaption->setObjectName("lblredcard");
  auto* red = new QHBoxLayout;
  red->addWidget(chk4);
  red->addWidget(redCaption);
  red->addStretch();
  // The fourth grid row spans the seven columns that the controls of a condition take up.
  grid->addLayout(red, 3, 0, 1, 7);
  connect(chk4, &QCheckBox::toggled, this, &LiveFormSide::enableRows);
  // Must come last, since it fills the three rows and chk4 and then greys controls, which all have
  // to exist by now.
  reset();
}

void LiveFormSide::reset() { setSide(FormSide{}); }

void LiveFormSide::setSide(const FormSide& side) {
  for (size_t i = 0; i < 3; ++i) {
    const FormCondition& c = side.conditions[i];
    Row& r = rows[i];
    // Without the blocker each change of a check would run enableRows while later rows still hold
    // old values; one call at the end does it for all.
    const QSignalBlocker block(r.chk);
    r.chk->setChecked(c.on == 1);
    choose(r.cmbvenue, c.venue);
    choose(r.cmbmarket, c.market);
    r.spngames->setValue(c.games);
    choose(r.cmbvalue, c.effect);
  }
  {
    const QSignalBlocker block(chk4);
    chk4->setChecked(side.redCards == 1);
  }
  enableRows();
}

FormSide LiveFormSide::side() const {
  FormSide s;
  for (size_t i = 0; i < 3; ++i) {
    const Row& r = rows[i];
    // The order follows the fields of FormCondition: on, venue, market, games, effect. An unticked
    // row is read in full too, so its choices are kept for when it is ticked again.
    s.conditions[i] = {r.chk->isChecked() ? 1 : 0, position(r.cmbvenue), position(r.cmbmarket), r.spngames->value(),
                       position(r.cmbvalue)};
  }
  s.redCards = chk4->isChecked() ? 1 : 0;
  return s;
}

// Works out the state from the checks alone, so it can be called at any time. The check boxes
// themselves stay enabled, or a row could not be switched on again.
void LiveFormSide::enableRows() {
  for (Row& r : rows) {
    const bool on = r.chk->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{r.cmbvenue, r.cmbmarket, r.atLeast, r.spngames, r.inARow,
                                                      r.cmbvalue})
      w->setEnabled(on);
  }
  redCaption->setEnabled(chk4->isChecked());
}

// ---- the dialog ----

LiveFormDialog::LiveFormDialog(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ctx_(ctx) {
  setObjectName("frmlivestatsform");
  setWindowTitle("Live games ");
  setModal(true);
  auto* col = new QVBoxLayout(this);
  auto* text = new QLabel(kExplanation);
  text->setObjectName("lblinfo");
  text->setWordWrap(true);
  col->addWidget(text);
  cnthome = new LiveFormSide("cnthome", " Home teams  ");
  cntaway = new LiveFormSide("cntaway", " Away teams  ");
  col->addWidget(cnthome);
  col->addWidget(cntaway);
  auto* buttons = new QHBoxLayout;
  // "&&": the caption's ampersand, not a shortcut mark.
  cmdsave = new QPushButton("Save && Return ");
  cmdsave->setObjectName("cmdsave");
  cmdcancel = new QPushButton("Cancel");
  cmdcancel->setObjectName("cmdcancel");
  buttons->addStretch();
  buttons->addWidget(cmdsave);
  buttons->addWidget(cmdcancel);
  col->addLayout(buttons);
  connect(cmdsave, &QPushButton::clicked, this, &LiveFormDialog::save);
  connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
  load();
}

void LiveFormDialog::load() {
  // Both sides come from one stored value, so if it cannot be read both fall back to their start
  // together.
  if (const std::optional<LiveFormRules> rules = storedFormRules(ctx_.settings())) {
    cnthome->setSide(rules->home);
    cntaway->setSide(rules->away);
  } else {
    cnthome->reset();
    cntaway->reset();
  }
}

void LiveFormDialog::save() {
  LiveFormRules rules;
  rules.home = cnthome->side();
  rules.away = cntaway->side();
  // Every control holds one digit (two for the market), so the text fits.
  if (const std::optional<std::string> value = rules.text()) ctx_.settings().settingswrite(kLiveFormKey, *value);
  // The rules are written before the notice: should closing it activate the dialog again, load()
  // then finds the new values and not the old ones.
  ctx_.prompter().tell(Icon::Information, kSavedTitle, kSaved);
  accept();
}

// Coming back to the dialog from elsewhere shows the stored rules again:
// what was not saved is gone.
bool LiveFormDialog::event(QEvent* e) {
  // The event still goes on to QDialog, whose own handling of activation and of the other events
  // is needed.
  if (e->type() == QEvent::WindowActivate) load();
  return QDialog::event(e);
}

void LiveFormDialog::showEvent(QShowEvent* e) {
  load();
  QDialog::showEvent(e);
}

}  // namespace zelkor::live::ui
