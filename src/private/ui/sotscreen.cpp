/*
 * Runs a filter screen that sets calculated odds against offered ones in five markets.
 * buildControls() lays out the inputs, compute() reads them through settings() and passes them to
 * sotValues(), and after the refill market() works out the yield grid from the games table. A
 * changed highlight only re-marks the games already there. The same SotSettings also goes into the
 * numbered slots: saveSlot() encodes it as text, and loadSlot() decodes it and sets the controls
 * through applySettings(). One column table drives the grid's layout, colours, captions and
 * hiding.
 */
#include "private/ui/sotscreen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "data/storednumber.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "private/progresscaptions.h"
#include "private/sotmarkers.h"
#include "private/ui/pageparts.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"
#include "ui/windowregistry.h"

namespace zelkor::privatescreens::ui {

namespace {

// What colours a games column, and when it shows.
enum class Paint { None, League, HomeName, AwayName, Home, Draw, Away, Over, Under };
// Values of Column::shown: kAlways stays in view, kValueColumn follows the chkshowvalue_ box, and
// 1 to 4 follows that period's check box.
constexpr int kAlways = 0, kValueColumn = -1;  // else the period 1 to 4

struct Column {
  std::string field;
  std::string caption;
  int width;
  int decimals;
  Paint paint;
  int shown;
};

// The order here is the order of the grid's columns. 37 fixed entries come first and the 24 period
// entries must stay last, since changeHeaders() finds them by counting back from the end; a column
// added after them would be given a period's caption.
std::vector<Column> columnTable() {
  std::vector<Column> c = {
      {"league", "League", 110, -1, Paint::League, kAlways},
      {"sezonul", "S", 24, -1, Paint::None, kAlways},
      {"datamecic", "Date", 108, -1, Paint::None, kAlways},
      {"etapa", "R", 26, -1, Paint::None, kAlways},
      {"txtechipa1", "Home team", 134, -1, Paint::HomeName, kAlways},
      {"homexg", "Home xG", 52, 3, Paint::None, kAlways},
      {"txtechipa2", "Away team ", 134, -1, Paint::AwayName, kAlways},
      {"awayxg", "Away xG", 52, 3, Paint::None, kAlways},
      {"result", "Result", 62, -1, Paint::None, kAlways},
      {"cotaoc", "Over calc", 52, 3, Paint::None, kAlways},
      {"cotao", "Over offer", 52, 2, Paint::Over, kAlways},
      {"cotaav", "Home value", 56, 3, Paint::Home, kValueColumn},
      {"cotaac", "Home calc", 52, 3, Paint::None, kAlways},
      {"cotaa", "Home offer", 52, 2, Paint::Home, kAlways},
      {"cotaev", "Draw value", 56, 3, Paint::Draw, kValueColumn},
      {"cotaec", "Draw calc", 52, 3, Paint::None, kAlways},
      {"cotae", "Draw offer", 52, 2, Paint::Draw, kAlways},
      {"cotadv", "Away value", 56, 3, Paint::Away, kValueColumn},
      {"cotauc", "Under calc", 52, 3, Paint::None, kAlways},
      {"place1c", "T(h)", 52, -1, Paint::None, kAlways},
      {"cotaov", "Over value", 56, 3, Paint::Over, kValueColumn},
      {"place2c", "T(a)", 52, -1, Paint::None, kAlways},
      {"cotadc", "Away  calc", 52, 3, Paint::None, kAlways},
      {"cotauv", "Under value", 56, 3, Paint::Under, kValueColumn},
      {"cotad", "Away offer", 52, 2, Paint::Away, kAlways},
      {"cotau", "Under offer", 52, 2, Paint::Under, kAlways},
      {"soth", "Home SoT", 52, 0, Paint::None, kAlways},
      {"gamesh", "Home Games", 52, 0, Paint::None, kAlways},
      {"goalsh", "Home goals", 52, 0, Paint::None, kAlways},
      {"gsoth", "Home g/SoT", 52, 3, Paint::None, kAlways},
      {"sotgh", "Home SoT/G", 52, 3, Paint::None, kAlways},
      {"sota", "Away SoT", 52, 0, Paint::None, kAlways},
      {"gamesa", "Away Games", 52, 0, Paint::None, kAlways},
      {"goalsa", "Away goals", 52, 0, Paint::None, kAlways},
      {"gsota", "Away g/SoT", 52, 3, Paint::None, kAlways},
      {"sotga", "Away Sot/G", 52, 3, Paint::None, kAlways},
      {"leagueavg", "League SoT/g", 56, 3, Paint::None, kAlways},
  };
  constexpr int kDays[] = {365, 180, 120, 60};
  // Each period adds six columns whose field name ends in its number: k = 2 gives hatt2 under
  // "HomeAtt 180 days". These captions hold the start values until changeHeaders() rewrites them.
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(kDays[k - 1]), d = std::to_string(k);
    for (const auto& [field, label] : {std::pair{"hatt", "HomeAtt "}, {"hdef", "HomeDef "}, {"hxg", "Home xG "},
                                       {"aatt", "AwayAtt "}, {"adef", "AwayDef "}, {"axg", "Away xG "}})
      c.push_back({field + d, label + n + " days", 60, 3, Paint::None, k});
  }
  return c;
}

const std::vector<Column>& columns() {
  static const std::vector<Column> c = columnTable();
  return c;
}

// The grid column (the flag is 0) of each entry of the table.
int gridColumn(size_t entry) { return int(entry) + 1; }

const QColor kLeagueGreen(125, 255, 125), kChangeGrey(240, 240, 240), kBelow(255, 200, 200), kAbove(200, 200, 255),
    kYieldUp(182, 250, 131), kYieldDown(250, 167, 131);

// These lists share one order, Home, Draw, Away, Over, Under, which Paint also follows from Home
// on. One index m picks the marker field, caption, switch and spinners of a market, so a change of
// order has to be made in all of them.
constexpr const char* kMarkerFields[] = {"highh", "highd", "higha", "higho", "highu"};
constexpr const char* kMarketCaptions[] = {"Home", "Draw", "Away ", "Over", "Under"};
constexpr const char* kLowNames[] = {"spnhome", "spndraw", "spnaway", "spnover", "spnunder"};
constexpr const char* kSwitchNames[] = {"chkhighhome", "chkhighdraw", "chkhighaway", "chkhighover", "chkhighunder"};

// The range is set before the value because a QSpinBox clamps setValue() to its present range;
// with Qt's default range 365 would end up as 99.
zelkor::ui::SpinBox* spinner(QWidget* parent, const char* name, int low, int high, int step, int value) {
  auto* s = new zelkor::ui::SpinBox(parent);
  s->setObjectName(name);
  s->setRanges(low, high);
  s->setSingleStep(step);
  s->setValue(value);
  s->setMaximumWidth(76);
  return s;
}

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  return l;
}

FilterScreenSpec specOf() {
  FilterScreenSpec s;
  s.screen.caption = "Hi, this is your private feature!  ";
  s.screen.tabs = {"My filters"};
  s.screen.table = std::string(tbl::ulbrot);
  s.screen.stopsOnEsc = true;
  s.screen.exportFields = ulbrotExportFields();
  s.screen.modeless = true;
  s.screen.xlsFormat = XlsFormat::Excel2;
  s.periods = kPelmarPeriods;
  s.grid.name = "grdmeciuri";
  s.grid.columns = ulbrotColumns();
  s.grid.frozen = 10;
  s.grid.headerLines = 2;
  s.grid.liveFill = true;
  return s;
}

}  // namespace

// The number is padded to three places, so 60 gets a leading blank and lines up with 365.
QString periodCaption(const char* figure, int days) {
  return QString("%1 %2 days").arg(figure).arg(days, 3);
}

std::vector<zelkor::ui::GridColumn> ulbrotColumns() {
  // A table made from the schema alone supplies the field handles. The colour functions keep them
  // by value and use them on the table bound later, which must therefore have the same schema.
  const Table layout("ulbrot", ulbrotSchema());
  const Field stats = layout.field("stats"), changeh = layout.field("changeh"), changea = layout.field("changea");
  std::array<Field, kSotMarkets> markers;
  for (size_t m = 0; m < kSotMarkets; ++m) markers[m] = layout.field(kMarkerFields[m]);
  std::vector<zelkor::ui::GridColumn> out;
  for (const Column& c : columns()) {
    zelkor::ui::GridColumn g = resultColumn(c.field.c_str(), c.caption.c_str(), c.width, c.decimals);
    auto flagged = [](Field f, QColor colour) {
      return [f, colour](const Table& t, int rec) { return t.num(f, rec) == 1 ? colour : QColor(); };
    };
    switch (c.paint) {
      case Paint::None: break;
      case Paint::League: g.background = flagged(stats, kLeagueGreen); break;
      case Paint::HomeName: g.background = flagged(changeh, kChangeGrey); break;
      case Paint::AwayName: g.background = flagged(changea, kChangeGrey); break;
      default: {
        // Paint::Home maps to marker 0 and the others follow in order; Over is three places after
        // Home and gives markers[3], the field higho. A new Paint value for anything but a market
        // needs its own case, or it would land here with a wrong index.
        const Field marker = markers[size_t(int(c.paint) - int(Paint::Home))];
        g.background = [marker](const Table& t, int rec) {
          // The colour is looked up from the marker when the cell asks for it, so highlightOdds()
          // only has to rewrite the markers and repaint.
          const int m = storedInt(t, marker, rec);
          return m == 2 ? kBelow : m == 1 ? kAbove : QColor();
        };
      }
    }
    out.push_back(std::move(g));
  }
  return out;
}

// The export has its own list and order: 36 fixed fields, then 14 for each period, 92 in all. It
// carries fields the grid does not show, such as hxgsotg1, and leaves out the grid's result
// column, so a new grid column reaches the export only when it is added here as well.
std::vector<std::string> ulbrotExportFields() {
  std::vector<std::string> f = {"league", "sezonul", "datamecic", "etapa", "txtechipa1", "place1c", "txtechipa2",
                                "place2c", "cotaac", "cotaa", "cotaav", "cotaec", "cotae", "cotaev", "cotadc",
                                "cotad", "cotadv", "cotaoc", "cotao", "cotaov", "cotauc", "cotau", "cotauv",
                                "homexg", "awayxg", "soth", "gamesh", "goalsh", "gsoth", "sotgh", "sota",
                                "gamesa", "goalsa", "gsota", "sotga", "leagueavg"};
  for (int k = 1; k <= 4; ++k)
    for (const char* name : {"hxgsotg", "havgsco", "hatt", "hxgsotrg", "havgrec", "hdef", "hxg", "axgsotg", "aavgsco",
                             "aatt", "axgsotrg", "aavgrec", "adef", "axg"})
      f.push_back(name + std::to_string(k));
  return f;
}

SotScreen::SotScreen(ScreenServices& services, QWidget* parent) : FilterScreen(services, specOf(), parent) {
  setObjectName("frmulbrot");
  Context& ctx = services.ctx;
  try {
    slots_.emplace(ctx.tables(), tbl::ulbrots);
    padSlotTable(slots_->get());
    markets_.emplace(ctx.tables(), tbl::ulbrotm);
    padMarketTable(markets_->get());
    // Written with no yields, so the market grid starts without the figures of an earlier
    // calculation.
    writeMarketYields(markets_->get(), {});
  } catch (const Failure& f) {
    ctx.prompter().error("The tables of this screen could not be opened.\n" + f.message());
    // The refusal only keeps the window from showing. The constructor goes on and buildControls()
    // still runs, so code there has to allow for a table that is null.
    refuseToOpen();
  }
  buildControls();
}

SotScreen::~SotScreen() = default;

void SotScreen::buildControls() {
  QWidget* p = firstPage();
  auto* panel = new QHBoxLayout;
  panel->setSpacing(12);

  // The conversion basis.
  {
    auto* box = new QGridLayout;
    box->addWidget(label(p, "For SoT conversion, calculate for:", "lblconversion"), 0, 0, 1, 4);
    auto* group = new QWidget(p);
    group->setObjectName("optlastmonths");
    optlastmonths_ = new QButtonGroup(group);
    spnlastmonths_ = spinner(p, "spnlastmonths", 1, 12, 1, 12);
    spnlastgames_ = spinner(p, "spnlastgames", 1, 25, 1, 10);
    for (int i = 1; i <= 3; ++i) {
      auto* b = new QRadioButton(p);
      b->setObjectName(QString("Option%1").arg(i));
      // The ids 1 to 3 are the ConversionBasis values; settings() casts the checked id straight to
      // that type.
      optlastmonths_->addButton(b, i);
      box->addWidget(b, i, 0);
    }
    box->addWidget(label(p, "the last "), 1, 1);
    box->addWidget(spnlastmonths_, 1, 2);
    box->addWidget(label(p, "months"), 1, 3);
    box->addWidget(label(p, "the last "), 2, 1);
    box->addWidget(spnlastgames_, 2, 2);
    box->addWidget(label(p, "games"), 2, 3);
    box->addWidget(label(p, "the current season"), 3, 1, 1, 3);
    optlastmonths_->button(1)->setChecked(true);
    box->setRowStretch(4, 1);
    panel->addLayout(box);
  }
  // The xG periods and their weights.
  {
    auto* box = new QGridLayout;
    box->addWidget(label(p, "xG periods (days)", "lblperiods"), 0, 1);
    lblweight_ = label(p, "Weight", "lblweight");
    box->addWidget(lblweight_, 0, 2);
    // The start weights, 50 + 30 + 15 + 5, make the 100 that checkWeight() expects.
    constexpr int kDays[] = {365, 180, 120, 60}, kWeights[] = {50, 30, 15, 5};
    for (int k = 0; k < 4; ++k) {
      const std::string n = std::to_string(k + 1);
      chkv_[size_t(k)] = new QCheckBox(p);
      chkv_[size_t(k)]->setObjectName(QString::fromStdString("chkv" + n));
      chkv_[size_t(k)]->setChecked(true);
      spnperiod_[size_t(k)] = spinner(p, ("spnperiod" + n).c_str(), 1, 365, 1, kDays[k]);
      spnweight_[size_t(k)] = spinner(p, ("spnweight" + n).c_str(), 5, 100, 5, kWeights[k]);
      box->addWidget(chkv_[size_t(k)], k + 1, 0);
      box->addWidget(spnperiod_[size_t(k)], k + 1, 1);
      box->addWidget(spnweight_[size_t(k)], k + 1, 2);
      // Connected after the row has its start values. changeHeaders() and checkWeight() read all
      // four rows, and the later ones do not exist yet while this loop runs, so a signal sent
      // during the setup would reach missing controls.
      connect(chkv_[size_t(k)], &QCheckBox::toggled, this, [this, k] { periodSwitched(k); });
      connect(spnperiod_[size_t(k)], &QSpinBox::valueChanged, this, &SotScreen::changeHeaders);
      connect(spnweight_[size_t(k)], &QSpinBox::valueChanged, this, &SotScreen::checkWeight);
    }
    box->setRowStretch(5, 1);
    panel->addLayout(box);
  }
  // The highlight container.
  {
    auto* frame = new QFrame(p);
    frame->setObjectName("cnthighlight");
    frame->setFrameShape(QFrame::StyledPanel);
    auto* box = new QGridLayout(frame);
    box->addWidget(label(frame, "Highlight if odds value:", "lblhighlight"), 0, 0, 1, 3);
    for (size_t m = 0; m < kSotMarkets; ++m) {
      chkhigh_[m] = new QCheckBox(kMarketCaptions[m], frame);
      chkhigh_[m]->setObjectName(kSwitchNames[m]);
      chkhigh_[m]->setChecked(true);
      spnlow_[m] = spinner(frame, kLowNames[m], 0, 100, 5, 10);
      spnhigh_[m] = spinner(frame, (std::string(kLowNames[m]) + "2").c_str(), 0, 200, 5, 50);
      box->addWidget(chkhigh_[m], int(m) + 1, 0);
      box->addWidget(spnlow_[m], int(m) + 1, 1);
      box->addWidget(spnhigh_[m], int(m) + 1, 2);
      // The same order matters here: highlightOdds() reads the controls of all five markets, so
      // nothing may fire before the loop ends.
      connect(chkhigh_[m], &QCheckBox::toggled, this, &SotScreen::highlightOdds);
      connect(spnlow_[m], &QSpinBox::valueChanged, this, &SotScreen::highlightOdds);
      connect(spnhigh_[m], &QSpinBox::valueChanged, this, &SotScreen::highlightOdds);
    }
    chkshowvalue_ = new QCheckBox(" Show the value columns", frame);
    chkshowvalue_->setObjectName("chkshowvalue");
    chkshowvalue_->setChecked(true);
    box->addWidget(chkshowvalue_, 6, 0, 1, 3);
    connect(chkshowvalue_, &QCheckBox::toggled, this, &SotScreen::showValueColumns);
    panel->addWidget(frame, 0, Qt::AlignTop);
  }
  // The right-click container and the away filter.
  {
    auto* frame = new QFrame(p);
    frame->setObjectName("cntrightclick");
    frame->setFrameShape(QFrame::StyledPanel);
    auto* box = new QGridLayout(frame);
    box->addWidget(label(frame, " Right click action ", "lblrightclick"), 0, 0, 1, 2);
    auto* group = new QWidget(frame);
    group->setObjectName("optrightclick");
    optrightclick_ = new QButtonGroup(group);
    const char* items[] = {"My Games", "My Bets"};
    for (int i = 0; i < 2; ++i) {
      auto* b = new QRadioButton(items[i], frame);
      b->setObjectName(QString("Option%1").arg(i + 1));
      // Id 2, "My Bets", is the value rightClick() tests for.
      optrightclick_->addButton(b, i + 1);
      box->addWidget(b, i + 1, 0, 1, 2);
    }
    optrightclick_->button(1)->setChecked(true);
    box->addWidget(label(frame, "games in a row ", "lblaway"), 3, 0);
    spnaway_ = spinner(frame, "spnaway", 1, 30, 1, 3);
    box->addWidget(spnaway_, 3, 1);
    cmdapplyaway_ = new QPushButton("Apply filter", frame);
    cmdapplyaway_->setObjectName("cmdapplyaway");
    cmdapplyaway_->setAutoDefault(false);
    box->addWidget(cmdapplyaway_, 4, 0, 1, 2);
    connect(cmdapplyaway_, &QPushButton::clicked, this, &SotScreen::awayFilterClicked);
    // A new count makes an applied filter out of date, so it is withdrawn until the button is
    // pressed again.
    connect(spnaway_, &QSpinBox::valueChanged, this, &SotScreen::clearAwayFilter);
    panel->addWidget(frame, 0, Qt::AlignTop);
  }
  // The slots.
  {
    auto* box = new QGridLayout;
    spnsavedefault_ = spinner(p, "spnsavedefault", 0, 9, 1, 0);
    spnloaddefault_ = spinner(p, "spnloaddefault", 0, 9, 1, 0);
    cmdsave_ = new QPushButton("Save 0", p);
    cmdsave_->setObjectName("cmdsave");
    cmdload_ = new QPushButton("Load 0", p);
    cmdload_->setObjectName("cmdload");
    for (QPushButton* b : {cmdsave_, cmdload_}) b->setAutoDefault(false);
    lblsave_ = label(p, "Name 0", "lblsave");
    edtsave_ = new QLineEdit(p);
    edtsave_->setObjectName("edtsave");
    edtsave_->setMinimumWidth(150);
    box->addWidget(spnsavedefault_, 0, 0);
    box->addWidget(cmdsave_, 0, 1);
    box->addWidget(spnloaddefault_, 1, 0);
    box->addWidget(cmdload_, 1, 1);
    box->addWidget(lblsave_, 2, 0, 1, 2);
    box->addWidget(edtsave_, 3, 0, 1, 2);
    box->setRowStretch(4, 1);
    connect(spnsavedefault_, &QSpinBox::valueChanged, this, &SotScreen::saveChanged);
    connect(spnloaddefault_, &QSpinBox::valueChanged, this, &SotScreen::loadChanged);
    connect(cmdsave_, &QPushButton::clicked, this, &SotScreen::saveSlot);
    connect(cmdload_, &QPushButton::clicked, this, &SotScreen::loadSlot);
    panel->addLayout(box);
    showSlotName(0);
  }
  // The market grid.
  {
    grdmarkets_ = new zelkor::ui::GridView(p);
    grdmarkets_->setObjectName("grdmarkets");
    grdmarkets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdmarkets_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdmarkets_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdmarkets_->verticalHeader()->hide();
    std::vector<zelkor::ui::GridColumn> cols = {
        resultColumn("market", "Market", 76), resultColumn("games", "Games ", 50, 0),
        resultColumn("gamesv", "vGames Back", 86, 0), resultColumn("won", "Won %", 56, 2),
        resultColumn("yield", "Yield %", 56, 2)};
    // The yield field is addressed by its position and not by its name, so the field order of the
    // market table must not change.
    const Field yield = Field{4};
    for (zelkor::ui::GridColumn& c : cols)
      c.background = [yield](const Table& t, int rec) {
        // Each column asks for the row's yield, so the whole row takes one colour; a yield of
        // exactly 0 stays plain.
        const double y = t.num(yield, rec);
        return y > 0 ? kYieldUp : y < 0 ? kYieldDown : QColor();
      };
    grdmarkets_->setColumns(std::move(cols));
    grdmarkets_->setMinimumWidth(344);
    grdmarkets_->setFixedHeight(150);
    if (Table* t = marketTable()) grdmarkets_->bind(*t);
    panel->addWidget(grdmarkets_, 0, Qt::AlignTop);
  }
  panel->addStretch(1);
  body()->insertLayout(0, panel);

  // The buttons after Return.
  auto addButton = [&](const char* name, const char* caption, void (SotScreen::*slot)()) {
    auto* b = new QPushButton(caption, p);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    // Inserting at count - 1 keeps the row's last item last, so the new buttons stand before it in
    // the order of the calls below.
    buttonsRow()->insertWidget(buttonsRow()->count() - 1, b);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  cmdh2h_ = addButton("cmdh2h", "Head to head ", &SotScreen::headToHead);
  cmdadvanced_ = addButton("cmdadvanced", "Advanced settings", &SotScreen::ratingMaker);
  cmdpoisson_ = addButton("cmdpoisson", "Poisson calc", &SotScreen::poisson);

  connect(grid(), &zelkor::ui::GridView::contextMenuAt, this, [this](int rec, int, QPoint) { rightClick(rec); });
  // The activated record is not passed on because ratingMaker() reads the grid's current record
  // itself.
  connect(grid(), &zelkor::ui::GridView::recordActivated, this, [this](int) { ratingMaker(); });
}

// ---- zz_checkweight, zz_changeheaders, the period switches ----

void SotScreen::checkWeight() {
  // Only the periods switched on count. With period 4 off, the start weights give 95 and the
  // caption turns bold and red. This is a notice only: settings() passes the weights on whatever
  // their sum.
  int sum = 0;
  for (size_t k = 0; k < 4; ++k)
    if (chkv_[k]->isChecked()) sum += spnweight_[k]->value();
  QFont f = lblweight_->font();
  f.setBold(sum != 100);
  lblweight_->setFont(f);
  lblweight_->setStyleSheet(sum != 100 ? "color: rgb(255,0,0);" : "color: rgb(0,0,0);");
}

void SotScreen::changeHeaders() {
  const char* figures[] = {"HomeAtt", "HomeDef", "Home xG", "AwayAtt", "AwayDef", "Away xG"};
  // The first period entry is 61 - 24 = 37. Period k, from 0, and figure i sit k * 6 + i after it:
  // k = 1, i = 2 gives entry 45, hxg2, in grid column 46. The figures must keep the order
  // columnTable() uses.
  const size_t first = columns().size() - 24;
  for (size_t k = 0; k < 4; ++k)
    for (size_t i = 0; i < 6; ++i)
      grid()->tableModel().setCaption(gridColumn(first + k * 6 + i), periodCaption(figures[i], spnperiod_[k]->value()));
}

void SotScreen::periodSwitched(int k) {
  const bool on = chkv_[size_t(k)]->isChecked();
  spnperiod_[size_t(k)]->setEnabled(on);
  spnweight_[size_t(k)]->setEnabled(on);
  // k counts from 0 but Column::shown from 1, so k = 0 hides or shows the six columns marked 1.
  for (size_t i = 0; i < columns().size(); ++i)
    if (columns()[i].shown == k + 1) grid()->setColumnHidden(gridColumn(i), !on);
  checkWeight();
}

void SotScreen::showValueColumns() {
  for (size_t i = 0; i < columns().size(); ++i)
    if (columns()[i].shown == kValueColumn) grid()->setColumnHidden(gridColumn(i), !chkshowvalue_->isChecked());
}

// ---- zz_highlightodds, zz_market ----

SotHighlights SotScreen::highlights() const {
  SotHighlights h;
  for (size_t m = 0; m < kSotMarkets; ++m) h[m] = {chkhigh_[m]->isChecked(), spnlow_[m]->value(), spnhigh_[m]->value()};
  return h;
}

void SotScreen::highlightOdds() {
  Table* t = table();
  if (!t) return;
  zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Info.", [&] { remarkGames(*t, highlights()); });
  grid()->viewport()->update();
  // The frozen columns are painted by a view of their own, which the repaint of the main viewport
  // does not reach.
  if (grid()->frozenView()) grid()->frozenView()->viewport()->update();
  market();
}

void SotScreen::market() {
  Table* t = table();
  Table* m = marketTable();
  if (!t || !m) return;
  // The market grid is bound again on each way out, after a write, after a refusal the user was
  // told of, and before an exception goes on.
  try {
    zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Info.",
                                   [&] { writeMarketYields(*m, marketYields(*t)); });
  } catch (...) {
    grdmarkets_->bind(*m);
    throw;
  }
  grdmarkets_->bind(*m);
}

// ---- Calculate ----

void SotScreen::compute(CustomerRows& rows) {
  Context& ctx = services().ctx;
  SotOptions o;
  o.window = periodWindow();
  o.scope = leagueScope();
  // League and period are also part of these settings, but as list positions for the slots; the
  // computation takes its window and scope from the base class just above.
  const SotSettings s = settings();
  o.basis = s.basis;
  o.months = s.months;
  o.games = s.games;
  o.periods = s.periods;
  o.highlights = s.highlights;
  ctx.progress().status(std::string(caption::kCreateDatabase));
  ctx.progress().status(std::string(caption::kDeleteGames));
  ctx.progress().status(std::string(caption::kProcessing));
  // The poll lets a run be stopped between rows, and the last argument shows the rows gathered so
  // far. It refers to rows by reference, which holds only while compute() is running.
  sotValues(services().index, ctx.tables().at(slot::meciuri), o, rows, stoppableRowPoll(ctx),
            [this, &rows] { liveRows(rows); });
}

void SotScreen::afterRefill() {
  FilterScreen::afterRefill();
  market();
}

// ---- the game actions ----

int SotScreen::currentGame() const {
  // Record numbers start at 1, so 0 can mean "no game". A record beyond the table's end or a
  // deleted one counts as none, and the callers then do nothing.
  Table* t = table();
  if (!t || grid()->tableModel().rowCount() == 0) return 0;
  const int rec = grid()->currentRecord();
  return rec >= 1 && rec <= t->recordCount() && !t->isDeleted(rec) ? rec : 0;
}

void SotScreen::rightClick(int rec) {
  Table* t = table();
  if (!t || rec < 1 || rec > t->recordCount() || t->isDeleted(rec)) return;
  grid()->setCurrentRecord(rec);
  // The code is copied into a string of its own, since raw() gives a view of the table's data and
  // the code is still needed after another window has run.
  const std::string code(text::trim(t->raw(t->field("codmeci"), rec)));
  zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Info.", [&] {
    if (optrightclick_->checkedId() == 2) {
      if (services().host.myBets)
        services().host.myBets({3, QString(), QString::fromStdString(code), QString(), QString(), 1.00, 1.00, QString()});
    } else {
      services().windows.open("frmmygames", myGamesArgs(*t, rec), this);
    }
  });
  // Back to the game's first row.
  if (Table* now = table()) {
    const Field codmeci = now->field("codmeci");
    int first = 0;
    // The walk has no early exit, so `!first` keeps the first match. If the game is no longer in
    // the table, first stays 0 and the current record is left alone.
    now->forEach([&](int r) {
      if (!first && text::trim(now->raw(codmeci, r)) == code) first = r;
    });
    if (first) grid()->setCurrentRecord(first);
  }
}

void SotScreen::ratingMaker() {
  const int rec = currentGame();
  if (!rec) return;
  if (services().windows.isOpen("frmrating")) {
    services().ctx.prompter().tell(Icon::Stop, "Error", "The RatingM window is already open!");
    return;
  }
  // A record other than 0 means currentGame() had a table, so table() can be dereferenced.
  const Table& t = *table();
  auto trimmed = [&](const char* f) { return QString::fromStdString(std::string(text::trim(t.raw(t.field(f), rec)))); };
  auto num = [&](const char* f) { return t.num(t.field(f), rec); };
  const ValueRatingChoices v =
      services().host.valueRatingChoices ? services().host.valueRatingChoices() : ValueRatingChoices{};
  // The arguments are passed by position, so their order and number are an agreement with
  // `frmrating`; one added or moved here must be matched there.
  const QVariantList args = {trimmed("codmeci"),    trimmed("sezonul"),    trimmed("txtechipa1"), trimmed("txtechipa2"),
                             trimmed("codechipa1"), trimmed("codechipa2"), num("elohomeo"),       num("eloawayo"),
                             num("formah"),         num("formaa"),         toQDate(t.date(t.field("datameci"), rec)),
                             num("scor1"),          num("scor2"),          num("scorp1"),         num("scorp2"),
                             trimmed("stare"),      v.spnLast,             v.cmbseason,           v.opthomeelo,
                             v.optawayelo,          v.spndifferenceelo,    v.optftht,             0};
  zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Info.",
                                 [&] { services().windows.open("frmrating", args, this); });
}

void SotScreen::headToHead() {
  const int rec = currentGame();
  if (!rec) return;
  const Table& t = *table();
  auto trimmed = [&](const char* f) { return std::string(text::trim(t.raw(t.field(f), rec))); };
  if (services().host.selectHeadToHead)
    services().host.selectHeadToHead({trimmed("codmeci"), trimmed("codechipa1"), trimmed("codechipa2")});
  // compare() takes no argument, so the game has to be selected before it is called; the window is
  // minimised between the two steps.
  showMinimized();
  if (services().host.compare) services().host.compare();
}

void SotScreen::poisson() {
  const int rec = currentGame();
  if (!rec) return;
  const Table& t = *table();
  auto trimmed = [&](const char* f) { return QString::fromStdString(std::string(text::trim(t.raw(t.field(f), rec)))); };
  zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Info.", [&] {
    services().windows.open("frmpoisson",
                            {trimmed("codmeci"), trimmed("txtechipa1"), trimmed("txtechipa2"),
                             t.num(t.field("homexg"), rec), t.num(t.field("awayxg"), rec)},
                            this);
  });
}

void SotScreen::awayFilterClicked() {
  // The button's caption is also the on/off state of the filter, so its text must match in all the
  // places that set or test it. Applying only raises the flag in the program state; removing goes
  // through clearAwayFilter(), which also drops the results.
  if (cmdapplyaway_->text() == "Apply filter") {
    cmdapplyaway_->setText("Remove filter");
    services().ctx.state().upcoming.vpupcomingfilteraway = 1;
    return;
  }
  clearAwayFilter();
}

void SotScreen::clearAwayFilter() {
  if (services().host.clearAwayResults) services().host.clearAwayResults();
  cmdapplyaway_->setText("Apply filter");
  services().ctx.state().upcoming.vpupcomingfilteraway = 0;
}

// ---- the slots ----

SotSettings SotScreen::settings() const {
  SotSettings s;
  // Positions are kept from 1. A box with nothing selected has index -1, which gives 0 and is
  // raised to 1, the first entry.
  s.league = std::max(1, leagueBox()->currentIndex() + 1);
  s.period = std::max(1, periodBox()->currentIndex() + 1);
  s.basis = ConversionBasis(std::max(1, optlastmonths_->checkedId()));
  s.months = spnlastmonths_->value();
  s.games = spnlastgames_->value();
  for (size_t k = 0; k < 4; ++k) s.periods[k] = {chkv_[k]->isChecked(), spnperiod_[k]->value(), spnweight_[k]->value()};
  s.highlights = highlights();
  return s;
}

void SotScreen::applySettings(const SotSettings& s) {
  // The values without their reactions; the displays follow after.
  std::vector<QObject*> blocked = {leagueBox(), periodBox(), spnlastmonths_, spnlastgames_, optlastmonths_};
  for (size_t k = 0; k < 4; ++k) blocked.insert(blocked.end(), {chkv_[k], spnperiod_[k], spnweight_[k]});
  for (size_t m = 0; m < kSotMarkets; ++m) blocked.insert(blocked.end(), {chkhigh_[m], spnlow_[m], spnhigh_[m]});
  // With signals on, each setValue() would run its reaction on a mix of old and new values: going
  // from 50, 30, 15, 5 to four times 25, checkWeight() would see 75 after the first step and warn.
  for (QObject* o : blocked) o->blockSignals(true);
  leagueBox()->setCurrentIndex(s.league - 1);
  periodBox()->setCurrentIndex(s.period - 1);
  optlastmonths_->button(int(s.basis))->setChecked(true);
  spnlastmonths_->setValue(s.months);
  spnlastgames_->setValue(s.games);
  for (size_t k = 0; k < 4; ++k) {
    chkv_[k]->setChecked(s.periods[k].on);
    spnperiod_[k]->setValue(s.periods[k].days);
    spnweight_[k]->setValue(s.periods[k].weight);
  }
  for (size_t m = 0; m < kSotMarkets; ++m) {
    chkhigh_[m]->setChecked(s.highlights[m].on);
    spnlow_[m]->setValue(s.highlights[m].low);
    spnhigh_[m]->setValue(s.highlights[m].high);
  }
  for (QObject* o : blocked) o->blockSignals(false);
  // The period box was set in silence, so the date fields are shown or hidden here by hand.
  const bool select = period() == Period::Select;
  for (QDateEdit* d : {firstDate(), lastDate()})
    if (d) d->setVisible(select);
  // Each call sets one period's controls and columns and sums the weights again; the sum is right
  // because all values are already in place.
  for (int k = 0; k < 4; ++k) periodSwitched(k);
  changeHeaders();
}

void SotScreen::showSlotName(int slot) {
  lblsave_->setText(QString("Name %1").arg(slot));
  // The name box serves saving and loading alike, so choosing a slot replaces a name typed but not
  // saved.
  if (Table* t = slotTable()) edtsave_->setText(QString::fromStdString(slotName(*t, slot)));
}

void SotScreen::saveChanged() {
  const int n = spnsavedefault_->value();
  cmdsave_->setText(QString("Save %1").arg(n));
  showSlotName(n);
}

// Changing the number loads at once: stepping from 0 to 3 loads slots 1, 2 and 3 in turn, as far
// as they are saved. The button loads the number shown once more, for instance after the controls
// were changed.
void SotScreen::loadChanged() {
  const int n = spnloaddefault_->value();
  cmdload_->setText(QString("Load %1").arg(n));
  showSlotName(n);
  loadSlot();
}

void SotScreen::saveSlot() {
  Table* t = slotTable();
  if (!t) return;
  Context& ctx = services().ctx;
  const std::string name(text::trim(edtsave_->text().toStdString()));
  // The name that marks an empty slot is not accepted; blanks around it make no difference, as the
  // text was trimmed.
  if (name == kEmptySlotName) {
    ctx.prompter().tell(Icon::Stop, "No name", "Please give it a name!");
    return;
  }
  // Encoded before anything is written, so a league that cannot be kept leaves the slot's old
  // content in place.
  const std::optional<std::string> value = encodeSotSettings(settings());
  if (!value) {
    ctx.prompter().tell(Icon::Warning, "Default values", "The league chosen cannot be kept in a slot.");
    return;
  }
  // False means the write was refused and the user already told, so the message of success must
  // not follow.
  if (!zelkor::ui::runTellingRefusals(ctx.prompter(), "Default values",
                                      [&] { writeSlot(*t, spnsavedefault_->value(), name, *value); }))
    return;
  ctx.prompter().tellFor(Icon::Information, "Default values", "The current values were saved!", 2);
}

void SotScreen::loadSlot() {
  Table* t = slotTable();
  if (!t) return;
  const int n = spnloaddefault_->value();
  SotSlot slot;
  if (!zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Default values", [&] { slot = readSlot(*t, n); }))
    return;
  // No message for an unsaved slot, since stepping through the numbers passes over such slots; the
  // controls stay as they are.
  if (!slot.saved) return;
  // The present length of the league list goes along because the saved position has to fit the
  // list as it is now. The controls are touched only after the whole text has been decoded, so an
  // unreadable slot changes none of them.
  const std::optional<SotSettings> s = decodeSotSettings(slot.value, leagueBox()->count());
  if (!s) {
    services().ctx.prompter().tell(Icon::Warning, "Default values",
                                   "The values saved in slot " + std::to_string(n) + " cannot be read.");
    return;
  }
  applySettings(*s);
}

void SotScreen::done(int result) {
  // The base ends the dialog first; then the slot and market tables are given up, without waiting
  // for the window object to be destroyed.
  FilterScreen::done(result);
  slots_.reset();
  markets_.reset();
}

}  // namespace zelkor::privatescreens::ui
