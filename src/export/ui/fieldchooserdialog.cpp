/*
 * Builds one modal window in two layouts over a single FieldChooser model, and hands back the
 * choice as text. The button handlers change the model first and then call refresh(), which
 * redraws the right-hand list from the model, so the widget never holds state of its own. The
 * controls made in buildUpcoming() stay null in the value-rating layout, and shared code tests
 * them before use. A successful export stores its result in exported_ before the dialog closes,
 * and the two functions at the end run the dialog and read that result.
 */
#include "export/ui/fieldchooserdialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zelkor::exporting::ui {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

// Push buttons in a QDialog are auto-default unless told otherwise, so Enter in the rename field
// would press one of them.
QPushButton* button(const char* name, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

FieldChooserDialog::FieldChooserDialog(FieldChooser::Kind kind, Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), model_(kind, ctx.settings(), ctx.prompter()) {
  const bool upcoming = kind == FieldChooser::Kind::Upcoming;
  setObjectName(upcoming ? "frmexportedfields" : "frmexportedfieldsratingv");
  setWindowTitle("Select and sort the fields you want to export.");
  // CustomizeWindowHint drops the default title bar set, leaving only the title, so the window is
  // left through its own buttons or Escape.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setModal(true);

  auto* top = new QVBoxLayout(this);
  auto* caption = new QLabel(upcoming ? "Select and sort the fields you want to export. "
                                      : "Select and sort the fields you want to export.",
                             this);
  top->addWidget(caption);
  auto* row = new QHBoxLayout;
  top->addLayout(row, 1);

  catalogue_ = new QListWidget(this);
  catalogue_->setObjectName("lstsort");
  catalogue_->setSelectionMode(upcoming ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  for (const CatalogueEntry& e : model_.catalogue()) catalogue_->addItem(q(e.display));
  row->addWidget(catalogue_, 1);

  auto* buttons = new QGridLayout;
  row->addLayout(buttons);
  QPushButton* add = button("cmdadd", "Add selected >", this);
  QPushButton* addAll = button("cmdaddall", "Add all >>", this);
  QPushButton* remove = button("cmdremove", "Remove", this);
  QPushButton* removeAll = button("cmdremoveall", "Remove all ", this);
  QPushButton* up = button("cmdup", "Up", this);
  QPushButton* down = button("cmddown", "Down", this);
  // Each button spans two grid columns because buildUpcoming() later places pairs side by side in
  // the same grid.
  int r = 0;
  for (QPushButton* b : {add, addAll, remove, removeAll, up, down}) buttons->addWidget(b, r++, 0, 1, 2);

  auto* right = new QVBoxLayout;
  row->addLayout(right, 1);
  if (upcoming) right->addWidget(new QLabel("Exported columns:", this));
  list_ = new QListWidget(this);
  list_->setObjectName("lstexport");
  right->addWidget(list_, 1);

  // The catalogue was filled in model order, so a zero-based list row is also the entry's position
  // in model_.catalogue().
  connect(add, &QPushButton::clicked, this, [this] {
    std::vector<int> rows;
    for (const QModelIndex& i : catalogue_->selectionModel()->selectedRows()) rows.push_back(i.row());
    model_.addSelected(rows);
    refresh();
  });
  connect(addAll, &QPushButton::clicked, this, [this] {
    model_.addAll();
    refresh();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    model_.remove();
    refresh();
  });
  connect(removeAll, &QPushButton::clicked, this, [this] {
    model_.removeAll();
    refresh();
  });
  connect(up, &QPushButton::clicked, this, [this] {
    model_.up();
    refresh();
  });
  connect(down, &QPushButton::clicked, this, [this] {
    model_.down();
    refresh();
  });
  // Keeps the model's selection in step with the user's click, as remove, up, down and rename take
  // no row of their own.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { model_.select(row); });

  if (upcoming) {
    buildUpcoming(*buttons);
  } else {
    QPushButton* loadDefault = button("cmdloaddefault", "Load default", this);
    QPushButton* saveDefault = button("cmdsavedefault", "Save default", this);
    buttons->addWidget(loadDefault, r++, 0, 1, 2);
    buttons->addWidget(saveDefault, r++, 0, 1, 2);
    connect(loadDefault, &QPushButton::clicked, this, [this] {
      model_.loadDefault();
      refresh();
    });
    connect(saveDefault, &QPushButton::clicked, this, [this] { model_.saveDefault(); });
  }

  auto* bottom = new QHBoxLayout;
  top->addLayout(bottom);
  bottom->addStretch(1);
  QPushButton* exportButton = button("cmdexport", upcoming ? "Export " : "Export to EXCEL", this);
  QPushButton* cancel = button("cmdcancel", "Cancel", this);
  bottom->addWidget(exportButton);
  bottom->addWidget(cancel);
  connect(exportButton, &QPushButton::clicked, this, &FieldChooserDialog::exportClicked);
  // An empty exported_ is what tells the caller of a cancel, so a result left from an earlier run
  // of the same dialog must go.
  connect(cancel, &QPushButton::clicked, this, [this] {
    exported_.clear();
    reject();
  });

  // Slot 0 is also where the load spin box starts, so the box and the list agree on opening. The
  // refresh has to follow buildUpcoming(), which creates the rename controls it updates.
  if (upcoming) model_.load(0);
  refresh();
  resize(900, 560);
}

FieldChooserDialog::~FieldChooserDialog() = default;

// Continues below the rows already taken: the six shared buttons fill rows 0 to 5, so r starts at
// 6. A pair of widgets uses r for the first and r++ for the second, to stay on one row.
void FieldChooserDialog::buildUpcoming(QGridLayout& buttons) {
  int r = buttons.rowCount();
  QPushButton* load = button("cmdload", "Load", this);
  QPushButton* save = button("cmdsave", "Save", this);
  load_ = new QSpinBox(this);
  save_ = new QSpinBox(this);
  load_->setObjectName("spnload");
  save_->setObjectName("spnsave");
  for (QSpinBox* s : {load_, save_}) {
    s->setRange(0, 9);
    s->setToolTip("Click Up/Down to select the location.");
  }
  buttons.addWidget(load, r, 0);
  buttons.addWidget(load_, r++, 1);
  buttons.addWidget(save, r, 0);
  buttons.addWidget(save_, r++, 1);
  connect(load, &QPushButton::clicked, this, [this] {
    model_.load(load_->value());
    refresh();
  });
  // Stepping the box loads at once, but valueChanged fires only on a different number; the Load
  // button is what reloads the slot already shown.
  connect(load_, &QSpinBox::valueChanged, this, [this](int slot) {
    model_.load(slot);
    refresh();
  });
  connect(save, &QPushButton::clicked, this, [this] { model_.save(save_->value()); });

  auto* label = new QLabel("Rename the selected column , 10 characters max, only a-z and \"_\":", this);
  label->setWordWrap(true);
  buttons.addWidget(label, r++, 0, 1, 2);
  rename_ = new QLineEdit(this);
  rename_->setObjectName("txtrename");
  buttons.addWidget(rename_, r++, 0, 1, 2);
  modify_ = button("cmdmodify", "Rename", this);
  modify_->setEnabled(false);
  QPushButton* help = button("cmdhelp", "?", this);
  help->setVisible(ctx_.state().options.vphelpbutton == 1);
  buttons.addWidget(modify_, r, 0);
  buttons.addWidget(help, r++, 1);
  connect(rename_, &QLineEdit::textChanged, this, &FieldChooserDialog::renameChanged);
  // The text must be read before clear(), which empties the field and through textChanged runs
  // renameChanged().
  connect(modify_, &QPushButton::clicked, this, [this] {
    model_.rename(rename_->text().toStdString());
    rename_->clear();
    refresh();
  });
  connect(help, &QPushButton::clicked, this, [this] {
    ctx_.prompter().tell(Icon::Information, "Info.",
                         "Please note!\n\nSet the new name for the selected column:\n\n\n"
                         "Please use between 3-10 characters, only (a-z) and underscore (_); The first character must "
                         "nut be number!\n\nWhen the field is green the RENAME button is activated.");
  });

  // Radio buttons with the same parent exclude each other, so csv_ alone tells the file type and
  // xls needs no member.
  auto* xls = new QRadioButton("Export to XLS", this);
  csv_ = new QRadioButton("Export to CSV", this);
  xls->setObjectName("optexport1");
  csv_->setObjectName("optexport2");
  xls->setChecked(true);
  buttons.addWidget(xls, r++, 0, 1, 2);
  buttons.addWidget(csv_, r++, 0, 1, 2);
  private_ = new QCheckBox("Add my private export fields", this);
  private_->setObjectName("chkprivatetazil");
  buttons.addWidget(private_, r++, 0, 1, 2);
  QPushButton* hevmar = button("cmdhevmar", "My private Export (Hevmar)", this);
  buttons.addWidget(hevmar, r++, 0, 1, 2);
  // Tested at the click rather than here, since chooseUpcomingFields() sets the callback only
  // after the constructor has finished.
  connect(hevmar, &QPushButton::clicked, this, [this] {
    if (openHevmar) openHevmar();
  });
  renameChanged();
}

// Colours the field and enables the button from the same answer, so green and an active Rename
// always go together. It needs both rename_ and modify_ to exist, and runs on each text change and
// at the end of refresh().
void FieldChooserDialog::renameChanged() {
  const bool ok = model_.canRename(rename_->text().toStdString());
  rename_->setStyleSheet(ok ? "background-color: rgb(144, 238, 144);" : "background-color: rgb(255, 192, 203);");
  modify_->setEnabled(ok);
}

// Takes the selected row before touching the list. Without the blocked signals, clear() and the
// refilling would report row changes to model_.select() and overwrite the selection that is about
// to be restored.
void FieldChooserDialog::refresh() {
  const int selected = model_.selected();
  list_->blockSignals(true);
  list_->clear();
  for (const std::string& line : model_.lines()) list_->addItem(q(line));
  list_->setCurrentRow(selected);
  list_->blockSignals(false);
  if (rename_) renameChanged();
}

// No result from the model leaves the dialog open with the choice intact. The value-rating layout
// has neither csv_ nor private_, so both arguments are false there.
void FieldChooserDialog::exportClicked() {
  const std::optional<std::string> r =
      model_.result(csv_ && csv_->isChecked(), private_ && private_->isChecked());
  if (!r) return;
  exported_ = *r;
  accept();
}

// Heading i of the parsed choice is replaced by heading i of the model, so the model must still
// hold the columns it had at the export. Text that does not parse gives no choice.
std::optional<UpcomingChoice> FieldChooserDialog::upcomingChoice() const {
  std::optional<UpcomingChoice> c = parseExportFieldString(exported_);
  if (c)
    for (size_t i = 0; i < c->headings.size(); ++i) c->headings[i] = model_.headings()[i];
  return c;
}

// The return code of exec() is not needed, because exported_ already tells an export from a
// cancel.
std::optional<UpcomingChoice> chooseUpcomingFields(Context& ctx, QWidget* parent, std::function<void()> openHevmar) {
  FieldChooserDialog d(FieldChooser::Kind::Upcoming, ctx, parent);
  d.openHevmar = std::move(openHevmar);
  d.exec();
  return d.upcomingChoice();
}

// Returns a copy, as exported() refers to a member of the dialog that ends with this function.
std::string chooseRatingvFields(Context& ctx, QWidget* parent) {
  FieldChooserDialog d(FieldChooser::Kind::Ratingv, ctx, parent);
  d.exec();
  return d.exported();
}

}  // namespace zelkor::exporting::ui
