/*
 * Switches between the goal-sequence grid and the breakdown grid, fills their tables and exports
 * whichever table is current. The constructor builds the controls with the view buttons disabled;
 * afterRun enables them once a run allows it. Each view records itself in the shared state's
 * `vptabletype`, which exportView later reads to choose table, rows and fields. A grid is unbound
 * before its table is rewritten and refilled afterwards, so that order has to be kept in any new
 * action. Remove and Keep change the breakdown rows and then hand control back to the window
 * through `calculate`.
 */
#include "advancedgoals/ui/viewspanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <optional>

#include "advancedgoals/breakdownactions.h"
#include "advancedgoals/exportcolumns.h"
#include "advancedgoals/goallists.h"
#include "advancedgoals/goalsequence.h"
#include "advancedgoals/tables.h"
#include "advancedgoals/ui/breakdownpanel.h"
#include "advancedgoals/ui/controls.h"
#include "advancedgoals/ui/goalsgrid.h"
#include "export/service.h"
#include "football/matchstate.h"
#include "platform/failure.h"
#include "ui/fitwidth.h"
#include "ui/gridview.h"
#include "ui/longrun.h"
#include "ui/progressswap.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::advancedgoals::ui {

namespace {

// Paints the label at once with repaint: the work that follows runs on the same thread, so an
// ordinary update would wait until the event loop runs again. A window that gave no label is
// accepted.
void showWait(QLabel* l, const char* text) {
  if (!l) return;
  l->setText(text);
  l->show();
  l->repaint();
}

}  // namespace

ViewsPanel::ViewsPanel(Context& ctx, AgsState& state, AgsEngine& engine, AgsHost& host, ViewsHost views,
                       QWidget* parent)
    : QWidget(parent), ctx_(ctx), state_(state), engine_(engine), host_(host), views_(std::move(views)) {
  goals_ = new GoalsGrid(ctx_);
  goals_->hide();
  breakdown_ = new BreakdownPanel(ctx_, state_);
  breakdown_->hide();

  cmdgoalsags_ = button("Goals", "cmdgoalsags");
  // The group's ids start at 1 while `vpgoalsdiff` starts at 0: "H+A" is id 1 and count 0, "A" is
  // id 3 and count 2.
  optgoalsdiff_ = optionGroup(optgoalsdiffBox_, "optgoalsdiff", {"H+A", "H", "A"}, 1);
  optgoalsdiffBox_->hide();
  cmdleagues_ = button("Leagues", "cmdleagues");
  cmdteams_ = button("Teams", "cmdteams");
  cmdseasons_ = button("Seasons", "cmdseasons");
  cmbteams_ = listBox("cmbteams", {"H+A", "H", "A"});
  cmbtiptabel_ = listBox("cmbtiptabel", {"Percent", "Odds", "Yield"});
  cmdremove_ = button("Remove", "cmdremove");
  cmdkeep_ = button("Keep", "cmdkeep");
  spnmyleagues_ = spinBox("spnmyleagues", 1, 8, firstFreeMyLeagues(ctx_));
  cmdmyleagues_ = button("Add to MyLeagues ", "cmdmyleagues");
  spnmyteams_ = spinBox("spnmyteams", 1, 8, firstFreeMyTeams(ctx_));
  cmdmyteams_ = button("Add to MyTeams", "cmdmyteams");
  cmdsendtoquandrel_ = button("Send all games to Quandrel software", "cmdsendtoquandrel");
  cmdexport_ = button("Export", "cmdexport");
  zelkor::ui::fitToCaptions(*cmdsendtoquandrel_);
  for (QComboBox* box : {cmbteams_, cmbtiptabel_}) box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The first colours are set by hand, because the valueChanged connections are made further down
  // and fire only on a later change.
  colourSpinner(spnmyleagues_, myLeaguesInUse(ctx_, spnmyleagues_->value()));
  colourSpinner(spnmyteams_, myTeamsInUse(ctx_, spnmyteams_->value()));
  // These wait for afterRun. Export, the Quandrel call and the table type can be used from the
  // start.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdgoalsags_, cmdleagues_, cmdteams_, cmdseasons_, cmbteams_})
    w->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdremove_, cmdkeep_, spnmyleagues_, cmdmyleagues_, spnmyteams_,
                                                    cmdmyteams_})
    w->hide();

  // The views, the Quandrel call and Export on one line; under it what
  // belongs to the view shown (the goal counts of "Goals", the actions on
  // the breakdown rows) and, at its end, what the window adds to it: two
  // lines in every view, so that a 768-pixel screen leaves the grids rows
  // to show.
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  auto* viewsRow = new QHBoxLayout;
  viewsRow->setSpacing(4);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdgoalsags_, cmdleagues_, cmdteams_, cmbteams_, cmdseasons_,
                                                    cmbtiptabel_})
    viewsRow->addWidget(w);
  viewsRow->addStretch(1);
  viewsRow->addWidget(cmdsendtoquandrel_);
  viewsRow->addWidget(cmdexport_);
  auto* actions = new QHBoxLayout;
  actions->setSpacing(4);
  for (QWidget* w : std::initializer_list<QWidget*>{optgoalsdiffBox_, cmdremove_, cmdkeep_, spnmyleagues_,
                                                    cmdmyleagues_, spnmyteams_, cmdmyteams_})
    actions->addWidget(w);
  actions->addStretch(1);
  // Kept for addToActionRow. Whatever is added there comes after the stretch and so sits at the
  // right end of the line.
  actions_ = actions;
  rows->addLayout(viewsRow);
  rows->addLayout(actions);

  connect(cmdgoalsags_, &QPushButton::clicked, this, &ViewsPanel::showGoals);
  connect(optgoalsdiff_, &QButtonGroup::idClicked, this, [this](int id) { chooseGoalCount(id - 1); });
  connect(cmdleagues_, &QPushButton::clicked, this, [this] { showBreakdown(BreakdownKind::Leagues); });
  connect(cmdteams_, &QPushButton::clicked, this, [this] { showBreakdown(BreakdownKind::Teams); });
  connect(cmdseasons_, &QPushButton::clicked, this, [this] { showBreakdown(BreakdownKind::Seasons); });
  // `activated` fires on the user's choice only, not when chooseTableType sets the index itself.
  // The box counts from 0 and chooseTableType from 1, so "Odds" arrives as index 1 and goes on as
  // 2.
  connect(cmbtiptabel_, &QComboBox::activated, this, [this](int index) { chooseTableType(index + 1); });
  connect(cmdremove_, &QPushButton::clicked, this, &ViewsPanel::remove);
  connect(cmdkeep_, &QPushButton::clicked, this, &ViewsPanel::keep);
  connect(cmdmyleagues_, &QPushButton::clicked, this, &ViewsPanel::addToMyLeagues);
  connect(cmdmyteams_, &QPushButton::clicked, this, &ViewsPanel::addToMyTeams);
  connect(spnmyleagues_, &QSpinBox::valueChanged, this,
          [this](int n) { colourSpinner(spnmyleagues_, myLeaguesInUse(ctx_, n)); });
  connect(spnmyteams_, &QSpinBox::valueChanged, this,
          [this](int n) { colourSpinner(spnmyteams_, myTeamsInUse(ctx_, n)); });
  connect(cmdsendtoquandrel_, &QPushButton::clicked, this, &ViewsPanel::sendToQuandrel);
  connect(cmdexport_, &QPushButton::clicked, this, &ViewsPanel::exportView);
}

void ViewsPanel::addToActionRow(QWidget* w) { actions_->addWidget(w); }

// Red marks a list already in use, green a free one. The "inUse" property holds the same answer,
// so it can be read without parsing the style sheet.
void ViewsPanel::colourSpinner(zelkor::ui::SpinBox* s, bool inUse) {
  s->setProperty("inUse", inUse);
  s->setStyleSheet(inUse ? "color: rgb(255,0,0);" : "color: rgb(0,170,0);");
}

// Position 0 and an empty selection (-1) both fall to the default and take home and away games
// together.
football::Venue ViewsPanel::teamsVenue() const {
  switch (cmbteams_->currentIndex()) {
    case 1: return football::Venue::Home;
    case 2: return football::Venue::Away;
    default: return football::Venue::All;
  }
}

void ViewsPanel::afterRun(const AgsRunResult& r) {
  // Kept because showGoals needs it later, when the run's result is gone.
  stringsFrom_ = r.stringsFrom;
  // Only ever enables: a run without this flag leaves the buttons as they were, so breakdowns
  // allowed by an earlier run stay within reach.
  if (r.enableBreakdowns)
    for (QWidget* w : std::initializer_list<QWidget*>{cmdgoalsags_, cmdleagues_, cmdteams_, cmdseasons_, cmbteams_})
      w->setEnabled(true);
  hideViews();
  optgoalsdiffBox_->hide();
  // The first button and `vpgoalsdiff` 0 mean the same choice. Both are set here directly, without
  // going through chooseGoalCount, and have to be changed together.
  quietly(optgoalsdiff_, [&] { optgoalsdiff_->button(1)->setChecked(true); });
  state_.vpgoalsdiff = 0;
}

void ViewsPanel::hideViews() {
  goals_->hide();
  breakdown_->hide();
  hideBreakdownButtons();
  spnmyteams_->hide();
  cmdmyteams_->hide();
}

void ViewsPanel::hideBreakdownButtons() {
  for (QWidget* w : std::initializer_list<QWidget*>{cmdremove_, cmdkeep_, spnmyleagues_, cmdmyleagues_}) w->hide();
}

// Teams rows go to MyTeams, the other kinds to MyLeagues, so just one of the two spinner and
// button pairs is visible at a time.
void ViewsPanel::showBreakdownButtons(BreakdownKind kind) {
  cmdremove_->show();
  cmdkeep_->show();
  const bool teams = kind == BreakdownKind::Teams;
  spnmyleagues_->setVisible(!teams);
  cmdmyleagues_->setVisible(!teams);
  spnmyteams_->setVisible(teams);
  cmdmyteams_->setVisible(teams);
  // Season rows name no league: nothing to remove, keep or add.
  const bool seasons = kind == BreakdownKind::Seasons;
  for (QWidget* w : std::initializer_list<QWidget*>{cmdremove_, cmdkeep_, spnmyleagues_, cmdmyleagues_})
    w->setEnabled(!seasons);
}

// Shows the goals grid first and builds its table afterwards, so the view is already switched when
// the build is refused. Returns true only when the new sequence is in the grid; a false return
// still leaves the view switched.
bool ViewsPanel::showGoals() {
  try {
    views_.hideGamesViews();
    breakdown_->hide();
    goals_->show();
    breakdown_->resetFilters();
    // From here exportView writes `nappel` with the sequence fields.
    state_.vptabletype = 4;
    hideBreakdownButtons();
    optgoalsdiffBox_->show();
    quietly(optgoalsdiff_, [&] { optgoalsdiff_->button(1)->setChecked(true); });
    state_.vpgoalsdiff = 0;
    showWait(views_.lblwaitechipa, "Processing...");
  } catch (const Failure& f) {
    ctx_.prompter().tell(Icon::Warning, "Info.", std::string("Something went wrong! Please retry.\n") + f.what());
    return false;
  }
  TableStore& store = ctx_.tables();
  showWait(views_.lblwaitechipa, "Processing...create the database");
  GoalSequenceInput in;
  in.games = store.find(slot::goalspage3);
  in.stringsFrom = stringsFrom_;
  try {
    in.source = &engine_.baseSet().table(store);
  } catch (const Failure&) {
    in.source = nullptr;  // no kick-off times: the Date sort keeps the day order
  }
  // The grid lets go of `nappel` before buildGoalSequence rewrites it. Both ways out below, the
  // refusal and the success, bind it again through refill.
  goals_->unbind();
  // A refusal leaves `nappel` as it was, shown again before the box.
  if (!zelkor::ui::runTellingRefusals(
          ctx_.prompter(), "Info.", [&] { buildGoalSequence(in, store.at(slot::nappel)); },
          [&] {
            goals_->refill();
            if (views_.lblwaitechipa) views_.lblwaitechipa->hide();
          }))
    return false;
  showWait(views_.lblwaitechipa, "Processing...");
  goals_->refill();
  if (views_.lblwaitechipa) views_.lblwaitechipa->hide();
  return true;
}

void ViewsPanel::chooseGoalCount(int vpgoalsdiff) {
  // Values outside the three choices are pulled to the nearest one: -1 becomes 0 and 5 becomes 2.
  // The choice is stored even when `nappel` does not exist yet; then there is no grid to refresh.
  state_.vpgoalsdiff = std::clamp(vpgoalsdiff, 0, 2);
  if (Table* t = ctx_.tables().find(slot::nappel)) {
    goals_->unbind();
    showGoalCount(*t, state_.vpgoalsdiff);
    goals_->refill();
  }
}

// Switches to the breakdown view, then fills its table while the grid shows the rows arriving.
// Failures of type Failure are told to the user here, not passed to the caller. After a refusal or
// a failure before the assignment, the returned result is the default one.
BreakdownRun ViewsPanel::showBreakdown(BreakdownKind kind) {
  views_.hideGamesViews();
  goals_->hide();
  breakdown_->show();
  breakdown_->resetFilters();
  breakdown_->setTeamCaptions(kind == BreakdownKind::Teams);
  // From here exportView writes the breakdown table, limited to the rows the panel's filters show.
  state_.vptabletype = 3;
  // Seasons are filed under "leagues" too; only the Teams view sets "teams".
  state_.vpleaguesteams = kind == BreakdownKind::Teams ? "teams" : "leagues";
  showBreakdownButtons(kind);
  optgoalsdiffBox_->hide();
  quietly(optgoalsdiff_, [&] { optgoalsdiff_->button(1)->setChecked(true); });
  state_.vpgoalsdiff = 0;
  showWait(views_.lblwaitechipa, "Processing...");

  BreakdownOptions o;
  o.kind = kind;
  o.type = BreakdownType(positionOf(cmbtiptabel_));
  o.venue = teamsVenue();
  // Without the window's callback the breakdown does not narrow the games by favourite.
  o.favourite = views_.favourite ? views_.favourite() : FavouriteChoice::Either;
  TableStore& store = ctx_.tables();
  Table& out = store.at(slot::goalsleaguepage3);
  BreakdownRun result;
  // The grid shows the rows as they come: bound to the table once it is
  // empty, told of each append.
  breakdown_->grid()->unbind();
  out.zap();
  breakdown_->grid()->bind(out);
  try {
    // Inside the try because fetching the base table can fail as well; that failure then gets the
    // same message as one in the breakdown.
    const Table& base = engine_.baseSet().table(store);
    zelkor::ui::LongRun run(views_.lblwaitechipa, views_.bar, ctx_.prompter(),
                            ctx_.state().options.vphelpconfirm == 0);
    run.setPollInterval(50);  // the grid painted at most 20 times a second
    // Declared after `run`, whose address it takes, so it is destroyed first. Both end with the
    // try block, before the bar and the label are hidden below.
    const zelkor::ui::ProgressSwap swap(ctx_, &run);
    if (views_.bar) views_.bar->show();
    // A refusal in its own words; any other failure has the view's own message.
    zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] {
      result = breakdown(ctx_, o, store.at(slot::goalspage3), engine_.baseSet(), base, out,
                         [this](int rec) { breakdown_->rowAppended(rec); });
    });
  } catch (const Failure& f) {
    ctx_.prompter().tell(Icon::Warning, "Info.", std::string("Something went wrong! Please retry.\n") + f.what());
  }
  // Success, refusal and caught failure all come through here, so the bar and the label do not
  // stay on screen after the run.
  if (views_.bar) views_.bar->hide();
  if (views_.lblwaitechipa) {
    views_.lblwaitechipa->setText("");
    views_.lblwaitechipa->hide();
  }
  breakdown_->refill();
  // Makes the first row shown the current one. Row 0 of the model need not be record 1 of the
  // table, hence recordAt; with no rows there is nothing to select.
  if (breakdown_->grid()->tableModel().rowCount() > 0)
    breakdown_->grid()->setCurrentRecord(breakdown_->grid()->tableModel().recordAt(0));
  return result;
}

void ViewsPanel::chooseTableType(int position) {
  // A position outside 1 to 3 is pulled to the nearest end, so 0 becomes 1 and selects "Percent"
  // at index 0. The box is set as well, because a caller other than the box itself may choose the
  // type.
  state_.vpagstiplabel = std::clamp(position, 1, 3);
  quietly(cmbtiptabel_, [&] { cmbtiptabel_->setCurrentIndex(state_.vpagstiplabel - 1); });
  breakdown_->setTableType(BreakdownType(state_.vpagstiplabel));
}

// Works on the rows the filters leave visible. The grid is unbound while the table changes and
// refilled whatever the answer; only when removeTickedRows returns true is the window asked to
// calculate. That comes last, after the grid is bound again.
bool ViewsPanel::remove() {
  Table& t = ctx_.tables().at(slot::goalsleaguepage3);
  breakdown_->grid()->unbind();
  const bool run = removeTickedRows(t, breakdown_->shownRows(), state_);
  breakdown_->refill();
  if (run && views_.calculate) views_.calculate();
  return run;
}

// Follows the same order as remove: unbind, change the rows, refill, then calculate if the change
// calls for it.
bool ViewsPanel::keep() {
  Table& t = ctx_.tables().at(slot::goalsleaguepage3);
  breakdown_->grid()->unbind();
  const bool run = keepTickedRows(t, breakdown_->shownRows(), state_);
  breakdown_->refill();
  if (run && views_.calculate) views_.calculate();
  return run;
}

bool ViewsPanel::addToMyLeagues() {
  // The namespace is needed: inside the class the bare name finds this member, not the free
  // function that does the work.
  return advancedgoals::addToMyLeagues(ctx_, ctx_.tables().at(slot::goalsleaguepage3), breakdown_->shownRows(),
                                       spnmyleagues_->value());
}

bool ViewsPanel::addToMyTeams() {
  return advancedgoals::addToMyTeams(ctx_, ctx_.tables().at(slot::goalsleaguepage3), breakdown_->shownRows(),
                                     spnmyteams_->value());
}

// Opens the Quandrel window only if at least one played game is in the current selection. A
// missing games table counts as no played games and gives the same message.
void ViewsPanel::sendToQuandrel() {
  const Table* games = ctx_.tables().find(slot::goalspage3);
  int played = 0;
  if (games) {
    const Field stare = games->field("stare");
    const auto& filter = engine_.markets().gamesFilter();
    // An active market filter narrows the count to its own rows; without one the whole table is
    // counted.
    const std::vector<int> rows = filter ? filter->rows : games->rows();
    // The filter's row list is held apart from the table, so each number is checked against the
    // record count and the deleted mark before the record is read.
    for (int r : rows)
      if (r <= games->recordCount() && !games->isDeleted(r) && football::isPlayed(games->raw(stare, r))) ++played;
  }
  if (played == 0) {
    ctx_.prompter().tell(Icon::Information, "Info", "IMPORTANT!\nThere are no played games to be sent to Quandrel");
    return;
  }
  const std::string source =
      quandrelSourceText(views_.sourcePosition ? views_.sourcePosition() : 0, views_.sourceText ? views_.sourceText() : "");
  if (host_.openWindow) host_.openWindow("frmquandrel", {"0111111111", source});
}

// Collects the records and field names of the current view, then passes a writer to the export
// service. The record list is taken here, so filters are applied as they stand at the click.
void ViewsPanel::exportView() {
  if (views_.lblwaitechipa) views_.lblwaitechipa->setText("Processing...export the database to EXCEL");
  TableStore& store = ctx_.tables();
  const Table* t = nullptr;
  std::vector<int> recs;
  std::vector<std::string> fields;
  // The games' goal lists go out whole, built from the whole strings:
  // their fields hold fifteen goals of a side and thirty in all.
  std::optional<GameGoalStrings> strings;
  auto allFields = [&](const Table& table) {
    for (const FieldDef& d : table.schema()) fields.push_back(d.name);
  };
  // The Goals view sets 4 and a breakdown sets 3; a value without a case of its own exports the
  // games. Where the table is missing, `recs` stays empty and the writer stops after the header.
  switch (state_.vptabletype) {
    case 2:
      t = store.find(slot::goalsintervalpage3);
      if (t) recs = t->rows(), allFields(*t);
      break;
    case 3:
      t = store.find(slot::goalsleaguepage3);
      if (t) recs = breakdown_->shownRows(), allFields(*t);
      break;
    case 4:
      t = store.find(slot::nappel);
      if (t) recs = t->rows();
      for (const char* f : sequenceExportFields()) fields.emplace_back(f);
      break;
    default:
      t = store.find(slot::goalspage3);
      if (t) {
        const auto& filter = engine_.markets().gamesFilter();
        recs = filter ? filter->rows : t->rows();
        // Filled for the games only. In the other views `strings` stays empty, and a field named
        // "goalsh" there is written from the table like the rest.
        strings.emplace(engine_.markets().goalStrings(*t));
      }
      for (const char* f : gamesExportFields()) fields.emplace_back(f);
      break;
  }
  exporting::ExportJob job;
  job.xlsFormat = XlsFormat::Excel2;
  job.proposedName = "ZelkorExport.xls";
  job.noticeTitle = "Export";
  job.noticeText = "Export done!";
  job.textFormAllowed = true;
  job.rows = int(recs.size());
  job.columns = int(fields.size());
  // The lists, the goal strings and the list form are copied into the writer, so it does not
  // depend on this function's locals. The table is held by pointer only and has to exist until the
  // writer has run.
  job.write = [t, recs, fields, strings, form = engine_.markets().listForm()](exporting::Sheet& sheet) {
    sheet.header(fields);
    if (!t) return;
    // The three lists of the record last asked for.
    struct Whole {
      // Records are numbered from 1, so 0 means that no record has been asked for yet.
      int rec = 0;
      GoalListTexts lists;
    };
    // Shared by the three list columns. When they are asked for record 7 in turn, the first call
    // builds all three texts and the other two reuse them.
    auto whole = std::make_shared<Whole>();
    auto list = [&strings, form, whole](std::string GoalListTexts::*which) {
      // The returned view points into the shared texts and holds only until another record is
      // asked for.
      return [&strings, form, whole, which](int rec) -> std::string_view {
        if (whole->rec != rec) {
          const auto [h, a] = strings->of(rec);
          whole->lists = goalListTexts(h, a, form);
          whole->rec = rec;
        }
        return whole->lists.*which;
      };
    };
    std::vector<exporting::SheetColumn> columns;
    for (const std::string& f : fields) {
      exporting::SheetColumn c;
      if (strings && f == "goalsh") c.text = list(&GoalListTexts::home);
      else if (strings && f == "goalsa") c.text = list(&GoalListTexts::away);
      else if (strings && f == "goalsha") c.text = list(&GoalListTexts::merged);
      else c.field = exporting::StoredField(*t, t->field(f));
      columns.push_back(std::move(c));
    }
    sheet.records(columns, recs);
  };
  exporting::runExport(ctx_.prompter(), ctx_.files(), std::move(job));
}

}  // namespace zelkor::advancedgoals::ui
