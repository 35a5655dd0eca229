/*
 * Moves the state of the Upcoming page between its widgets and numbered slots in the settings, CSV
 * files and optional table copies. Saving gathers the widgets into one PageConfiguration and
 * encodes it before writing. Loading decodes the slot first and hands the result to apply(), the
 * one place that puts a configuration on the page. Reset reaches apply() too, through a flag in
 * the program state that load() consumes. Slot 0 stores nothing: there the name box is a team
 * search and the slot buttons are disabled. Handlers are kept quiet while several controls are set
 * together, so the list is refiltered after the settings agree.
 */
#include "upcoming/ui/configurationbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstdio>
#include <optional>

#include "data/slots.h"
#include "data/store.h"
#include "platform/failure.h"
#include "ui/fitwidth.h"
#include "ui/spinbox.h"
#include "upcoming/builders/valuecolumns.h"
#include "upcoming/configurations/configurationload.h"
#include "upcoming/configurations/configurationslots.h"
#include "upcoming/highlight/highlight.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/filters/filterbox.h"
#include "upcoming/ui/highlight/highlightframe.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

// Pads to two digits, so slot 7 gives "07". Table copies are named with it, so a change of the
// format would keep load() from finding the copies already on disk.
std::string twoDigits(int slot) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", slot);
  return buf;
}

// Empties the name box when it takes the focus at slot 0.
class FocusClear : public QObject {
 public:
  // The parent owns the filter, so it goes together with the box it watches.
  FocusClear(QObject* parent, std::function<void()> onFocus) : QObject(parent), onFocus_(std::move(onFocus)) {}
  // The callback runs before the event is passed on, and the base class's answer lets the event
  // through, so the box still takes the focus normally.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) onFocus_();
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> onFocus_;
};

}  // namespace

// The spinner gets its range before its signal is connected, because slotChanged() uses the name
// box, the buttons and the table box, which do not exist yet at that point. The call at the end
// then brings them all to the starting slot. It also calls savedSlotShown() on the page, so the
// page must be able to take that call while this bar is still being built.
ConfigurationBar::ConfigurationBar(Context& ctx, UpcomingPage& page, QWidget* parent)
    : QWidget(parent), ctx_(ctx), page_(page) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  spinner_ = new zelkor::ui::SpinBox;
  spinner_->setObjectName("spnsavedefault");
  spinner_->setRanges(0, kConfigurationSlots);
  spinner_->setToolTip("Click Up/Down to select the location.");
  connect(spinner_, &QSpinBox::valueChanged, this, [this] { slotChanged(); });
  row->addWidget(spinner_);
  name_ = new QLineEdit(qtext(kTeamSearchPlaceholder));
  name_->setObjectName("txtsave");
  name_->setToolTip("Write a name for the current configuration.");
  // The hint "Search for a team" whole.
  name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(qtext(kTeamSearchPlaceholder)) + 8);
  // textEdited comes from the user's typing alone; the setText() calls in this file therefore
  // start no team search and no length check.
  connect(name_, &QLineEdit::textEdited, this, [this] { nameEdited(); });
  // Emptying the box here does not go through nameEdited(), so a team filter already on the list
  // stays until the user types.
  name_->installEventFilter(new FocusClear(name_, [this] {
    if (slot() == 0) {
      QSignalBlocker b(name_);
      name_->clear();
    }
  }));
  row->addWidget(name_);
  auto add = [&](const char* objectName, const char* caption, const char* tip, auto click) {
    auto* b = new QPushButton(caption);
    b->setObjectName(objectName);
    b->setToolTip(tip);
    zelkor::ui::fitToCaptions(*b);
    connect(b, &QPushButton::clicked, this, click);
    row->addWidget(b);
    return b;
  };
  // The five buttons in buttons_ are the ones slotChanged() disables at slot 0. Reset is kept
  // apart in reset_ because it has to work there as well.
  buttons_.push_back(add("cmdsave", "Sv", "Save the current configuration", [this] { save(); }));
  buttons_.push_back(add("cmdload", "Ld", "Load the configuration stored in the current location.", [this] { load(); }));
  // A single ampersand in a button caption marks a shortcut key, so it is doubled to show "L&R".
  buttons_.push_back(add("cmdexecute", "L&&R",
                         "Load the configuration stored in the current location then execute all the operations",
                         [this] { loadAndRun(); }));
  buttons_.push_back(add("cmdexp", "E", "Export the current configuration", [this] { exportSlot(); }));
  buttons_.push_back(add("cmdimp", "I", "Import to the current configuration", [this] { importSlot(); }));
  table_ = new QCheckBox;
  table_->setObjectName("optsavetable");
  table_->setToolTip("Check it if you want to save/load the main table");
  row->addWidget(table_);
  reset_ = add("cmdresetupcoming", "Reset", "Reset the UPCOMING page ", [this] { reset(); });
  slotChanged();
}

int ConfigurationBar::slot() const { return spinner_->value(); }

// The spinner is silenced and slotChanged() called by hand, so the change runs exactly once even
// when the spinner already stands at this value and would emit nothing. reset() relies on that
// when the slot is already 0.
void ConfigurationBar::setSlot(int s) {
  {
    QSignalBlocker b(spinner_);
    spinner_->setValue(s);
  }
  slotChanged();
}

// Returns null for a name that belongs to none of the buttons, so a caller must check the result.
QPushButton* ConfigurationBar::button(const char* name) const {
  for (QPushButton* b : buttons_)
    if (b->objectName() == QLatin1String(name)) return b;
  return reset_->objectName() == QLatin1String(name) ? reset_ : nullptr;
}

// `spnsavedefault`'s change.
void ConfigurationBar::slotChanged() {
  const int s = slot();
  const bool on = s >= 1;
  for (QPushButton* b : buttons_) b->setEnabled(on);
  table_->setEnabled(on);
  // Including the table is a choice made anew for each slot: moving the spinner drops the tick.
  table_->setChecked(false);
  {
    QSignalBlocker b(name_);
    name_->setText(on ? qtext(slotName(ctx_.settings(), s)) : qtext(kTeamSearchPlaceholder));
    name_->setCursorPosition(0);  // a narrow box shows the name's beginning
  }
  page_.savedSlotShown(s);
}

// `txtsave`'s change: the team search at slot 0, the 25-character name
// elsewhere.
void ConfigurationBar::nameEdited() {
  // At slot 0 the typed text goes into the state even when the list is not open. Text that
  // teamSearchOf() finds no search in clears the filter, so emptying the box by hand brings the
  // list back.
  const std::string typed = name_->text().toStdString();
  if (slot() == 0) {
    ctx_.state().upcomingColumns.vpsearchechipa = typed;
    if (!ctx_.tables().isOpen(slot::meciuriupcoming)) return;
    const Table& list = ctx_.tables().at(slot::meciuriupcoming);
    if (const std::optional<TeamSearch> search = teamSearchOf(typed))
      page_.filter().install(teamSearchFilter(list, *search), "team search: " + search->text);
    else
      page_.filter().clear();
    page_.showFilteredList();
    return;
  }
  // Only the trimmed length counts, so spaces around a name that fits are left as typed.
  const QString trimmed = name_->text().trimmed();
  if (trimmed.size() > int(kConfigurationNameMax)) {
    {
      QSignalBlocker b(name_);
      // The cut can fall just after a space, hence the second trim: if the 25th of 26 characters
      // is a space, 24 remain.
      name_->setText(trimmed.left(int(kConfigurationNameMax)).trimmed());
    }
    ctx_.prompter().tell(Icon::Stop, "Maximum 25 char.!", "Maximum 25 characters allowed!");
  }
}

// Both save() and load() take the path from here; slot 7 gives UpcomingSaveTable07.dbf in the baze
// folder.
Path ConfigurationBar::tableCopy(int s) const {
  return ctx_.folders().baze / ("UpcomingSaveTable" + twoDigits(s) + ".dbf");
}

// Reads the widgets without changing them. Boxes 0 to 4 are the home ticks, 5 to 9 the away ticks,
// 10 and 11 the custom ones. Ticks become 1 or 0, and list entries are stored counting from 1, so
// the first entry of allNone, index 0, is kept as 1. apply() undoes the same numbering, so the two
// must change together.
PageConfiguration ConfigurationBar::gather() const {
  HighlightFrame& h = *page_.highlightFrame();
  HighlightFilters tab;
  for (int k = 0; k < 5; ++k) {
    tab.homeTicks[size_t(k)] = h.box(k)->isChecked() ? 1 : 0;
    tab.awayTicks[size_t(k)] = h.box(5 + k)->isChecked() ? 1 : 0;
  }
  tab.allNone = h.allNone()->currentIndex() + 1;
  tab.minimumHome = h.minimum(true)->value();
  tab.minimumAway = h.minimum(false)->value();
  tab.customHomeTick = h.box(10)->isChecked() ? 1 : 0;
  tab.customAwayTick = h.box(11)->isChecked() ? 1 : 0;
  tab.customShown = page_.customSwitch()->isChecked() ? 1 : 0;
  return gatherConfiguration(ctx_.state(), page_.builders()->model(), page_.controls(), tab,
                             name_->text().toStdString());
}

bool ConfigurationBar::save() {
  Prompter& p = ctx_.prompter();
  const int s = slot();
  if (s < 1) return false;
  if (!p.ask("Default values", "Do you want to SAVE the current values as default values for this page?")) return false;
  // Encoding comes before any write, so a refused value leaves the slot as it was.
  const EncodedConfiguration e = encodeConfiguration(gather());
  if (!e.ok()) {
    p.tell(Icon::Stop, e.refusalTitle, e.refusal);
    return false;
  }
  try {
    // The nine rows in one rewrite, the table copy atomically after them.
    writeSlot(ctx_.settings(), s, e.rows);
    if (table_->isChecked() && ctx_.tables().isOpen(slot::meciuriupcoming)) {
      const Table& list = ctx_.tables().at(slot::meciuriupcoming);
      // The copy takes the rows of the filter's current view, not the whole list, so loading it
      // later brings back just those rows.
      list.copyRows("UpcomingSaveTable" + twoDigits(s), page_.filter().view().rows).saveAs(ctx_.files(), tableCopy(s));
    }
  } catch (const Failure& f) {
    p.tell(Icon::Error, "Default values", std::string("The current values could not be saved!\n") + f.what());
    return false;
  }
  p.tell(Icon::None, "Default values", "The current values were saved!");
  return true;
}

// Works in two ways. With vpupcomingreset set by reset(), it applies the default configuration
// without a question and without needing a slot. Otherwise it needs slot 1 or higher and the
// user's consent, and returns false with the page's settings untouched on No, on an empty or
// damaged slot, and on a bad table copy.
bool ConfigurationBar::load() {
  Prompter& p = ctx_.prompter();
  auto& columns = ctx_.state().upcomingColumns;
  if (columns.vpupcomingreset == 1) {
    // The flag is used up before the defaults are applied, so the next load reads a slot again.
    columns.vpupcomingreset = 0;
    apply(resetConfiguration(), true);
    return true;
  }
  const int s = slot();
  if (s < 1) return false;
  if (!p.ask("Apply saved parameters.",
             "Do you want to LOAD and apply the new parameters?\n\nUse it only after using the RESET button!"))
    return false;
  // The whole slot is checked before anything on the page changes.
  const DecodedConfiguration d = decodeConfiguration(readSlot(ctx_.settings(), s));
  if (d.problem == DecodedConfiguration::Problem::NothingFound) {
    p.tell(Icon::None, "Info", kNothingFound);
    return false;
  }
  if (!d.ok()) {
    p.tell(Icon::Error, "Info", std::string(kDamagedConfiguration) + "\n" + d.detail);
    return false;
  }
  const Path copy = tableCopy(s);
  // A slot without a table copy on disk is no error: its settings are then applied over the list
  // as it stands.
  if (table_->isChecked() && ctx_.tables().isOpen(slot::meciuriupcoming) && ctx_.files().exists(copy)) {
    try {
      Table saved = Table::open(ctx_.files(), copy);
      Table& list = ctx_.tables().at(slot::meciuriupcoming);
      // Every field of the open list must be in the saved table before its content is replaced. A
      // missing one throws to the handler below, with the list still whole; extra fields in the
      // saved table do not matter.
      for (const FieldDef& f : list.schema())
        if (!saved.findField(f.name))
          throw Failure(err::InvalidArgument, "The field " + f.name + " is missing.");
      list.replaceContent(saved);
    } catch (const Failure& f) {
      p.tell(Icon::Error, "Info",
             "The saved table of this configuration is damaged and can not be loaded.\n" + std::string(f.what()));
      return false;
    }
  }
  apply(d.configuration, false);
  return true;
}

// Clears what was computed under the old settings, then writes the new ones into the model and the
// controls, then the highlight frame, and refilters last. The run comes after the inner block,
// when the list refresh is no longer held.
void ConfigurationBar::apply(const PageConfiguration& c, bool reset) {
  ProgramState& state = ctx_.state();
  ValueBuilders& builders = *page_.builders();
  HighlightFrame& h = *page_.highlightFrame();
  {
    CmdExecuteScope executing(state);
    // The handlers' refilters of the list wait for the one at the end.
    h.holdListRefresh(true);
    // Released by a destructor so that an exception cannot leave the list held. Being declared
    // after `executing`, it lets go while that scope is still in force.
    struct Release {
      HighlightFrame& h;
      ~Release() { h.holdListRefresh(false); }
    } release{h};
    // The list's computed state cleared (its values kept with the table
    // copy), the strength pair and its headers by "Form"/"ELO", the last-N
    // team filters off with every button showing it.
    Table* list = ctx_.tables().isOpen(slot::meciuriupcoming) ? &ctx_.tables().at(slot::meciuriupcoming) : nullptr;
    // Taken before applyConfiguration() is handed the controls, so the clearing and the headers
    // follow the choice that stood before the load.
    const int formElo = page_.controls().formElo;
    clearComputedState(state.upcoming, list, table_->isChecked(), formElo);
    page_.showFormOrElo(formElo);
    page_.lastNFiltersShownOff();

    applyConfiguration(state, builders.model(), builders, builders.dates(), page_.controls(), c);
    // Criteria are numbered from 1 and the arrays from 0, hence k - 1.
    for (int k = 1; k <= 5; ++k) {
      h.setCriterion(true, k, c.home.highlight[size_t(k - 1)]);
      h.setCriterion(false, k, c.away.highlight[size_t(k - 1)]);
    }
    const HighlightFilters tab = highlightFiltersOf(c);
    for (int k = 0; k < 5; ++k) {
      // Each box keeps its present enabled state; a load changes the tick alone.
      h.setBox(k, tab.homeTicks[size_t(k)] != 0, h.box(k)->isEnabled());
      h.setBox(5 + k, tab.awayTicks[size_t(k)] != 0, h.box(5 + k)->isEnabled());
    }
    {
      QSignalBlocker b1(h.allNone()), b2(h.minimum(true)), b3(h.minimum(false));
      // A stored entry outside the list is pulled to the nearest one: with three entries, 0
      // selects index 0 and 9 selects index 2.
      h.allNone()->setCurrentIndex(std::clamp(tab.allNone, 1, h.allNone()->count()) - 1);
      h.minimum(true)->setValue(tab.minimumHome);
      h.minimum(false)->setValue(tab.minimumAway);
    }
    if (onLeagueSelectorLoaded) onLeagueSelectorLoaded(c.leagueSelector);
    for (int n = 1; n <= 2; ++n) {
      const CustomHighlight& row = c.custom[size_t(n - 1)];
      CustomRow& r = h.custom(n);
      // All four controls of the row are silenced together, so no handler sees a new lower bound
      // beside an old upper one.
      QSignalBlocker b1(r.chk), b2(r.cmbmore), b3(r.lower), b4(r.upper);
      r.chk->setChecked(row.on != 0);
      r.cmbmore->setCurrentIndex(std::clamp(row.moreLess, 1, r.cmbmore->count()) - 1);
      r.lower->setValue(row.lower);
      r.upper->setValue(row.upper);
    }
    h.setBox(10, tab.customHomeTick != 0, h.box(10)->isEnabled());
    h.setBox(11, tab.customAwayTick != 0, h.box(11)->isEnabled());
    // The switch's change unticks the custom ticks and empties the columns.
    page_.setCustomColumns(tab.customShown != 0, false);  // the refilter below shows it
    {
      QSignalBlocker b(name_);
      name_->setText(qtext(reset ? std::string(kTeamSearchPlaceholder) : c.name));
    }
    builders.sync();
    // State and filter box go back to the same text, so no custom filter entered before the load
    // lives on in either.
    state.upcoming.vpcustomupcomingfilter = ".T.";
    page_.filterBox()->setFilterText(".T.");
    page_.applyPageFilters();
    if (page_.zz_upcoming_alerts) page_.zz_upcoming_alerts();  // over the list as it now shows
  }
  state.upcomingColumns.vpcmdexecute = 0;
  // One run at the end: REFRESH! after a reset, the automatic mode's run
  // after a slot (never from handlers with half the settings loaded).
  if (reset || state.upcoming.vpupcomingrefresh == 1) {
    page_.standardColumnOrder();
    page_.run(0);
  }
}

// Cancelling changes nothing. The flag has to be set before load(), which would otherwise return
// at once, the slot being 0 by then.
void ConfigurationBar::reset() {
  if (!ctx_.prompter().okCancel("Reset.", "The UPCOMING page will be reloaded with the default values!\nAre you sure?",
                                Icon::Question))
    return;
  ProgramState& state = ctx_.state();
  state.upcomingColumns.vpupcomingreset = 1;
  setSlot(0);
  PageControls& pc = page_.controls();
  pc.date0 = state.upcoming.vpupcomingtoday;
  page_.builders()->dates().weekdays(1, 7);
  page_.builders()->dates().kickOff("0000-2359");
  page_.builders()->calculateAll = false;
  if (QCheckBox* keep = page_.keepTable()) keep->setChecked(false);
  // Set before load() because apply() reads it to clear the computed columns and to show their
  // headers.
  pc.formElo = 1;
  load();
}

// Keeps a copy of the highlight settings over the refresh, then puts them back in order: criteria,
// ticks, the list's entry, and last the evaluation that needs all three.
void ConfigurationBar::loadAndRun() {
  // The list shows once, at the end: the load's list, each column's run
  // and the highlights' passes paint no grid in between.
  UpcomingPage::GridPaintHold hold(page_);
  load();  // goes on after No or "Nothing found here!" with the page as it is
  HighlightFrame& h = *page_.highlightFrame();
  // Each run clears the computed column's highlight switch and its tick on
  // the Filters tab and puts the tab's list back on "Select"; the
  // configuration's come back before the highlights are evaluated over the
  // new values, so that they colour and filter the list.
  const int entry = h.allNone()->currentIndex() + 1;
  std::array<HighlightColumn, 10> criteria;
  std::array<bool, 10> ticks{};
  for (int k = 1; k <= 5; ++k)
    for (bool home : {true, false}) {
      const CriterionSide& s = h.side(home, k);
      // Home criteria take places 0 to 4 and away ones 5 to 9, so away criterion 3 is at 5 + 3 - 1
      // = 7. The restoring loop below uses the same formula.
      criteria[size_t((home ? 0 : 5) + k - 1)] = {s.chk->isChecked() ? 1 : 0, s.cmbmore->currentIndex() + 1,
                                                  s.cmbvalue->currentIndex() + 1, s.cmbvalue2->currentIndex() + 1};
    }
  for (int b = 0; b < 10; ++b) ticks[size_t(b)] = h.box(b)->isChecked();
  // Stays on when this method ends; reset() is what turns it off here.
  page_.builders()->calculateAll = true;
  if (QCheckBox* keep = page_.keepTable()) keep->setChecked(true);
  if (refreshAll) refreshAll();
  for (int k = 1; k <= 5; ++k)
    for (bool home : {true, false}) h.setCriterion(home, k, criteria[size_t((home ? 0 : 5) + k - 1)]);
  for (int b = 0; b < 10; ++b) h.setBox(b, ticks[size_t(b)], h.box(b)->isEnabled());
  {
    QSignalBlocker b(h.allNone());
    h.allNone()->setCurrentIndex(entry - 1);
  }
  // The index was set with signals blocked, so the entry's handler is called by hand, after the
  // ticks are back, and only for an entry beyond the first.
  if (entry > 1) h.allNoneChosen(entry);
  {
    // The highlights re-evaluated over the new values. An entry's filter
    // stands: the passes refresh it instead of rebuilding the filter from
    // the ticks the entry has just cleared, which would drop it again.
    std::optional<CmdExecuteScope> keep;
    // The optional lets the scope exist for an entry only, yet last until both passes are done.
    // With the first entry it stays empty and the filter is built from the ticks.
    if (entry > 1) keep.emplace(ctx_.state());
    h.minimumChanged(true);
    h.minimumChanged(false);
  }
  ctx_.state().upcomingColumns.vpcmdexecute = 0;
}

// Exports what the settings hold for the slot, so changes on the page that were not saved are not
// in the file. Closing the file dialog ends it without a message.
void ConfigurationBar::exportSlot() {
  Prompter& p = ctx_.prompter();
  const int s = slot();
  if (s < 1) return;
  if (!p.ask("Default values", "Do you want to export the values from the location number " + twoDigits(s) + "?"))
    return;
  const std::optional<std::string> file = p.saveFile("CSV file:", "ZelkorExport_.csv", "CSV");
  if (!file || file->empty()) return;
  try {
    writeConfigurationCsv(ctx_.files(), Path(*file), ctx_.settings(), s);
  } catch (const Failure& f) {
    p.tell(Icon::Error, "Export",
           std::string("Please be sure the file where you want to export is not opened!\n") + f.what());
    return;
  }
  p.tell(Icon::Information, "Export", "Export done!");
}

void ConfigurationBar::importSlot() {
  Prompter& p = ctx_.prompter();
  const int s = slot();
  if (s < 1) return;
  if (!p.ask("Default values", "Do you want to import a configuration into location number " + twoDigits(s) + "?"))
    return;
  const std::optional<std::string> file =
      p.openFile("Import a configuration from a CSV file: ", "Import", "Import", "csv");
  if (!file || file->empty()) return;
  // Filled by an oversized file, by the import's own refusal or by an exception, so that all three
  // end in the one message below.
  std::string problem;
  try {
    const Path path(*file);
    std::unique_ptr<File> f = ctx_.files().open(path, Access::Read);
    const uint64_t size = f->size();
    // The size is checked before memory is taken for the content; a file exactly at the limit is
    // still read.
    if (size > kCsvLimitKilobytes * 1024) {
      problem = "The file is larger than " + std::to_string(kCsvLimitKilobytes) + " KB.";
    } else {
      std::string bytes(size_t(size), '\0');
      // An empty file skips the read and goes to the import as an empty string, which has to judge
      // it.
      if (size) f->read(0, bytes.data(), bytes.size());
      f.reset();
      problem = importConfigurationCsv(ctx_.settings(), s, bytes);
    }
  } catch (const Failure& f) {
    problem = f.what();
  }
  if (!problem.empty()) {
    p.tell(Icon::Error, "Error!", std::string(kCorruptCsv) + "\n" + problem);
    return;
  }
  // load() asks its own question. The import is finished by now, so answering No leaves the page
  // alone but not the slot, and the message below appears either way.
  load();  // with the table box as the user left it
  p.tell(Icon::Information, "All OK!", "The file was imported!");
}

}  // namespace zelkor::upcoming::ui
