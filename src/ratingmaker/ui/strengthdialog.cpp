/*
 * Edits the strength vectors in a working copy, set_, filled from the shared state when the dialog
 * opens. A user's change goes through changed(), which stores it as whole tenths, checks that
 * column and colours its sum. save() asks the set whether it may be saved, writes it to the
 * settings and the state, and only then closes the dialog. Cancel just rejects, so the edits go
 * with the working copy.
 */
#include "ratingmaker/ui/strengthdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "data/numfmt.h"
#include "ui/spinbox.h"

namespace zelkor::ratingmaker::ui {

namespace {

// Takes the length from the view, which need not end in a zero byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A vector's spinner: a value typed with more than one decimal is rounded
// to one at once, so the check and the save see the value it shows.
class VectorSpinBox : public zelkor::ui::DoubleSpinBox {
 public:
  using DoubleSpinBox::DoubleSpinBox;

 protected:
  // Runs on each edit and rewrites the text in place before the base class judges it. Typed "1.27"
  // has two digits after the point, so 12.7 rounds to 13 and the box shows 1.3; "9.96" rounds to
  // 10 and is clamped to 9. Text the locale cannot read as a number goes to the base check
  // unchanged. The factor 10 belongs to the one decimal the dialog sets.
  QValidator::State validate(QString& text, int& pos) const override {
    const QString point = locale().decimalPoint();
    const qsizetype at = text.indexOf(point);
    if (at >= 0 && text.size() - at - point.size() > decimals()) {
      bool ok = false;
      const double v = locale().toDouble(text.trimmed(), &ok);
      if (ok) {
        text = textFromValue(std::clamp(std::round(v * 10) / 10, minimum(), maximum()));
        pos = int(text.size());
      }
    }
    return DoubleSpinBox::validate(text, pos);
  }
};

}  // namespace

StrengthDialog::StrengthDialog(Context& ctx, RatingMakerState& state, QWidget* parent)
    : QDialog(parent), ctx_(ctx), state_(state) {
  setObjectName("frmsetrating1");
  setWindowTitle(" Manage");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  // Must come before the spinners are built, as they take their first values from set_.
  set_.fill(state_);

  auto* v = new QVBoxLayout(this);
  auto* instruction = new QLabel(
      "Set how it is affected the number of goals scored if you change the strength of attack or defence", this);
  instruction->setObjectName("Label1");
  instruction->setWordWrap(true);
  v->addWidget(instruction);

  auto* g = new QGridLayout;
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  auto* goals = new QLabel("G O A L S", this);
  goals->setObjectName("lblgoals");
  goals->setAlignment(Qt::AlignCenter);
  g->addWidget(goals, 1, 0);
  for (int k = 0; k < 10; ++k) {
    auto* l = new QLabel(QString::number(k), this);
    l->setAlignment(Qt::AlignCenter);
    g->addWidget(l, 2 + k, 0);
  }
  const auto& columns = vectorColumns();
  for (int c = 0; c < kVectors; ++c) {
    const VectorColumn& col = columns[size_t(c)];
    // Column 0 holds the goal numbers. Vectors 0 and 1 land in columns 1 and 2, vectors 2 and 3 in
    // 4 and 5, and the last, 7, in 11.
    const int x = 1 + c + c / 2;  // a gap column between the groups
    if (c % 2 == 0) {
      auto* group = new QLabel(q(col.group), this);
      group->setObjectName(QString("lblgroup%1").arg(c / 2 + 1));
      group->setAlignment(Qt::AlignCenter);
      group->setWordWrap(true);
      QFont bold = group->font();
      bold.setBold(true);
      group->setFont(bold);
      g->addWidget(group, 0, x, 1, 2);
    }
    auto* caption = new QLabel(q(col.caption), this);
    caption->setAlignment(Qt::AlignCenter);
    g->addWidget(caption, 1, x);
    for (int k = 0; k < 10; ++k) {
      auto* s = new VectorSpinBox(this);
      s->setObjectName(q(col.prefix) + QString::number(k));
      // The box's own range is for prices; a vector runs -9 to 9.
      s->setRange(-9, 9);
      s->setArrowRange(-9, 9);
      s->setTypedRange(-9, 9);
      s->setDecimals(1);
      s->setSingleStep(0.1);
      s->setAlignment(Qt::AlignRight);
      // The set keeps tenths, so -3 shows as -0.3. Range and decimals are set first because
      // setValue() clamps and rounds to them.
      s->setValue(set_.value(c, k) / 10.0);
      s->setMinimumWidth(s->fontMetrics().horizontalAdvance("-9.0") + 28);
      spinners_[size_t(c)][size_t(k)] = s;
      g->addWidget(s, 2 + k, x);
      // Column and row are captured by value, since the loop variables are gone when the signal
      // arrives.
      connect(s, &zelkor::ui::DoubleSpinBox::userChanged, this, [this, c, k](double value) { changed(c, k, value); });
    }
    auto* sum = new QLabel("0", this);
    sum->setObjectName("lbl" + q(col.prefix));
    sum->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the background colour that changed() gives it.
    sum->setAutoFillBackground(true);
    sums_[size_t(c)] = sum;
    g->addWidget(sum, 12, x);
    if (c % 2 == 1 && c + 1 < kVectors) g->setColumnMinimumWidth(x + 1, 14);
  }
  v->addLayout(g);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* saveButton = new QPushButton("Save and Return ", this);
  saveButton->setObjectName("cmdsave");
  auto* cancel = new QPushButton("Cancel ", this);
  cancel->setObjectName("cmdcancel");
  for (QPushButton* b : {saveButton, cancel}) {
    // Keeps Enter in a spinner from pressing one of these buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  v->addLayout(buttons);
  connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void StrengthDialog::changed(int column, int goals, double value) {
  // The box holds one decimal, so its value is whole tenths.
  set_.set(column, goals, int(std::lround(value * 10)));
  const int sum = set_.check(column);
  QLabel* l = sums_[size_t(column)];
  l->setText(q(numfmt::str(sum / 10.0, 4, 1)));
  QPalette p = l->palette();
  // The sum is a whole number of tenths, so comparing with 0 is exact: 3 and -3 balance to green,
  // while a sum of 5 shows as 0.5 on red.
  p.setColor(QPalette::Window, sum == 0 ? QColor(0, 255, 0) : QColor(255, 0, 0));
  l->setPalette(p);
}

// On either refusal the dialog stays open with the edits intact, so the user can correct them or
// try again. A Failure is told here and goes no further; other exceptions pass to the caller.
bool StrengthDialog::save() {
  if (!set_.vpsave()) {
    ctx_.prompter().tell(Icon::Stop, "Error", "Something is wrong.\nThe sum of the column must be 0.");
    return false;
  }
  try {
    set_.save(ctx_.settings(), state_);
  } catch (const Failure& e) {
    ctx_.prompter().tell(Icon::Error, "Error", "The strength effects could not be saved.\n\n" + e.message());
    return false;
  }
  accept();
  return true;
}

}  // namespace zelkor::ratingmaker::ui
