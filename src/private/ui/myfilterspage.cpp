/*
 * Builds the controls of a streak filter page on a given widget and turns them into an exported
 * table. The constructor lays out the league box, two dates and thirteen spinners from the
 * constant tables below, and settings() reads the spinners back through those same tables. Export
 * runs keptGames(), which has the page's condition set make the conditions from the settings and
 * run them over the match table, and then writes the games kept into `relvat` and exports that.
 * The whole run stands inside one refusal handler, and filtering finishes before `relvat` is
 * opened.
 */
#include "private/ui/myfilterspage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/context.h"
#include "data/coretables.h"
#include "private/leaguescope.h"
#include "private/progresscaptions.h"
#include "private/relvat.h"
#include "private/screentables.h"
#include "private/ui/pageparts.h"
#include "private/ui/privateexport.h"
#include "private/ui/waitlabels.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

constexpr FixedChoice kFilterLeagues[] = {{"All leagues", "9999"}, {"My leagues", "1111"}};

// A spinner of the settings: its name, range, start and member.
struct SpinnerSpec {
  const char* name;
  int low, high;
  // Pointer to the settings member behind the spinner. The constructor reads the start value
  // through it and settings() writes through it, so one row of the table ties a control to its
  // setting both ways.
  int MyFiltersSettings::*value;
};
// A row's place here is its identity: spinners_ has the same order, and the sentences below name a
// spinner by this index. A row put in the middle shifts every S(n) after it.
constexpr std::array<SpinnerSpec, 13> kSpinners = {{
    {"spnhome1goals", 0, 15, &MyFiltersSettings::home1goals},
    {"spnhome1games", 0, 10, &MyFiltersSettings::home1games},
    {"spnhome2games1", 0, 15, &MyFiltersSettings::home2games1},
    {"spnhome2games2", 0, 15, &MyFiltersSettings::home2games2},
    {"spnhome3games", 0, 10, &MyFiltersSettings::home3games},
    {"spnaway1goals", 0, 10, &MyFiltersSettings::away1goals},
    {"spnaway1games", 0, 15, &MyFiltersSettings::away1games},
    {"spnaway2goals", 0, 10, &MyFiltersSettings::away2goals},
    {"spnaway3games1", 0, 15, &MyFiltersSettings::away3games1},
    {"spnaway3games2", 0, 15, &MyFiltersSettings::away3games2},
    {"spnaway4games1", 0, 15, &MyFiltersSettings::away4games1},
    {"spnaway4games2", 0, 15, &MyFiltersSettings::away4games2},
    {"spnaway5games", 0, 10, &MyFiltersSettings::away5games},
}};

// A condition's sentence: texts and spinners (by their index in
// kSpinners, as -1 - index) in reading order.
struct Sentence {
  const char* number;
  // A sentence that uses all five parts has no end mark; the loop then stops with the array.
  std::array<int, 5> parts;  // -1 - spinner, or an index into the texts, -100 end
  std::array<const char*, 3> texts;
};
// Spinner indexes become negative so that they can share one array with text indexes, which start
// at 0. S(3) is -4, and the layout gets 3 back as -1 - (-4).
constexpr int S(int i) { return -1 - i; }
// Must stay clear of the values S() gives, now -1 to -13.
constexpr int kEnd = -100;
constexpr Sentence kHome[] = {
    {"1.", {S(0), 0, S(1), 1, kEnd}, {"goals or more in their last", "home games.", nullptr}},
    {"2.", {0, S(2), 1, S(3), 2}, {"At least", "of the previous", "games were over 2.5 goals."}},
    {"3.", {0, S(4), 1, kEnd, kEnd}, {"No 0-0 in the last", "games.", nullptr}},
};
constexpr Sentence kAway[] = {
    {"1.", {S(5), 0, S(6), 1, kEnd}, {"goals or more in their last", "away games.", nullptr}},
    {"2.", {0, S(7), 1, kEnd, kEnd}, {"The previous game must have at least", "goals in total.", nullptr}},
    {"3.", {0, S(8), 1, S(9), 2}, {"Scored in at least", "of the previous", "games."}},
    {"4.", {0, S(10), 1, S(11), 2}, {"At least", "of the previous", "games were over 2.5 goals."}},
    {"5.", {0, S(12), 1, kEnd, kEnd}, {"No 0-0 in the last", "games.", nullptr}},
};

QLabel* boldLabel(const char* text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

MyFiltersPage::MyFiltersPage(Context& ctx, football::MatchIndex& index, QWidget* page,
                             StreakConditionSet conditions)
    : QObject(page), ctx_(ctx), index_(index), conditions_(conditions) {
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(16, 12, 16, 12);
  v->setSpacing(10);
  v->addWidget(boldLabel("Select the league and the range then click EXPORT button!", page));

  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel("League:", page));
  leagues_ = leagueChoices(ctx.tables().at(slot::campionate), kFilterLeagues, LeagueText::NameAndCode);
  cmbtara_ = makeLeagueBox(page, leagues_);
  choice->addWidget(cmbtara_);
  choice->addSpacing(24);
  choice->addWidget(new QLabel("Games between", page));
  date1_ = new QDateEdit(page);
  date2_ = new QDateEdit(page);
  date1_->setObjectName("date1");
  date2_->setObjectName("date2");
  for (QDateEdit* d : {date1_, date2_}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat("dd/MM/yyyy");
    d->setDate(toQDate(ctx.clock().today()));
    choice->addWidget(d);
  }
  choice->addStretch(1);
  v->addLayout(choice);

  MyFiltersSettings start;
  // All spinners are made before any sentence is laid out, because the sentences only place
  // existing ones. Index order is also their reading order on the page, which keeps Qt's default
  // tab order, that of creation, in step with the text.
  for (size_t i = 0; i < kSpinners.size(); ++i)
    spinners_[i] = makeWholeSpinner(page, kSpinners[i].name, kSpinners[i].low, kSpinners[i].high, 1,
                                    start.*kSpinners[i].value);
  auto sentences = [&](const char* heading, std::span<const Sentence> list) {
    v->addWidget(boldLabel(heading, page));
    for (const Sentence& s : list) {
      auto* row = new QHBoxLayout;
      row->setSpacing(6);
      row->addSpacing(16);
      row->addWidget(new QLabel(s.number, page));
      for (int p : s.parts) {
        // Tested before the sign, since the end mark is negative too and would otherwise be taken
        // for spinner 99.
        if (p == kEnd) break;
        if (p < 0) row->addWidget(spinners_[size_t(-1 - p)]);
        else row->addWidget(new QLabel(s.texts[size_t(p)], page));
      }
      row->addStretch(1);
      v->addLayout(row);
    }
  };
  sentences("Home team:", kHome);
  sentences("Away team:", kAway);

  wait_ = new WaitLabels(ctx.prompter(), page);
  v->addLayout(wait_->makeRow(16));

  const auto [save, cancel] = addSaveCancelRow(page, v, "Export", "Cancel");
  v->addStretch(1);

  connect(save, &QPushButton::clicked, this, &MyFiltersPage::exportGames);
  // The click is only passed on as a signal; the page closes nothing itself.
  connect(cancel, &QPushButton::clicked, this, &MyFiltersPage::cancelClicked);
}

MyFiltersSettings MyFiltersPage::settings() const {
  MyFiltersSettings s;
  for (size_t i = 0; i < kSpinners.size(); ++i) s.*kSpinners[i].value = spinners_[i]->value();
  return s;
}

std::vector<int> MyFiltersPage::keptGames() {
  const Table& matches = ctx_.tables().at(slot::meciuri);
  const LeagueScope scope = LeagueScope::of(currentCode(cmbtara_), ctx_.state());
  // The settings are read anew on each run, so a spinner change takes effect at the next export
  // without any handler.
  const std::vector<StreakCondition> conditions = conditions_(settings());
  return streakExportGames(index_, matches, fromQDate(date1_->date()), fromQDate(date2_->date()), scope, conditions,
                           ctx_.progress());
}

void MyFiltersPage::exportGames() {
  // A refused run leaves `relvat` with the last run's games.
  zelkor::ui::runTellingRefusals(ctx_.prompter(), "Export", [this] {
    std::vector<int> kept;
    {
      // The inner block takes these labels down before the captioned ones go up for the export.
      const WaitLabels::Shown shown = wait_->show(ctx_);
      kept = keptGames();
    }
    // The labels stay up, with the last stage, while the save dialog stands.
    const WaitLabels::Captioned up(*wait_, qs(caption::kExportExcel));
    const ScreenTable relvat(ctx_.tables(), tbl::relvat);
    // `kept` holds game numbers of the match table and not copies, so the records are filled from
    // the same table that was filtered.
    fillRelvat(*relvat, ctx_.tables().at(slot::meciuri), kept);
    exportPrivateTable(ctx_, *relvat);
  });
}

}  // namespace zelkor::privatescreens::ui
