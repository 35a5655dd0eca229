/*
 * Builds the filter panel in three blocks (source, odds with statistics, ELO), keeps dependent
 * controls in step, and gathers their values into one AgsSourceOptions. A user's choice arrives
 * through a widget signal; a choice made by the program sets the widget quietly and then calls the
 * same handler itself, as chooseSource does with sourceChosen. Choosing a source refills the team
 * lists and resets the ELO centres, so teams, ratings and tolerances have to be set after it. List
 * positions count from 1 throughout, and several lists give a position its meaning by order alone.
 * Team entries are plain text from which code and rating are read back by their distance from the
 * end.
 */
#include "advancedgoals/ui/filtercontrols.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "advancedgoals/ui/controls.h"
#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/settings.h"
#include "platform/text.h"
#include "ui/spinbox.h"

namespace zelkor::advancedgoals::ui {

namespace {

constexpr const char* kAnyTeam = " Select / Any team";
// The order is fixed by oddsChosen: position 1 means no filter, and positions 2 to 16 take their
// price from vpgameodds[0] to vpgameodds[14]. "Over 2.5 odds", at position 5, reads vpgameodds[3].
const std::vector<QString> kOddsEntries = {
    "Odds filter...",  "Home win odds",  "Draw odds",      "Away win odds", "Over 2.5 odds",  "Under 2.5 odds",
    "GG odds",         "NG odds",        "Over 0.5 odds",  "Under 0.5 odds", "Over 1.5 odds", "Under 1.5 odds",
    "Over 3.5 odds",   "Under 3.5 odds", "Over 4.5 odds",  "Under 4.5 odds"};
// Stands in for the list above when both sides are the same team; here too position 1 means no
// filter.
const std::vector<QString> kSingleTeamEntries = {"Please select", "Team wins odds", "Draw odds", "Opponent wins odds"};
// Nine settings keys, giving positions 2 to 10 of the source list. Adding or removing one shifts
// the positions after it, and with them kFirstLeaguePosition.
constexpr const char* kMyLeaguesKeys[] = {"MyLeaguesName",  "MyLeaguesName1", "MyLeaguesName2",
                                          "MyLeaguesName3", "MyLeaguesName4", "MyLeaguesName5",
                                          "MyLeaguesName6", "MyLeaguesName7", "MyLeaguesName8"};

// Countries whose season runs by the calendar year.
bool calendarYearCountry(std::string_view c) {
  if (c == "14" || c == "16" || c == "25" || c == "42") return true;
  // This compares text, not numbers; it works as a range because the caller passes the first two
  // characters of a league code.
  return c >= "30" && c <= "39";
}

void showAs(QWidget* w, bool enabled, bool visible) {
  w->setEnabled(enabled);
  w->setVisible(visible);
}

}  // namespace

// Writes the fixed tail that teamCodeOf and teamRatingOf rely on: a rating four wide, " -- ", then
// the code. With a five-character code the last 13 characters are, for example, "1850 -- 01023". A
// rating of 950 is padded to " 950", and fractions are cut off, so 1850.7 shows as 1850.
std::string teamEntry(std::string_view name, double rating, std::string_view code) {
  std::string out(text::trim(name));
  // The padding counts bytes, not letters; a name longer than 50 bytes is kept whole, which does
  // no harm to readers that count from the end.
  if (out.size() < 50) out.append(50 - out.size(), ' ');
  char r[16];
  std::snprintf(r, sizeof r, "%4d", int(rating));
  return out + "-- ELO: " + r + " -- " + std::string(code);
}

std::string teamCodeOf(std::string_view entry) {
  const std::string_view t = text::trim(entry);
  // "Select / Any team" has 17 characters and would pass the length test, so it is compared by
  // itself; otherwise its last five letters would be returned as a code.
  if (t.size() < 13 || t == text::trim(kAnyTeam)) return {};
  return std::string(t.substr(t.size() - 5));
}

int teamRatingOf(std::string_view entry) {
  const std::string_view t = text::trim(entry);
  if (t.size() < 13) return 0;
  // Steps back over the five-character code and the four of " -- " to the four of the rating. For
  // "Select / Any team" this cuts out "ct /", which atoi turns into 0, the value for no rating.
  return std::atoi(std::string(text::trim(t.substr(t.size() - 13, 4))).c_str());
}

// Lists the teams that play in the given league in the current season. A code such as "0101"
// splits into country "01" and division '1', its fourth character; a shorter code or a missing
// table gives an empty list.
std::vector<std::string> leagueTeamEntries(Context& ctx, std::string_view leagueCode) {
  std::vector<std::string> out;
  if (leagueCode.size() < 4) return out;
  const Table* e = ctx.tables().find(zelkor::slot::echipe);
  if (!e) return out;
  const TeamFields f(*e);
  const std::string country(leagueCode.substr(0, 2));
  const char division = leagueCode[3];
  const auto& sel = ctx.state().selection;
  // Two season counters are kept because countries with calendar-year seasons are numbered apart
  // from the others.
  const int season = calendarYearCountry(country) ? sel.vpsezoncurentnrv : sel.vpsezoncurentnr;
  e->forEach([&](int r) {
    // A team's seasons text holds one division character per season, and the season number counts
    // from 1. Season 3 looks at the third character; a team whose text is shorter is skipped, not
    // read past its end.
    const std::string_view code = text::trim(e->raw(f.codechipa, r));
    const std::string_view seasons = e->raw(f.sezoane, r);
    if (code.substr(0, 2) != country || season < 1 || size_t(season) > seasons.size() ||
        seasons[size_t(season - 1)] != division)
      return;
    out.push_back(teamEntry(e->str(f.nume, r), e->num(f.rating, r), code));
  });
  // Entries start with the team name, so sorting the text sorts by name, byte by byte.
  std::sort(out.begin(), out.end());
  return out;
}

OddsBounds proposedBounds(int position, double price, double edge, double low, double high) {
  // Position 0, when nothing is selected, is treated like the "no filter" entry.
  if (position <= 1) return {false, 1.00, 10.00};
  // No reference price: the bounds the user set stay.
  if (price <= 1.0) return {true, low, high};
  const double from = price - edge;
  // A price of 2.50 with an edge of 0.20 proposes 2.30 to 2.70. A price of 1.10 would start at
  // 0.90, so the lower bound is lifted to 1.00 and the upper stays 1.30.
  return {true, from <= 1.0 ? 1.00 : from, price + edge};
}

// Turns a statistics list position into a column heading such as "Shots 1stH" or "Cor FT". A
// separator, the first "off" entry or a position outside the list gives an empty text. A
// difference and its plain count share one heading.
std::string statisticHeader(int position) {
  const auto list = statisticList();
  if (position < 1 || position > int(list.size())) return {};
  const StatisticItem& item = list[size_t(position - 1)];
  using V = StatisticItem::Value;
  std::string name;
  switch (item.value) {
    case V::Off: return {};
    case V::ShotsDiff: case V::Shots: name = "Shots"; break;
    case V::OnTargetDiff: case V::OnTarget: name = "ShotsT"; break;
    case V::CornersDiff: case V::Corners: name = "Cor"; break;
    case V::PossessionDiff: name = "Ballp"; break;
  }
  return name + (item.firstHalf ? " 1stH" : " FT");
}

FilterControls::FilterControls(Context& ctx, AgsState& state, QWidget* parent)
    : QWidget(parent), ctx_(ctx), state_(state) {
  setObjectName("cntfilters_source");
  // sourceChosen finds a league's code here by its place among the leagues, so these codes must
  // stand in the same order as the rows sourceEntries lists.
  if (const Table* c = ctx_.tables().find(zelkor::slot::campionate)) leagueCodes_ = leagueCodesOf(*c);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  // The blocks create the widgets the other methods use without a null check; fillTeams below
  // needs the two lists made by buildElo.
  v->addWidget(buildSource());
  v->addWidget(buildOdds());
  v->addWidget(buildElo());
  // At opening the team lists hold the first league's teams.
  fillTeams(leagueTeamEntries(ctx_, "0101"));
}

// The order here is what the stored and reported positions mean: 1 for all leagues, 2 to 10 for
// the named league sets, 11 to 19 for the team lists, then the leagues. With 19 entries ahead of
// them, the first league stands at 20, which kFirstLeaguePosition has to match.
std::vector<QString> FilterControls::sourceEntries() const {
  std::vector<QString> out = {"All leagues"};
  for (const char* key : kMyLeaguesKeys) out.push_back(q(ctx_.settings().settingsread(key).value));
  for (int list = 1; list <= 3; ++list)
    for (const char* venue : {"home", "away", "home+away"})
      out.push_back(QString("My teams %1 %2").arg(list).arg(venue));
  if (const Table* c = ctx_.tables().find(zelkor::slot::campionate)) {
    const LeagueFields f(*c);
    // The league texts depend on this option and the set names on the settings, so the list can go
    // out of date and is rebuilt when the box gets the focus.
    const std::string& style = ctx_.state().options.vpleaguestype;
    c->forEach([&](int r) {
      out.push_back(q(chooserText(ChooserText::ByStyle, c->str(f.cod, r), c->str(f.tara, r), c->str(f.denumire, r), style)));
    });
  }
  // The tail has five entries, and rebuildSources finds the two separators by counting from the
  // end. Changing the tail means changing the positions greyed there.
  out.push_back("------------------------------");
  out.push_back("Upcoming");
  out.push_back("Ratingv");
  out.push_back("Quandrel");
  out.push_back("------------------------------");
  return out;
}

void FilterControls::rebuildSources() {
  // Read before the list is cleared, because clearing drops the current index to -1.
  const int chosen = cmbtara_->currentIndex();
  const std::vector<QString> entries = sourceEntries();
  quietly(cmbtara_, [&] {
    cmbtara_->clear();
    for (const QString& e : entries) cmbtara_->addItem(e);
    const int n = int(entries.size());
    // New items start enabled, so the separators are greyed again on each rebuild. Without a
    // league table there are 24 entries, and positions 20 and 24 are the separators.
    setEntryEnabled(cmbtara_, n - 4, false);
    setEntryEnabled(cmbtara_, n, false);
    // The choice is restored by position, not by text, so a renamed entry stays chosen. On the
    // first call the box is empty and its index is -1, which selects the first league.
    cmbtara_->setCurrentIndex(chosen >= 0 && chosen < n ? chosen : kFirstLeaguePosition - 1);
  });
}

bool FilterControls::eventFilter(QObject* watched, QEvent* event) {
  // The open list gives the focus back as it closes, after it hides and
  // before the box takes the entry clicked: a rebuild then would empty the
  // list under that click and leave the box blank. Only a focus that
  // enters the box from elsewhere rebuilds it.
  if (watched == cmbtara_ && event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    rebuildSources();
  // The event is passed on rather than consumed, so the box still handles the focus itself.
  return QWidget::eventFilter(watched, event);
}

QWidget* FilterControls::buildSource() {
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);

  cmbtara_ = listBox("cmbtara", {});
  cmbtara_->setMinimumContentsLength(16);
  // Filled before the event filter is installed and before the signal is connected, so opening the
  // panel does not run sourceChosen.
  rebuildSources();
  cmbtara_->installEventFilter(this);
  chkkeepleague_ = new QCheckBox("Keep the current  league");
  chkkeepleague_->setObjectName("chkkeepleague");
  auto* row0 = new QHBoxLayout;
  row0->addWidget(label("League:"));
  row0->addWidget(cmbtara_, 1);
  row0->addWidget(chkkeepleague_);
  g->addLayout(row0, 0, 0);

  const int current = 2000 + std::atoi(ctx_.state().selection.vpsezoncurent.c_str());
  // A season text of "24" gives 2024. An empty or non-numeric text gives 2000 and falls back to
  // 2025, while "03" is lifted to 2005 so that the upper limit does not drop below the lower one.
  const int last = std::max(2005, current > 2000 ? current : 2025);
  spnseason1_ = spinBox("spnseason1", 2005, last, std::min(2019, last));
  spnseason2_ = spinBox("spnseason2", 2005, last, last);
  auto* row1 = new QHBoxLayout;
  row1->addWidget(label("Seasons: ", "Label9"));
  row1->addWidget(spnseason1_);
  row1->addWidget(label("-", "Label14"));
  row1->addWidget(spnseason2_);
  row1->addSpacing(10);
  auto* row2 = new QHBoxLayout;
  chkrank_ = new QCheckBox("Place");
  chkrank_->setObjectName("chkrank");
  chkrankha_ = new QCheckBox("H/A");
  chkrankha_->setObjectName("chkrankha");
  command1_ = button("?", "Command1");
  command1_->setFixedWidth(24);
  const char* names[] = {"spnrankh1", "spnrankh2", "spnranka1", "spnranka2"};
  // Even places are the "from" boxes and start at 1, odd ones are the "to" boxes and start at 24,
  // so the untouched fields span the whole range.
  for (int k = 0; k < 4; ++k) places_[size_t(k)] = spinBox(names[k], 1, 24, k % 2 ? 24 : 1);
  placeLabels_ = {label("H/A:", "Label3"), label("--", "Label8"), label("--", "Label11"), label("Away:", "Label10")};
  placeLabels_[3]->hide();  // never shown
  row2->addWidget(chkrank_);
  row2->addWidget(chkrankha_);
  row2->addWidget(command1_);
  row2->addWidget(placeLabels_[0]);
  row2->addWidget(places_[0]);
  row2->addWidget(placeLabels_[1]);
  row2->addWidget(places_[1]);
  row2->addWidget(placeLabels_[3]);
  row2->addWidget(places_[2]);
  row2->addWidget(placeLabels_[2]);
  row2->addWidget(places_[3]);
  row2->addStretch(1);
  row1->addWidget(label("Rounds:"));
  spnround1_ = spinBox("spnround1", 0, 50, 1);
  spnround2_ = spinBox("spnround2", 0, 50, 50);
  spnround1_->setRanges(0, 50, 1, 50);
  spnround2_->setRanges(0, 50, 1, 50);
  row1->addWidget(spnround1_);
  row1->addWidget(spnround2_);
  row1->addStretch(1);
  g->addLayout(row1, 1, 0);
  g->addLayout(row2, 2, 0);
  for (QWidget* x : std::initializer_list<QWidget*>{places_[0], places_[1], places_[2], places_[3], placeLabels_[0],
                                                     placeLabels_[1], placeLabels_[2], placeLabels_[3]})
    x->setEnabled(false);

  // Qt emits activated for the user's choices but not for setCurrentIndex; code that changes the
  // box has to call sourceChosen itself, as chooseSource does.
  connect(cmbtara_, &QComboBox::activated, this, [this](int index) { sourceChosen(index + 1); });
  connect(chkrank_, &QCheckBox::toggled, this, &FilterControls::rankTicked);
  connect(command1_, &QPushButton::clicked, this, [this] {
    showHelp(ctx_.prompter(), {"Please note!", "", "If H/A is ticked, the places are those of the home table for the home team",
                               "and of the away table for the away team.", "",
                               "Otherwise the places are those of the total table."});
  });
  return w;
}

// Enables or greys the place fields without clearing them, so the numbers survive unticking and
// sourceOptions still reports them beside places = false.
void FilterControls::rankTicked() {
  const bool on = chkrank_->isChecked();
  for (QWidget* x : std::initializer_list<QWidget*>{places_[0], places_[1], places_[2], places_[3], placeLabels_[0],
                                                     placeLabels_[1], placeLabels_[2], placeLabels_[3], chkrankha_})
    x->setEnabled(on);
}

QWidget* FilterControls::buildOdds() {
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(1);
  const char* lists[] = {"cmbodds", "cmbodds1", "cmbodds2"};
  const char* lows[] = {"spnodds1", "spnodds11", "spnodds12"};
  const char* highs[] = {"spnodds2", "spnodds21", "spnodds22"};
  const char* oddsLabels[][2] = {{"Label25", "o1"}, {"Label42", "o2"}, {"Label43", "o3"}};
  for (int k = 0; k < 3; ++k) {
    Odds& o = odds_[size_t(k)];
    o.list = listBox(lists[k], kOddsEntries);
    o.low = priceBox(lows[k], 1.00, 30.00, 1.00);
    o.high = priceBox(highs[k], 1.00, 30.00, 3.00);
    o.low->setEnabled(false);
    o.high->setEnabled(false);
    // The pairs hold the object name first and the shown text second, the reverse of the order
    // label takes.
    g->addWidget(label(oddsLabels[k][1], oddsLabels[k][0]), k, 0);
    g->addWidget(o.list, k, 1);
    g->addWidget(o.low, k, 2);
    g->addWidget(o.high, k, 3);
    // The row number is captured by value because the handler runs long after the loop has ended.
    connect(o.list, &QComboBox::activated, this, [this, k] { oddsChosen(k); });
  }
  QWidget* join = nullptr;
  // The button ids start at 1, so 1 is "And" and 2 is "Or". setOddsJoinOr and the conversion in
  // sourceOptions depend on that order.
  optandorodds_ = optionGroup(join, "optandorodds", {"And", "Or"}, 1, true);
  g->addWidget(join, 0, 4, 3, 1);

  const char* statLists[] = {"cmbstats", "cmbstats1", "cmbstats2"};
  const char* statLows[] = {"spnstats1", "spnstats11", "spnstats12"};
  const char* statHighs[] = {"spnstats2", "spnstats21", "spnstats22"};
  const char* statLabels[][2] = {{"Label44", "s1"}, {"Label45", "s2"}, {"Label46", "s3"}};
  std::vector<QString> entries;
  std::vector<int> separators;
  const auto items = statisticList();
  for (size_t i = 0; i < items.size(); ++i) {
    entries.push_back(q(items[i].caption));
    // The first "off" item is the choice of no statistic and must stay selectable; later ones are
    // separators. The list counts from 1, hence the added one.
    if (i > 0 && items[i].value == StatisticItem::Value::Off) separators.push_back(int(i) + 1);
  }
  for (int k = 0; k < 3; ++k) {
    Stats& s = stats_[size_t(k)];
    s.list = listBox(statLists[k], entries, separators);
    // Negative bounds are allowed because some of the statistics are differences between the two
    // teams.
    s.low = spinBox(statLows[k], -99, 99, 1);
    s.high = spinBox(statHighs[k], -99, 99, 10);
    s.low->setEnabled(false);
    s.high->setEnabled(false);
    // The statistics rows use grid rows 3 to 5, right under the three odds rows, and share their
    // columns.
    g->addWidget(label(statLabels[k][1], statLabels[k][0]), k + 3, 0);
    g->addWidget(s.list, k + 3, 1);
    g->addWidget(s.low, k + 3, 2);
    g->addWidget(s.high, k + 3, 3);
    connect(s.list, &QComboBox::activated, this, [this, k] { statsChosen(k); });
  }
  command5_ = button("!", "Command5");
  command5_->setFixedWidth(24);
  g->addWidget(command5_, 3, 4, Qt::AlignLeft);
  g->setColumnStretch(1, 1);
  connect(command5_, &QPushButton::clicked, this, [this] {
    showHelp(ctx_.prompter(), {"Please note!", "", "The stats are available for the 1st leagues only!", "",
                               "The 1st half stats are available starting 20/21 season only!"});
  });
  return w;
}

QWidget* FilterControls::buildElo() {
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(1);
  QWidget* options = nullptr;
  // Ids 1 to 4 follow this order. chooseElo compares against them and sourceOptions converts the
  // checked id straight to an EloFilter.
  chkelo_ = optionGroup(options, "chkelo", {"None", "ELO", "Teams", "ELO diff"}, 1);
  g->addWidget(options, 0, 0, 1, 4);
  chkkeepsettings_ = new QCheckBox("Keep settings");
  chkkeepsettings_->setObjectName("chkkeepsettings");
  // Set before the toggled signal is connected further down, so showing the stored state does not
  // write it back to the settings.
  chkkeepsettings_->setChecked(ctx_.state().options.vpoptionkeepsettingsadvgoals == 1);
  g->addWidget(chkkeepsettings_, 0, 4, 1, 2);

  lblelohome_ = label("H:", "lblelohome");
  lbleloaway_ = label("A:", "lbleloaway");
  cmbelohome_ = listBox("cmbelohome", {});
  cmbeloaway_ = listBox("cmbeloaway", {});
  for (QComboBox* c : {cmbelohome_, cmbeloaway_}) {
    c->setMinimumContentsLength(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  }
  spnelohome_ = spinBox("spnelohome", 1000, 3000, 1900);
  spneloaway_ = spinBox("spneloaway", 1000, 3000, 1900);
  lblelohomediff_ = label("+/-", "lblelohomediff");
  lbleloawaydiff_ = label("+/-", "lbleloawaydiff");
  spnelohomediff_ = spinBox("spnelohomediff", 1, 500, 500);
  spneloawaydiff_ = spinBox("spneloawaydiff", 1, 500, 500);
  g->addWidget(lblelohome_, 1, 0);
  g->addWidget(cmbelohome_, 1, 1);
  g->addWidget(spnelohome_, 1, 2);
  g->addWidget(lblelohomediff_, 1, 3);
  g->addWidget(spnelohomediff_, 1, 4);
  g->addWidget(lbleloaway_, 2, 0);
  g->addWidget(cmbeloaway_, 2, 1);
  g->addWidget(spneloaway_, 2, 2);
  g->addWidget(lbleloawaydiff_, 2, 3);
  g->addWidget(spneloawaydiff_, 2, 4);

  auto* extra = new QHBoxLayout;
  spnelodiff1_ = spinBox("spnelodiff1", -999, 1000, -999);
  spnelodiff2_ = spinBox("spnelodiff2", -999, 1000, 1000);
  spnelodiff1_->setSingleStep(10);
  spnelodiff2_->setSingleStep(10);
  lbllastgames_ = label("Last games:", "lbllastgames");
  cmblastgames_ = listBox("cmblastgames", {"Last games 1", "Last games 2"});
  spnlastgames_ = spinBox("spnlastgames", 0, 50, 0);
  extra->addWidget(spnelodiff1_);
  extra->addWidget(spnelodiff2_);
  extra->addWidget(lbllastgames_);
  extra->addWidget(cmblastgames_);
  extra->addWidget(spnlastgames_);
  extra->addStretch(1);
  g->addLayout(extra, 3, 0, 1, 6);
  g->setColumnStretch(5, 1);

  // At opening "None" stands without its handling: lists and labels
  // disabled, the rest hidden. What a league or an ELO option shows or
  // hides keeps its room while hidden, so that no choice moves a control
  // under the pointer: the rows below, "Calculate" among them, stand
  // where they stood, and the columns keep their widths.
  for (QWidget* x : std::initializer_list<QWidget*>{lblelohome_, lbleloaway_, cmbelohome_, cmbeloaway_}) x->setEnabled(false);
  for (QWidget* x : std::initializer_list<QWidget*>{spnelohome_, spneloaway_, spnelohomediff_, spneloawaydiff_,
                                                     lblelohomediff_, lbleloawaydiff_, lbllastgames_, cmblastgames_,
                                                     spnlastgames_, spnelodiff1_, spnelodiff2_}) {
    QSizePolicy p = x->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    x->setSizePolicy(p);
    showAs(x, false, false);
  }

  // idClicked reports clicks by the user, not setChecked, so chooseElo can check a button itself
  // without being called again.
  connect(chkelo_, &QButtonGroup::idClicked, this, &FilterControls::chooseElo);
  connect(cmbelohome_, &QComboBox::activated, this, [this] { teamChosen(true); });
  connect(cmbeloaway_, &QComboBox::activated, this, [this] { teamChosen(false); });
  connect(chkkeepsettings_, &QCheckBox::toggled, this, [this](bool on) {
    const char* value = on ? "1" : "0";
    // The stored setting and the option in memory change together: teamChosen reads the one in
    // memory, and the next buildElo takes its tick from there as well.
    ctx_.settings().settingsupdate("OptionKeepSettingsAdvGoal", value);
    ctx_.state().options.vpoptionkeepsettingsadvgoals = on ? 1 : 0;
  });
  return w;
}

void FilterControls::showHelpButtons(bool on) {
  command1_->setVisible(on);
  command5_->setVisible(on);
}

// Gives both lists the same entries behind a first "any team" entry, so index 0 means no team and
// an empty input leaves that entry alone. Ratings and tolerances are not touched; the caller sets
// them.
void FilterControls::fillTeams(const std::vector<std::string>& entries) {
  for (QComboBox* c : {cmbelohome_, cmbeloaway_}) {
    quietly(c, [&] {
      c->clear();
      c->addItem(kAnyTeam);
      for (const std::string& e : entries) c->addItem(q(e));
      c->setCurrentIndex(0);
    });
  }
}

// Sets the box without signals and then runs the handler once, giving the program the same effect
// as a choice by the user.
void FilterControls::chooseSource(int position) {
  quietly(cmbtara_, [&] { cmbtara_->setCurrentIndex(position - 1); });
  sourceChosen(position);
}

void FilterControls::chooseSourceText(std::string_view text) {
  const int i = cmbtara_->findText(q(text));
  // A text that is not in the list leaves the present source and its teams as they are.
  if (i >= 0) chooseSource(i + 1);
}

// Adapts the team lists and ELO controls to the source at this position. "Upcoming" empties the
// team lists, a league fills them with its teams, and a group of leagues switches off the options
// that need one team list.
void FilterControls::sourceChosen(int p) {
  const std::string t = cmbtara_->itemText(p - 1).toStdString();
  auto centres = [this](int tolerance) {
    spnelohome_->setValue(1900);
    spneloaway_->setValue(1900);
    spnelohomediff_->setValue(tolerance);
    spneloawaydiff_->setValue(tolerance);
  };
  // Recognised by its text, since its position moves with the number of leagues. The test has to
  // come first: the entry also lies beyond kFirstLeaguePosition and would be taken for a league.
  if (t == "Upcoming") {
    fillTeams({});
    centres(500);
    return;
  }
  if (p >= kFirstLeaguePosition) {
    const int rec = p - (kFirstLeaguePosition - 1);
    // The first league position gives 1 and so leagueCodes_[0]. Entries after the leagues give a
    // number beyond the codes and use the first league; with no codes at all the empty code yields
    // no teams.
    const std::string code = rec >= 1 && rec <= int(leagueCodes_.size()) ? leagueCodes_[size_t(rec - 1)]
                             : leagueCodes_.empty() ? std::string() : leagueCodes_[0];
    // An earlier choice of a league group may have disabled "ELO" and "Teams", so the four buttons
    // are enabled again.
    for (int id = 1; id <= 4; ++id) chkelo_->button(id)->setEnabled(true);
    fillTeams(leagueTeamEntries(ctx_, code));
    centres(500);
    return;
  }
  // ELO and Teams both work on a chosen team, which a group of leagues does not offer; None and
  // ELO diff remain.
  chkelo_->button(2)->setEnabled(false);
  chkelo_->button(3)->setEnabled(false);
  chkelo_->button(1)->setEnabled(true);
  chkelo_->button(4)->setEnabled(true);
  // Runs before the loop below because it enables the two side labels, which that loop then greys
  // again.
  chooseElo(1);
  for (QWidget* x : std::initializer_list<QWidget*>{lblelohome_, lbleloaway_, lblelohomediff_, lbleloawaydiff_,
                                                     cmbelohome_, cmbeloaway_, spnelohome_, spneloaway_,
                                                     spnelohomediff_, spneloawaydiff_})
    x->setEnabled(false);
  // The old team entries stay in the lists, but with index 0 chosen sourceOptions reports empty
  // team codes.
  quietly(cmbelohome_, [&] { cmbelohome_->setCurrentIndex(0); });
  quietly(cmbeloaway_, [&] { cmbeloaway_->setCurrentIndex(0); });
  centres(75);
}

// Decides for each group of ELO controls whether it is shown and whether it can be used. Under
// None most fields stay visible but greyed; under ELO diff the centres and tolerances give way to
// the two difference fields.
void FilterControls::chooseElo(int option) {
  chkelo_->button(option)->setChecked(true);
  const bool none = option == 1, elo = option == 2, teams = option == 3, diff = option == 4;
  showAs(lblelohome_, true, true);
  showAs(lbleloaway_, true, true);
  for (QWidget* x : {static_cast<QWidget*>(lblelohomediff_), static_cast<QWidget*>(lbleloawaydiff_)})
    showAs(x, elo, none || elo);
  // The lists stay visible under all four options and can be used under ELO and Teams.
  for (QWidget* x : {static_cast<QWidget*>(cmbelohome_), static_cast<QWidget*>(cmbeloaway_)}) showAs(x, elo || teams, true);
  // Under Teams the centres and tolerances are shown for information but greyed; ELO alone lets
  // the user change them.
  for (QWidget* x : {static_cast<QWidget*>(spnelohome_), static_cast<QWidget*>(spneloaway_),
                     static_cast<QWidget*>(spnelohomediff_), static_cast<QWidget*>(spneloawaydiff_)})
    showAs(x, elo, !diff);
  for (QWidget* x : {static_cast<QWidget*>(lbllastgames_), static_cast<QWidget*>(cmblastgames_),
                     static_cast<QWidget*>(spnlastgames_)})
    showAs(x, teams, none || teams);
  for (QWidget* x : {static_cast<QWidget*>(spnelodiff1_), static_cast<QWidget*>(spnelodiff2_)}) showAs(x, diff, diff);
  // Any change of option sets the number of last games back to 0, so a value to be kept has to be
  // set after this call.
  spnlastgames_->setValue(0);
}

// Takes the rating out of the chosen entry's text and centres that side on it: an entry with 1850
// gives 1850 with a tolerance of 75. No team or no rating gives 1900 with 500.
void FilterControls::teamChosen(bool home) {
  QComboBox* list = home ? cmbelohome_ : cmbeloaway_;
  const int rating = teamRatingOf(list->currentText().toStdString());
  zelkor::ui::SpinBox* centre = home ? spnelohome_ : spneloaway_;
  zelkor::ui::SpinBox* tolerance = home ? spnelohomediff_ : spneloawaydiff_;
  if (rating > 0 && list->currentIndex() > 0) {
    centre->setValue(rating);
    tolerance->setValue(75);
  } else {
    centre->setValue(1900);
    tolerance->setValue(500);
  }
  // fillOddsList puts the first odds filter back to its first entry, so it is skipped while the
  // user wants settings kept.
  if (ctx_.state().options.vpoptionkeepsettingsadvgoals == 0) {
    // The index test keeps two "any team" entries, whose texts are equal, from counting as the
    // same team.
    const bool same = cmbelohome_->currentIndex() > 0 && cmbelohome_->currentText() == cmbeloaway_->currentText();
    fillOddsList(0, same);
  }
}

void FilterControls::applyReferenceTeams(int sourcePosition, const std::array<std::string, 2>& codes,
                                         const std::array<std::string, 2>& names, const double* ownRatings) {
  // Comes first because it refills both team lists, and a team chosen earlier would be lost.
  chooseSource(sourcePosition);
  for (int side = 0; side < 2; ++side) {
    QComboBox* list = side == 0 ? cmbelohome_ : cmbeloaway_;
    int chosen = -1;
    // Starts at 1 to pass over "any team" and stops at the first matching code. An empty code is
    // not searched for, because teamCodeOf also returns an empty text for entries without a team.
    for (int i = 1; i < list->count() && chosen < 0 && !codes[size_t(side)].empty(); ++i)
      if (teamCodeOf(list->itemText(i).toStdString()) == codes[size_t(side)]) chosen = i;
    // The name is a fallback for when no code matched; it is looked for anywhere in the entry,
    // ignoring case.
    if (chosen < 0 && !names[size_t(side)].empty())
      for (int i = 1; i < list->count(); ++i)
        if (list->itemText(i).contains(q(names[size_t(side)]), Qt::CaseInsensitive)) chosen = i;
    // No match leaves -1, which becomes index 0, "any team".
    quietly(list, [&] { list->setCurrentIndex(std::max(0, chosen)); });
  }
  // Called after both lists are set, because teamChosen compares the two sides to decide whether
  // they hold the same team.
  teamChosen(true);
  teamChosen(false);
  // The caller's ratings are optional and go in last, since teamChosen has just written those from
  // the entries. A side with 0 or less keeps its entry's rating; 1849.6 is rounded to 1850.
  if (ownRatings) {
    for (int side = 0; side < 2; ++side) {
      if (ownRatings[side] <= 0) continue;
      (side == 0 ? spnelohome_ : spneloaway_)->setValue(int(std::lround(ownRatings[side])));
      (side == 0 ? spnelohomediff_ : spneloawaydiff_)->setValue(75);
    }
  }
}

// With recentre the chosen filters stay and their bounds are proposed anew from the current
// prices. Without it the three rows return to no filter.
void FilterControls::resetOddsFilters(bool recentre) {
  for (int k = 0; k < 3; ++k) {
    if (recentre) {
      oddsChosen(k);
      continue;
    }
    Odds& o = odds_[size_t(k)];
    quietly(o.list, [&] { o.list->setCurrentIndex(0); });
    o.low->setEnabled(false);
    o.high->setEnabled(false);
    // These are the opening values from buildOdds. oddsChosen is not used for this, as position 1
    // would give it an upper bound of 10.
    o.low->setValue(1);
    o.high->setValue(3);
  }
}

// Swaps the row's entries for the short or the full list. Positions mean different things in the
// two lists, so the old choice is not carried over.
void FilterControls::fillOddsList(int k, bool singleTeam) {
  Odds& o = odds_[size_t(k)];
  quietly(o.list, [&] {
    o.list->clear();
    for (const QString& e : singleTeam ? kSingleTeamEntries : kOddsEntries) o.list->addItem(e);
    o.list->setCurrentIndex(0);
  });
  o.singleTeam = singleTeam;
}

void FilterControls::oddsChosen(int k) {
  Odds& o = odds_[size_t(k)];
  const int p = positionOf(o.list);
  // Position 2 reads index 0 and position 16 index 14, which keeps the access within the 15 prices
  // used. Other positions get 1.0, which stands for no price.
  const double price = p >= 2 && p <= 16 ? state_.vpgameodds[size_t(p - 2)] : 1.0;
  // The present bounds are handed in so that a filter without a known price gets them back
  // unchanged.
  const OddsBounds b = proposedBounds(p, price, state_.vpoddsedge, o.low->value(), o.high->value());
  o.low->setEnabled(b.enabled);
  o.high->setEnabled(b.enabled);
  o.low->setValue(b.low);
  o.high->setValue(b.high);
}

void FilterControls::statsChosen(int k) {
  Stats& s = stats_[size_t(k)];
  const int p = positionOf(s.list);
  const bool on = p > 1;
  s.low->setEnabled(on);
  s.high->setEnabled(on);
  // Sent for switching off as well, with an empty heading, so the receiver can take the column
  // away. Columns are numbered from 1.
  emit statisticColumn(k + 1, on, q(statisticHeader(p)));
}

void FilterControls::setOddsJoinOr() {
  quietly(optandorodds_, [&] { optandorodds_->button(2)->setChecked(true); });
}

bool FilterControls::keepsLeague() const { return chkkeepleague_->isChecked(); }

bool FilterControls::chooseStoredSource(int position) {
  // Rejects separators and positions the list no longer has: 45 in a list of 40 entries returns
  // false and changes nothing.
  if (!entryEnabled(cmbtara_, position)) return false;
  chooseSource(position);
  return true;
}

void FilterControls::setSeasons(int first, int last) {
  spnseason1_->setValue(first);
  spnseason2_->setValue(last);
}

void FilterControls::setPlaces(bool on, const std::array<int, 4>& places) {
  quietly(chkrank_, [&] { chkrank_->setChecked(on); });
  // The tick was set without its signal, so the fields are enabled or greyed by this direct call.
  // The four numbers run home from, home to, away from, away to.
  rankTicked();
  for (size_t k = 0; k < 4; ++k) places_[k]->setValue(places[k]);
}

// Restores both sides and tells for each whether its team position fits the present list. Centres
// and tolerances are set even when it does not. teamChosen is left out on purpose, as it would
// overwrite them with the entry's rating.
std::array<bool, 2> FilterControls::setEloValues(const std::array<int, 2>& positions, const std::array<int, 2>& centres,
                                                 const std::array<int, 2>& tolerances) {
  std::array<bool, 2> fits{};
  for (size_t side = 0; side < 2; ++side) {
    QComboBox* list = side == 0 ? cmbelohome_ : cmbeloaway_;
    fits[side] = positions[side] >= 1 && positions[side] <= list->count();
    if (fits[side]) quietly(list, [&] { list->setCurrentIndex(positions[side] - 1); });
    (side == 0 ? spnelohome_ : spneloaway_)->setValue(centres[side]);
    (side == 0 ? spnelohomediff_ : spneloawaydiff_)->setValue(tolerances[side]);
  }
  return fits;
}

std::array<int, 2> FilterControls::eloTeamPositions() const { return {positionOf(cmbelohome_), positionOf(cmbeloaway_)}; }

bool FilterControls::setOddsFilter(int k, int position, double low, double high) {
  Odds& o = odds_[size_t(k)];
  // The count is that of the list now shown: 4 entries for a single team, 16 otherwise.
  if (position < 1 || position > o.list->count()) return false;
  quietly(o.list, [&] { o.list->setCurrentIndex(position - 1); });
  // Runs before the bounds are set: it enables the fields and proposes its own bounds, which the
  // given ones then replace.
  oddsChosen(k);
  o.low->setValue(low);
  o.high->setValue(high);
  return true;
}

std::array<int, 3> FilterControls::statisticPositions() const {
  return {positionOf(stats_[0].list), positionOf(stats_[1].list), positionOf(stats_[2].list)};
}

// Reads the controls as they stand, greyed or hidden ones included. Whether a value counts is told
// by its neighbours: the position of an odds or statistics row, the places tick, the ELO option.
AgsSourceOptions FilterControls::sourceOptions() const {
  AgsSourceOptions o;
  o.source = positionOf(cmbtara_);
  // Seasons leave here as years since 2000, so 2019 becomes 19.
  o.seasonFrom = spnseason1_->value() - 2000;
  o.seasonTo = spnseason2_->value() - 2000;
  o.places = chkrank_->isChecked();
  o.homeAwayPlaces = chkrankha_->isChecked();
  o.homePlaceFrom = places_[0]->value();
  o.homePlaceTo = places_[1]->value();
  o.awayPlaceFrom = places_[2]->value();
  o.awayPlaceTo = places_[3]->value();
  o.roundFrom = spnround1_->value();
  o.roundTo = spnround2_->value();
  for (size_t k = 0; k < 3; ++k) {
    o.odds[k].position = positionOf(odds_[k].list);
    o.odds[k].from = odds_[k].low->value();
    o.odds[k].to = odds_[k].high->value();
    o.statistics[k].position = positionOf(stats_[k].list);
    o.statistics[k].from = stats_[k].low->value();
    o.statistics[k].to = stats_[k].high->value();
  }
  // checkedId is -1 when no button is checked; the first option is then used instead of an invalid
  // value.
  o.oddsJoin = OddsJoin(std::max(1, optandorodds_->checkedId()));
  o.elo = EloFilter(std::max(1, chkelo_->checkedId()));
  o.eloHome = spnelohome_->value();
  o.eloHomeWidth = spnelohomediff_->value();
  o.eloAway = spneloaway_->value();
  o.eloAwayWidth = spneloawaydiff_->value();
  o.eloDiffFrom = spnelodiff1_->value();
  o.eloDiffTo = spnelodiff2_->value();
  // "Any team" gives an empty code, which stands for no chosen team.
  o.homeTeam = teamCodeOf(cmbelohome_->currentText().toStdString());
  o.awayTeam = teamCodeOf(cmbeloaway_->currentText().toStdString());
  o.lastGamesType = LastGames(positionOf(cmblastgames_) == 2 ? 2 : 1);
  o.lastGames = spnlastgames_->value();
  return o;
}

}  // namespace zelkor::advancedgoals::ui
