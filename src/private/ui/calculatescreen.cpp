/*
 * Provides the common frame of screens that compute a table, show it and export it. The
 * constructor lays out the controls and opens the table, leaving rows and a body for derived
 * screens to fill. Calculate collects the derived screen's rows apart from the table and stores
 * them only once compute() has succeeded. Every way of closing is meant to end in done(), which
 * hands back the close value and releases the table.
 */
#include "private/ui/calculatescreen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "platform/failure.h"
#include "private/ui/pageparts.h"
#include "private/ui/privateexport.h"
#include "private/ui/waitlabels.h"
#include "ui/refusals.h"

namespace zelkor::privatescreens::ui {

ScreenWindowOptions calculateWindowOptions(const std::string& caption, std::vector<std::string> tabs) {
  ScreenWindowOptions o;
  o.caption = caption;
  o.modal = true;
  o.maximised = true;
  o.onTop = true;
  o.minMaxButtons = false;
  o.tabs = std::move(tabs);
  // firstPage() is page(0), so there must be one tab even when a screen names none.
  if (o.tabs.empty()) o.tabs = {""};
  return o;
}

// Modeless changes just these two settings; the window still opens maximised and on top.
ScreenWindowOptions calculateWindowOptions(const CalculateScreenSpec& spec) {
  ScreenWindowOptions o = calculateWindowOptions(spec.caption, spec.tabs);
  if (spec.modeless) {
    o.modal = false;
    o.minMaxButtons = true;
  }
  return o;
}

// The base is initialised first and reads spec before it is moved into spec_. The body must use
// spec_, since spec has been emptied by then.
CalculateScreen::CalculateScreen(ScreenServices& services, CalculateScreenSpec spec, QWidget* parent)
    : PrivateScreenWindow(services.ctx, calculateWindowOptions(spec), parent),
      services_(services),
      spec_(std::move(spec)) {
  Context& ctx = services_.ctx;
  QWidget* p = firstPage();
  auto* v = new QVBoxLayout(p);

  auto* label1 = new QLabel("Set the parameters then click the CALCULATE button!", p);
  label1->setObjectName("Label1");
  QFont bold = label1->font();
  bold.setBold(true);
  label1->setFont(bold);
  v->addWidget(label1);

  choices_ = new QHBoxLayout;
  auto* leagueLabel = new QLabel("League:", p);
  leagueLabel->setObjectName("lbltara");
  choices_->addWidget(leagueLabel);
  leagues_ = leagueChoices(ctx.tables().at(slot::campionate), spec_.leagueRows, spec_.leagueText);
  cmbtara_ = makeLeagueBox(p, leagues_);
  cmbtara_->setMinimumContentsLength(28);
  choices_->addWidget(cmbtara_);
  v->addLayout(choices_);

  body_ = new QVBoxLayout;
  // The stretch gives spare height to the body, so the wait labels and buttons stay at the bottom.
  v->addLayout(body_, 1);

  wait_ = new WaitLabels(ctx.prompter(), p);
  if (spec_.stopsOnEsc) wait_->armEscape([] { return true; });
  v->addLayout(wait_->makeRow(24));

  buttons_ = new QHBoxLayout;
  const PageButtons b = makePageButtons(p);
  cmdCalculate_ = b.calculate;
  cmdexport_ = b.exportButton;
  cmdcancel_ = b.cancel;
  buttons_->addWidget(cmdCalculate_);
  buttons_->addWidget(cmdexport_);
  buttons_->addWidget(cmdcancel_);
  buttons_->addStretch(1);
  v->addLayout(buttons_);

  connect(cmdCalculate_, &QPushButton::clicked, this, &CalculateScreen::calculate);
  connect(cmdexport_, &QPushButton::clicked, this, &CalculateScreen::exportTable);
  connect(cmdcancel_, &QPushButton::clicked, this, [this] { closeWith(" "); });

  if (spec_.declaresReturn) ctx.state().pages.vpreturn.clear();
  try {
    // If opening throws, the optional stays empty, which is what table(), calculate() and
    // exportTable() test for.
    table_.emplace(ctx.tables(), spec_.table, true);
  } catch (const Failure& f) {
    ctx.prompter().error("The table " + spec_.table + " of this screen could not be opened.\n" + f.message());
    refuseToOpen();
  }
}

CalculateScreen::~CalculateScreen() = default;

std::string CalculateScreen::leagueCode() const { return currentCode(cmbtara_); }

LeagueScope CalculateScreen::leagueScope() const { return LeagueScope::of(leagueCode(), services_.ctx.state()); }

void CalculateScreen::calculate() {
  if (!table_) return;
  Context& ctx = services_.ctx;
  Table& t = table_->get();
  // Outside the try block, so if this throws, afterRefill() is not called.
  beforeRefill();
  try {
    // A refused run leaves the table with the last run's rows, which the
    // grid shows again.
    zelkor::ui::runTellingRefusals(ctx.prompter(), "Info.", [&] {
      CustomerRows rows(t);
      {
        // The inner block takes the labels down when compute() ends, normally or by exception,
        // before the table is rewritten.
        const WaitLabels::Shown shown = wait_->show(ctx);
        compute(rows);
      }
      // Reached only when compute() returns; an exception skips it and the table keeps its earlier
      // rows.
      rows.putInto(t);
    });
  } catch (...) {
    afterRefill();  // a live fill's grid never stays on the run's rows
    throw;
  }
  afterRefill();
}

void CalculateScreen::exportTable() {
  if (!table_) return;
  zelkor::ui::runTellingRefusals(services_.ctx.prompter(), "Export", [this] {
    exportPrivateTable(services_.ctx, table_->get(), spec_.exportFields, spec_.xlsFormat);
  });
}

void CalculateScreen::closeWith(const std::string& value) {
  // Must be set before close(), because closing leads to done(), which reads it. The window's
  // close box skips this method and leaves the initial single space.
  closeValue_ = value;
  close();
}

void CalculateScreen::done(int result) {
  if (spec_.declaresReturn) {
    services_.ctx.state().pages.vpreturn = closeValue_;
    setProperty("closeValue", QString::fromStdString(closeValue_));
  }
  // From here on the table tests fail, so a late calculate() or exportTable() returns without
  // doing anything.
  table_.reset();  // the window's table closes with it
  PrivateScreenWindow::done(result);
}

}  // namespace zelkor::privatescreens::ui
