/*
 * Exports figures for a pair of game counts, either one pair from two spinners or up to ten typed
 * as text. Both ways first put the pairs into the program state, from where run() reads them by
 * index. A single pair goes through the base window's own export, which calls back into run() with
 * index 0. Typed pairs go through runTypedSets(), which computes and writes one file per pair. The
 * mode number in the state, 1 for single and 2 for typed, must be set before either way starts.
 */
#include "private/ui/parametersetwindow.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "export/service.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "private/progresscaptions.h"
#include "private/screentables.h"
#include "private/ui/pageparts.h"
#include "private/ui/waitlabels.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

// The settings key of the typed text: read when the window is built, written before a typed run.
constexpr std::string_view kSetsKey = "Falzosets";
// The width of a settings value: a longer text could not be stored.
constexpr int kSetsWidth = 250;

ExportPageSpec falzoPage() {
  ExportPageSpec s;
  s.instruction = "Select the league and the period then click EXPORT button!";
  s.table = std::string(tbl::falzo);
  s.datesCaption = "Period:";
  return s;
}

QLabel* label(QWidget* parent, const char* text) { return new QLabel(text, parent); }

}  // namespace

// The step handed to the base captures `this` before index_ is initialised, so it may run only
// after construction. It passes set 0, the place where exportClicked() puts the single pair.
ParameterSetWindow::ParameterSetWindow(Context& ctx, football::MatchIndex& index, QWidget* parent)
    : ExportWindow(ctx, "Hi !  This is your private feature! ", falzoPage(),
                   [this](Context& c, const ExportChoices& choices, CustomerRows& rows) { run(c, choices, rows, 0); },
                   parent),
      index_(index) {
  setObjectName("frmfalzo");
  // Loading declares the sets afresh; they stay readable after the window.
  ctx.state().pages.vpsets = {};
  ctx.state().pages.vptipsets = 1;

  QWidget* page = screen()->page();
  auto* opt = new QWidget(page);
  opt->setObjectName("optset");
  auto* optRow = new QHBoxLayout(opt);
  optRow->setContentsMargins(0, 0, 0, 0);
  optRow->addWidget(label(opt, "Calculate for:"));
  one_ = new QRadioButton("One set of data:", opt);
  one_->setObjectName("Option1");
  typed_ = new QRadioButton("Up to 10 sets of data", opt);
  typed_->setObjectName("Option2");
  auto* group = new QButtonGroup(opt);
  group->addButton(one_);
  group->addButton(typed_);
  optRow->addWidget(one_);
  optRow->addWidget(typed_);
  optRow->addStretch(1);

  auto* spinRow = new QHBoxLayout;
  spinRow->addWidget(label(page, "Calculate for the last"));
  spnlast_ = zelkor::ui::namedSpinBox(page, "spnlast", 1, 50, 1, 50);
  spinRow->addWidget(spnlast_);
  spinRow->addWidget(label(page, "league games"));
  spinRow->addSpacing(24);
  spinRow->addWidget(label(page, "Calculate for the last"));
  spndirect_ = zelkor::ui::namedSpinBox(page, "spndirect", 1, 15, 1, 15);
  spinRow->addWidget(spndirect_);
  spinRow->addWidget(label(page, "direct games"));
  spinRow->addStretch(1);

  txtsets_ = new QLineEdit(page);
  txtsets_->setObjectName("txtsets");
  // Set before the stored text goes in, as QLineEdit cuts a longer text to this length.
  txtsets_->setMaxLength(kSetsWidth);
  txtsets_->setEnabled(false);
  // The sets are the user's own: one that cannot be read or written is
  // told, and the window goes on.
  try {
    txtsets_->setText(qs(ctx.settings().settingsensure(kSetsKey, "")));
  } catch (const Failure& f) {
    ctx.prompter().tell(Icon::Error, "Info.", f.what());
  }
  one_->setChecked(true);
  // The group lets one button be on at a time, so listening to this one covers both directions:
  // picking the other switches it off and disables the line.
  connect(typed_, &QRadioButton::toggled, this, [this](bool on) {
    txtsets_->setEnabled(on);
    if (on) txtsets_->setFocus();
  });

  // Below the dates, above the wait labels.
  auto* v = qobject_cast<QVBoxLayout*>(page->layout());
  // Starts at the end of the layout and moves to just after the row holding the first date. If
  // that row is item 2, `at` becomes 3 and the three new parts take places 3, 4 and 5, pushing the
  // rest down. If no row holds the date, they go to the bottom.
  int at = v->count();
  for (int i = 0; i < v->count(); ++i)
    if (QLayout* l = v->itemAt(i)->layout(); l && l->indexOf(screen()->firstDate()) >= 0) at = i + 1;
  v->insertWidget(at, opt);
  v->insertLayout(at + 1, spinRow);
  v->insertWidget(at + 2, txtsets_);

  // Export runs the sets; the skeleton's own step serves the single set.
  if (auto* save = page->findChild<QPushButton*>("cmdsave")) {
    // The null slot drops every connection from this button's click to the screen. If one were
    // left, a single click would start the screen's own step as well as exportClicked().
    disconnect(save, &QPushButton::clicked, screen(), nullptr);
    connect(save, &QPushButton::clicked, this, &ParameterSetWindow::exportClicked);
  }
}

void ParameterSetWindow::exportClicked() {
  Context& ctx = context();
  ProgramState::Pages& p = ctx.state().pages;
  if (one_->isChecked()) {
    // Clears all ten places, so that pairs from an earlier typed run do not linger behind the
    // single one. With the spinners at their start values, place 0 becomes 50 and 15.
    p.vpsets = {};
    p.vpsets[0] = {spnlast_->value(), spndirect_->value()};
    p.vptipsets = 1;
    screen()->exportTable();
    return;
  }
  // Trimmed first, so a line of blanks counts as empty and ends here with a message, the state and
  // the stored text unchanged.
  const std::string text(text::trim(txtsets_->text().toStdString()));
  if (text.empty()) {
    ctx.prompter().tell(Icon::Warning, "Info", "Nothing to calculate here.");
    return;
  }
  const std::array<ParameterSet, 10> sets = parseSetText(text);
  // Writes all ten places, including the empty ones, so nothing of an earlier run remains.
  for (size_t k = 0; k < sets.size(); ++k) p.vpsets[k] = {sets[k].last, sets[k].direct};
  try {
    // Stored before anything is computed: if the write fails, the user is told and no file is
    // produced.
    ctx.settings().settingswrite(kSetsKey, text);
  } catch (const Failure& f) {
    ctx.prompter().tell(Icon::Error, "Info.", f.what());
    return;
  }
  p.vptipsets = 2;
  runTypedSets();
}

// The common step of both ways: it takes pair `set` from the state, league and dates from
// `choices`, and fills `rows`. `set` must be 0 to 9. The mode affects nothing but the wording of
// the progress line. `counts` is passed by the typed way, to carry its counts from one set to the
// next.
void ParameterSetWindow::run(Context& ctx, const ExportChoices& choices, CustomerRows& rows, int set,
                             RecordCounts* counts) {
  const auto& row = ctx.state().pages.vpsets[size_t(set)];
  const ParameterSet s{row[0], row[1]};
  const bool typed = ctx.state().pages.vptipsets == 2;
  ParameterSetOptions o;
  o.first = choices.first;
  o.last = choices.last;
  o.scope = LeagueScope::of(choices.leagueCode, ctx.state());
  ctx.progress().status(std::string(caption::kProcessing));
  parameterSet(index_, ctx.tables().at(slot::meciuri), ctx.tables().at(slot::campionate), o, s, rows,
               [&](int n, int m) { ctx.progress().status(falzoProgressText(typed, s, n, m)); }, counts);
}

void ParameterSetWindow::runTypedSets() {
  Context& ctx = context();
  // Read once before the loop, so all files of the run cover the same league and period.
  const ExportChoices choices = screen()->choices();
  RecordCounts counts;  // one count per team and digit for every set of the run
  for (size_t k = 0; k < 10; ++k) {
    const auto& row = ctx.state().pages.vpsets[k];
    const ParameterSet s{row[0], row[1]};
    // An empty place is skipped and does not end the loop: with places 0 and 2 filled and 1 empty,
    // two files are written.
    if (s.empty()) continue;
    const Path file = ctx.folders().work / setFileName(s);
    const ScreenTable customer(ctx.tables(), tbl::falzo);
    // Made anew for each set, so the rows of one do not reach the file of the next; `counts` alone
    // is carried over.
    CustomerRows rows(*customer);
    // A refused set ends the run; the files of the earlier sets stay.
    if (!zelkor::ui::runTellingRefusals(ctx.prompter(), "Export", [&] {
          // Lives until the lambda ends, so the labels of the calculation are released before the
          // export caption goes up.
          const WaitLabels::Shown shown = screen()->waitLabels()->show(ctx);
          run(ctx, choices, rows, int(k), &counts);
        }))
      return;
    const WaitLabels::Captioned up(*screen()->waitLabels(), qs(caption::kExportExcel));
    // Reached only when the set was computed without a refusal, so a set that was refused puts no
    // rows into the table.
    rows.putInto(*customer);
    const exporting::ExportJob job = exporting::tableJob(*customer, setFileName(s));
    // Asked before the file is written: a job over a limit gets its message and ends the run, with
    // no file for this set or the later ones.
    if (const std::string refused = exporting::limitText(job); !refused.empty()) {
      ctx.prompter().tell(Icon::Stop, "Export", refused);
      return;
    }
    try {
      exporting::writeJob(ctx.files(), job, file);
    } catch (const Failure& f) {
      // The files of the earlier sets stay; this one and the later ones
      // are not written.
      ctx.prompter().tell(Icon::Error, "Export",
                          "Please be sure the file where you want to export is not opened!\n" + file.string() +
                              "\n" + f.what());
      return;
    }
  }
}

}  // namespace zelkor::privatescreens::ui
