/*
 * Edits the four custom column definitions and, on OK, computes them for the open list. Each box
 * is checked against the list's schema as it is typed, which affects its colour; OK compiles the
 * texts again in `fill`. Nothing is written until all four have passed, then the columns are
 * filled and the texts stored in the program state. The window closes when `fill` returns true.
 */
#include "upcoming/ui/highlight/customcolumns.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/upcominglist.h"
#include "upcoming/highlight/filtertext.h"
#include "upcoming/highlight/highlight.h"
#include "upcoming/ui/filters/filterbox.h"

namespace zelkor::upcoming::ui {

namespace {

// Pointers into the state itself, so writing through them stores a definition. The order is the
// column number: index 0 is custom column 1, index 3 is column 4.
std::array<std::string*, 4> definitions(ProgramState& s) {
  auto& c = s.upcomingColumns;
  return {&c.vpcustomcrth, &c.vpcustomcrta, &c.vpcustomcrt3, &c.vpcustomcrt4};
}

// Built on the first call and then shared, since `check` needs it at every keystroke. Definitions
// can be checked without the list being open.
const Schema& listLayout() {
  static const Schema s = meciuriupcomingSchema();
  return s;
}

}  // namespace

CustomColumnsDialog::CustomColumnsDialog(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("frmcustom");
  setWindowTitle("Define custom columns");
  auto* layout = new QVBoxLayout(this);
  auto* hint = new QLabel(
      "Each column is a number computed for every game, with the filter's short names (ODD1, COLH1, ELO1, "
      "PLACEHT ...), the list's fields, numbers and + - * /.");
  hint->setWordWrap(true);
  layout->addWidget(hint);
  auto* form = new QFormLayout;
  const auto stored = definitions(ctx_.state());
  for (int c = 1; c <= 4; ++c) {
    auto* e = new QLineEdit;
    e->setObjectName("edtcustom" + QString::number(c));
    e->setMaxLength(kCustomColumnLimit);
    e->setMinimumWidth(420);
    // The text is set before the signal is connected, so the explicit `check` below colours the
    // box at first. That call must follow the assignment to `edits_`, which `check` reads.
    e->setText(QString::fromStdString(*stored[size_t(c - 1)]));
    connect(e, &QLineEdit::textChanged, this, [this, c] { check(c); });
    edits_[size_t(c - 1)] = e;
    form->addRow("Custom " + QString::number(c) + ":", e);
    check(c);
  }
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setObjectName("cmdok");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("cmdcancel");
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // A false from `fill` leaves the window open with what was typed.
    if (fill()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void CustomColumnsDialog::check(int c) {
  QLineEdit* e = edits_[size_t(c - 1)];
  const bool valid = checkCustomColumn(e->text().toStdString(), listLayout()) == 0;
  paintValidity(e, valid);
}

bool CustomColumnsDialog::fill() {
  std::array<std::optional<expr::Program>, 4> programs;
  std::array<std::string, 4> texts;
  for (int c = 1; c <= 4; ++c) {
    const std::string typed = edits_[size_t(c - 1)]->text().trimmed().toStdString();
    // This counts UTF-8 bytes, while the box's own limit counts UTF-16 units: an "é" takes one
    // place in the box and two bytes here.
    if (int(typed.size()) > kCustomColumnLimit) {
      ctx_.prompter().tell(Icon::Stop, "Info.", "You can use maximum 250 characters!");
      return false;
    }
    texts[size_t(c - 1)] = typed;
    // An empty definition is accepted: its program stays unset and its empty text is stored with
    // the others.
    if (typed.empty()) continue;
    expr::Compiled compiled = compileCustomColumn(typed, listLayout());
    if (!compiled) {
      ctx_.prompter().tell(Icon::Stop, "Info.",
                           "Custom column " + std::to_string(c) + " cannot be used: " + compiled.error.text() + ".");
      edits_[size_t(c - 1)]->setFocus();
      return false;
    }
    programs[size_t(c - 1)] = std::move(compiled.program);
  }
  if (!ctx_.tables().isOpen(slot::meciuriupcoming)) return false;
  const CustomFill out = fillCustomColumns(ctx_.tables().at(slot::meciuriupcoming), programs);
  const auto stored = definitions(ctx_.state());
  for (size_t c = 0; c < 4; ++c) *stored[c] = texts[c];
  // Values set to 0 don't undo the fill: 3 row errors and 2 overflows are told as 5, and the
  // window still closes.
  if (const int zeros = out.rowErrors + out.overflows; zeros > 0)
    ctx_.prompter().tell(Icon::Warning, "Info.",
                         std::to_string(zeros) +
                             " custom values could not be computed or stored (a division by zero or a number too "
                             "large) and were set to 0.");
  return true;
}

}  // namespace zelkor::upcoming::ui
