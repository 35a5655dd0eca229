/*
 * Shows the betting accounts in a list and lets the user add, modify or delete one, or move its
 * bets to another. Picking a list row copies that account's name and description into the edit
 * boxes, and the buttons act on those boxes, the selected row and the destination box. Each action
 * calls a function that may return a refusal. A refusal is told and leaves the boxes as they were,
 * while success rebuilds both lists from the accounts table through refill().
 */
#include "betting/ui/accountsdialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "betting/accounts.h"
#include "platform/text.h"

namespace zelkor::betting::ui {

using text::trim;

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }
// Row 0 of the destination box. move() takes index 0 to mean that no destination has been picked.
constexpr const char* kSelect = "Select an account.";

}  // namespace

AccountsDialog::AccountsDialog(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("frmaccounts");
  setWindowTitle("My Bets Tracking Accounts");
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* g = new QGridLayout(this);
  int row = 0;
  g->addWidget(new QLabel("Select account :", this), row++, 0);
  list_ = new QListWidget(this);
  list_->setObjectName("lstaccounts");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Starts at row 1 and spans the six rows filled beside it: name, description, add and modify,
  // delete, move, return.
  g->addWidget(list_, row, 0, 6, 1);
  name_ = new QLineEdit(this);
  name_->setObjectName("txtnewaccount");
  description_ = new QLineEdit(this);
  description_->setObjectName("edtdescription");
  g->addWidget(new QLabel("Account name:", this), row, 1);
  g->addWidget(name_, row++, 2);
  g->addWidget(new QLabel("Description:", this), row, 1);
  g->addWidget(description_, row++, 2);
  auto* addButton = new QPushButton("Add a new account ", this);
  addButton->setObjectName("cmdadd");
  auto* rename = new QPushButton("Modify selected account", this);
  rename->setObjectName("cmdrename");
  g->addWidget(addButton, row, 1);
  g->addWidget(rename, row++, 2);
  auto* del = new QPushButton("Delete selected account and all account bets ", this);
  del->setObjectName("cmddelete");
  g->addWidget(new QLabel("Select an account then delete the account and all its bets. This action can not be undone!!",
                          this),
               row, 1);
  g->addWidget(del, row++, 2);
  auto* moveButton = new QPushButton("Move its bets to account:", this);
  moveButton->setObjectName("cmdmove");
  destination_ = new QComboBox(this);
  destination_->setObjectName("cmbaccounts");
  g->addWidget(new QLabel("Select an account then select where you would like to move its bets.", this), row, 1);
  g->addWidget(moveButton, row, 2);
  g->addWidget(destination_, row++, 3);
  auto* ret = new QPushButton("Return", this);
  ret->setObjectName("cmdreturn");
  g->addWidget(ret, row++, 3);

  connect(ret, &QPushButton::clicked, this, &QDialog::accept);
  connect(addButton, &QPushButton::clicked, this, &AccountsDialog::add);
  connect(rename, &QPushButton::clicked, this, &AccountsDialog::modify);
  connect(del, &QPushButton::clicked, this, &AccountsDialog::remove);
  connect(moveButton, &QPushButton::clicked, this, &AccountsDialog::move);
  // Keeps the edit boxes in step with the list. findAccount() gives 0 when the name has no record,
  // and the description is then emptied.
  connect(list_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    name_->setText(name);
    const Table& a = ctx_.tables().at(slot::accounts);
    const int r = findAccount(a, name.toStdString());
    description_->setText(r ? q(trim(a.str(a.field("descriptio"), r))) : QString());
  });
  // Must come after the connections, because selecting the first row is what fills the name box
  // through the handler above.
  refill();
}

QString AccountsDialog::selected() const { return list_->currentItem() ? list_->currentItem()->text() : QString(); }

void AccountsDialog::refill(const QString& select) {
  const Table& a = ctx_.tables().at(slot::accounts);
  const Field name = a.field("account_n");
  list_->clear();
  destination_->clear();
  // Has to be added before the accounts, so that it stays at index 0 and list row i matches
  // destination index i + 1.
  destination_->addItem(kSelect);
  for (int r : activeAccounts(a)) {
    list_->addItem(q(trim(a.str(name, r))));
    destination_->addItem(q(trim(a.str(name, r))));
  }
  destination_->setCurrentIndex(0);
  fitList();
  // Row 0 stands when the wanted name is not in the list. The comparison is exact, so callers pass
  // a trimmed name, as the list's own texts are trimmed.
  int at = 0;
  if (!select.isEmpty())
    for (int i = 0; i < list_->count(); ++i)
      if (list_->item(i)->text() == select) at = i;
  // Fires the currentTextChanged handler, which loads the name and description of the chosen row.
  if (list_->count()) list_->setCurrentRow(at);
  // Runs after the row is set, because the handler has by then written a description that this one
  // replaces.
  if (select.isEmpty()) {
    // The first account of the table, whatever the list shows.
    description_->setText(a.count() ? q(trim(a.str(a.field("descriptio"), a.rows().front()))) : QString());
  }
}

void AccountsDialog::fitList() {
  int widest = 0;
  for (int i = 0; i < list_->count(); ++i)
    widest = std::max(widest, list_->fontMetrics().horizontalAdvance(list_->item(i)->text()));
  // An item's margins around its text, the frame, a scroll bar that may
  // come, and a little air.
  const QStyle* style = list_->style();
  const int item = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1);
  const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
  // With a widest name of 100 pixels, a focus margin of 2, a frame of 1 and a scroll bar of 16,
  // this gives 100 + 6 + 2 + 16 + 6 = 130.
  list_->setMinimumWidth(widest + item + 2 * list_->frameWidth() + bar + 6);
}

void AccountsDialog::add() {
  // The button slots catch their own exceptions, since Qt does not support throwing out of a slot
  // into its event loop.
  try {
    // Trimmed once here, so that the name stored and the name refill() looks for are the same.
    const std::string n(trim(name_->text().toStdString()));
    if (Refusal no = addAccount(ctx_.tables().at(slot::accounts), n, description_->text().toStdString())) {
      ctx_.prompter().tell(Icon::Error, no.title, no.text);
      return;
    }
    refill(q(n));
  } catch (const std::exception& e) {
    ctx_.prompter().tell(Icon::Error, "Info.", e.what());
  }
}

void AccountsDialog::modify() {
  try {
    const std::string n(trim(name_->text().toStdString()));
    // The selected row names the account to change, and the edit box gives its new name. The two
    // differ when the account is being renamed.
    if (Refusal no = modifyAccount(ctx_.tables().at(slot::accounts), ctx_.tables().at(slot::mybets),
                                   selected().toStdString(), n, description_->text().toStdString())) {
      ctx_.prompter().tell(Icon::Error, no.title, no.text);
      return;
    }
    // Selects by the new name, as the old one may no longer be in the list.
    refill(q(n));
  } catch (const std::exception& e) {
    ctx_.prompter().tell(Icon::Error, "Info.", e.what());
  }
}

void AccountsDialog::remove() {
  try {
    const std::string sel = selected().toStdString();
    // Checked before the question, so the user is never asked to confirm a deletion that will not
    // happen. The comparison is case-sensitive.
    if (trim(sel) == "Default") {
      ctx_.prompter().tell(Icon::Error, "Info.", "Default account can not be deleted!");
      return;
    }
    if (!ctx_.prompter().ask("Confirm.", "Are you absolutely sure you want to delete this account and all its bets?"))
      return;
    if (Refusal no = deleteAccount(ctx_.tables().at(slot::accounts), ctx_.tables().at(slot::mybets), sel)) {
      ctx_.prompter().tell(Icon::Error, no.title, no.text);
      return;
    }
    // The deleted name can't be selected again, so the selection falls back to the first row. The
    // lists are already up to date when the message appears.
    refill();
    ctx_.prompter().tell(Icon::Information, "Info.", "Seems to be OK! Account deleted!");
  } catch (const std::exception& e) {
    ctx_.prompter().tell(Icon::Error, "Info.", e.what());
  }
}

void AccountsDialog::move() {
  try {
    // Covers both the prompt row at index 0 and an empty box, whose index is -1.
    if (destination_->currentIndex() <= 0) {
      (void)ctx_.prompter().ask("Info.", "Plese select the destination account");
      return;
    }
    if (!ctx_.prompter().ask(
            "Confirm.", "Are you absolutely sure you want to move all bets under selected account to the following account?"))
      return;
    if (Refusal no = moveBets(ctx_.tables().at(slot::accounts), ctx_.tables().at(slot::mybets),
                              selected().toStdString(), destination_->currentText().toStdString())) {
      ctx_.prompter().tell(Icon::Error, no.title, no.text);
      return;
    }
    // Also puts the destination box back on its prompt row, so a further move needs a fresh
    // choice.
    refill();
    ctx_.prompter().tell(Icon::Information, "Info.", "Seems to be OK!");
  } catch (const std::exception& e) {
    ctx_.prompter().tell(Icon::Error, "Info.", e.what());
  }
}

}  // namespace zelkor::betting::ui
