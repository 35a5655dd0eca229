/*
 * Records a new bet or changes an existing one from a set of dependent boxes. The search text
 * narrows the leagues, league and period decide the games, and the market decides its details. The
 * constructor builds the widgets, fills them from the tables and then applies the arguments
 * according to their type. Add and Modify both pass through ready(), which confirms and gathers a
 * BetChoice, and betFrom() turns that into the data to store. The flag filling_ mutes the box
 * handlers while code changes several boxes, so whoever sets it must refill the dependent boxes
 * afterwards.
 */
#include "betting/ui/mybetsdialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "betting/accounts.h"
#include "betting/filters.h"
#include "betting/mybets.h"
#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::betting::ui {

using text::trim;

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }
std::string s(const QString& v) { return v.toStdString(); }

// Added without item data. The null data, not this text, is what tells the other methods that no
// game is chosen.
constexpr const char* kNoGames = "No games";

}  // namespace

// Reads the arguments by position. A list that is too short leaves the missing texts empty and the
// missing numbers at 0.
MyBetsArgs MyBetsArgs::from(const QVariantList& a) {
  MyBetsArgs m;
  auto str = [&](int i) { return i < a.size() ? a[i].toString().toStdString() : std::string(); };
  auto num = [&](int i) { return i < a.size() ? a[i].toDouble() : 0.0; };
  // An empty list means a plain new bet, type 1.
  m.type = a.isEmpty() ? 1 : a[0].toInt();
  m.account = str(1);
  m.codmeci = str(2);
  m.market = str(3);
  m.detail = str(4);
  m.odds = num(5);
  m.stake = num(6);
  m.comments = str(7);
  m.betid = str(8);
  return m;
}

MyBetsDialog::MyBetsDialog(Context& ctx, MyBetsArgs args, QWidget* parent)
    : QDialog(parent), ctx_(ctx), args_(std::move(args)) {
  setObjectName("frmmybets");
  setWindowTitle("My Bets ");
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Creates every box used below, so nothing may be filled before it.
  build();
  // The dialog takes the accounts afresh from their file.
  ctx_.tables().open(slot::accounts, tbl::accounts);
  // Mutes the league, period and market handlers during the first fill. Games are then listed
  // once, by the explicit fillGames() call, when both league and period are set.
  filling_ = true;
  const Table& a = ctx_.tables().at(slot::accounts);
  for (int r : activeAccounts(a)) account_->addItem(q(trim(a.str(a.field("account_n"), r))));
  fillLeagues({});
  period_->setCurrentIndex(0);
  fillMarkets();
  filling_ = false;
  fillGames();
  odds_->setValue(1.0);
  stake_->setValue(1.0);

  // Type 1 takes only the account from the arguments. An account that is not found leaves the
  // first one selected.
  if (args_.type == 1) {
    addButton_->setEnabled(true);
    modifyButton_->setEnabled(false);
    const int i = account_->findText(q(trim(args_.account)), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) account_->setCurrentIndex(i);
    return;
  }
  // Types 2 and 3: the given game, fixed.
  const Table& c = ctx_.tables().at(zelkor::slot::campionate);
  // The first four characters of a game code are matched against the league's own code, so a code
  // of "AB12xyz" looks for league "AB12".
  const std::string cod = args_.codmeci.substr(0, 4);
  const std::vector<int> recs = c.rows();
  filling_ = true;
  // League items carry their 1-based place in the table's rows, hence i + 1: the third record, i =
  // 2, is found by data 3. The search text is empty at this point, so every league is in the box.
  for (size_t i = 0; i < recs.size(); ++i)
    if (trim(c.raw(c.field("cod"), recs[i])) == cod) league_->setCurrentIndex(league_->findData(int(i + 1)));
  // The season period is used so that the given game is likely to be in the list. The handlers are
  // still muted, and fillGames() runs once for both changes.
  period_->setCurrentIndex(int(GamePeriod::CurrentSeason));
  filling_ = false;
  fillGames();
  const QString code = q(trim(args_.codmeci));
  // Looked up by code rather than by text, as two entries may read alike.
  int at = games_->findData(code);
  if (at < 0) {
    // A game outside the period's list (an earlier season) is shown too.
    const Table& m = ctx_.tables().at(zelkor::slot::meciuri);
    const Field f = m.field("codmeci");
    if (const int g = m.locate([&](int r) { return trim(m.raw(f, r)) == trim(args_.codmeci); })) {
      // The placeholder must go before a real game is added, or the box would offer both.
      if (games_->count() == 1 && games_->itemData(0).isNull()) games_->clear();
      games_->addItem(q(gameEntry(m, g)), code);
      at = games_->count() - 1;
    }
  }
  if (at >= 0) games_->setCurrentIndex(at);
  // The search box is locked along with the others, because typing in it would refill the leagues
  // and games and lose the fixed game.
  for (QWidget* w : std::initializer_list<QWidget*>{league_, period_, games_, search_}) w->setEnabled(false);
  addButton_->setEnabled(args_.type == 3);
  modifyButton_->setEnabled(args_.type == 2);
  // Type 3 skips this block and so keeps the default market, detail and account, taking only the
  // game, odds, stake and comments.
  if (args_.type == 2) {
    const int mi = market_->findText(q(trim(args_.market)), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (mi >= 0) market_->setCurrentIndex(mi);
    // Called directly because no change signal comes when the wanted market is already current.
    // The details must belong to this market before the next search.
    fillDetails();
    const int di = detail_->findText(q(trim(args_.detail)), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (di >= 0) detail_->setCurrentIndex(di);
    const int ai = account_->findText(q(trim(args_.account)), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (ai >= 0) account_->setCurrentIndex(ai);
  }
  // A missing odds argument arrives as 0, which the box raises to its minimum of 1.00.
  odds_->setValue(args_.odds);
  stake_->setValue(args_.stake);
  comments_->setText(q(args_.comments));
}

void MyBetsDialog::build() {
  auto* g = new QGridLayout(this);
  int row = 0;
  account_ = new QComboBox(this);
  account_->setObjectName("cmbaccount");
  g->addWidget(new QLabel("Account :", this), row, 0);
  g->addWidget(account_, row++, 1, 1, 3);
  search_ = new QLineEdit(this);
  search_->setObjectName("txtleague");
  league_ = new QComboBox(this);
  league_->setObjectName("cmbleague");
  period_ = new QComboBox(this);
  period_->setObjectName("cmbperiod");
  // fillGames() casts the index of this box straight to GamePeriod, so the order of the texts has
  // to follow that enum.
  period_->addItems({"Next 7 days", "Today", "All next days remained this season", "All days current season"});
  games_ = new QComboBox(this);
  games_->setObjectName("cmbgames");
  games_->setMinimumContentsLength(48);
  g->addWidget(new QLabel("League and game:", this), row, 0);
  g->addWidget(search_, row, 1);
  g->addWidget(league_, row++, 2, 1, 2);
  g->addWidget(period_, row, 1);
  g->addWidget(games_, row++, 2, 1, 2);
  market_ = new QComboBox(this);
  market_->setObjectName("cmbmarket");
  detail_ = new QComboBox(this);
  detail_->setObjectName("cmbmarketdetails");
  g->addWidget(new QLabel("Market:", this), row, 0);
  g->addWidget(market_, row, 1);
  g->addWidget(detail_, row++, 2, 1, 2);
  odds_ = new QDoubleSpinBox(this);
  odds_->setObjectName("spnodd");
  odds_->setRange(1, 99);
  odds_->setDecimals(2);
  odds_->setSingleStep(0.1);
  stake_ = new QDoubleSpinBox(this);
  stake_->setObjectName("spnstake");
  stake_->setRange(0, 999);
  stake_->setDecimals(0);
  stake_->setSingleStep(0.1);
  g->addWidget(new QLabel("Odd:", this), row, 0);
  g->addWidget(odds_, row++, 1);
  g->addWidget(new QLabel("Stake:", this), row, 0);
  g->addWidget(stake_, row++, 1);
  comments_ = new QLineEdit(this);
  comments_->setObjectName("Edtcomments");
  g->addWidget(new QLabel("Comments:", this), row, 0);
  g->addWidget(comments_, row++, 1, 1, 3);
  auto* result = new QHBoxLayout;
  // One separator follows each box, so the row reads 0-0(0-0). The boxes are disabled and not kept
  // in fields, and choice() does not read them.
  const char* between[] = {"-", "(", "-", ")"};
  for (int k = 0; k < 4; ++k) {
    auto* box = new QLineEdit("0", this);
    box->setMaxLength(1);
    box->setFixedWidth(24);
    box->setEnabled(false);
    result->addWidget(box);
    result->addWidget(new QLabel(between[k], this));
  }
  result->addStretch();
  g->addWidget(new QLabel("Result:", this), row, 0);
  g->addLayout(result, row++, 1, 1, 3);
  auto* buttons = new QHBoxLayout;
  addButton_ = new QPushButton("Add new bet", this);
  addButton_->setObjectName("cmdadd");
  modifyButton_ = new QPushButton("Modify bet", this);
  modifyButton_->setObjectName("cmdmodify");
  auto* cancel = new QPushButton("Cancel ", this);
  cancel->setObjectName("cmdcancel");
  buttons->addWidget(addButton_);
  buttons->addWidget(modifyButton_);
  buttons->addWidget(cancel);
  g->addLayout(buttons, row++, 0, 1, 4);

  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(addButton_, &QPushButton::clicked, this, &MyBetsDialog::add);
  connect(modifyButton_, &QPushButton::clicked, this, &MyBetsDialog::modify);
  // fillLeagues() mutes the league handler while it works, so the games have to be refilled here.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& t) {
    fillLeagues(t);
    fillGames();
  });
  connect(league_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) fillGames();
  });
  connect(period_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) fillGames();
  });
  connect(market_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) fillDetails();
  });
}

void MyBetsDialog::fillLeagues(const QString& search) {
  // The earlier value is put back at the end instead of false, since the constructor calls this
  // while its own muting is still in force.
  const bool was = filling_;
  filling_ = true;
  league_->clear();
  const Table& c = ctx_.tables().at(zelkor::slot::campionate);
  int pos = 0;
  for (int r : c.rows()) {
    // Counts the leagues that the search leaves out as well. If only the third and seventh match,
    // the box holds two items with data 3 and 7, which still index the table's rows correctly.
    ++pos;
    const QString text = q(leagueText(c, r));
    if (search.isEmpty() || text.contains(search, Qt::CaseInsensitive)) league_->addItem(text, pos);
  }
  if (league_->count()) league_->setCurrentIndex(0);
  filling_ = was;
}

void MyBetsDialog::fillGames() {
  games_->clear();
  const Table& c = ctx_.tables().at(zelkor::slot::campionate);
  const Table& m = ctx_.tables().at(zelkor::slot::meciuri);
  // An empty league box has no data and gives 0, which the range check below turns into no games.
  const int pos = league_->currentData().toInt();
  const std::vector<int> leagues = c.rows();
  if (pos >= 1 && pos <= int(leagues.size())) {
    // Positions are 1-based and the vector is 0-based, so position 3 reads element 2.
    const std::string cod(trim(c.raw(c.field("cod"), leagues[size_t(pos - 1)])));
    const Field code = m.field("codmeci");
    for (int r : gamesOf(m, cod, GamePeriod(period_->currentIndex()), ctx_.clock().today(), ctx_.state().release()))
      games_->addItem(q(gameEntry(m, r)), q(trim(m.raw(code, r))));
  }
  // Keeps the box from being empty. Its null data makes gameRecord() return 0 and ready() stop.
  if (!games_->count()) games_->addItem(kNoGames);
  games_->setCurrentIndex(0);
}

void MyBetsDialog::fillMarkets() {
  market_->clear();
  const Table& m = ctx_.tables().at(slot::markets);
  const Field name = m.field("name");
  // The item data is the record number of the market group, which fillDetails() needs to find the
  // details.
  for (int r : marketGroups(m)) market_->addItem(q(trim(m.str(name, r))), r);
  if (market_->count()) market_->setCurrentIndex(0);
  // Needed because the market handler is muted when the constructor calls this method.
  fillDetails();
}

void MyBetsDialog::fillDetails() {
  detail_->clear();
  const Table& m = ctx_.tables().at(slot::markets);
  const Field name = m.field("name");
  int group = market_->currentData().toInt();
  // With no market selected the data reads as 0, and the group named "FT Result" is used instead.
  // If that is not found either, the details stay empty.
  if (!group) group = m.locate([&](int r) { return trim(m.raw(name, r)) == "FT Result"; });
  if (group)
    for (int r : detailsOf(m, group)) detail_->addItem(q(trim(m.str(name, r))), r);
  if (detail_->count()) detail_->setCurrentIndex(0);
}

// Finds the record afresh from the code held by the selected item. The result is 0 both for the
// placeholder and for a code no longer in the table.
int MyBetsDialog::gameRecord() const {
  const QVariant code = games_->currentData();
  if (code.isNull()) return 0;
  const Table& m = ctx_.tables().at(zelkor::slot::meciuri);
  const Field f = m.field("codmeci");
  const std::string want = s(code.toString());
  return m.locate([&](int r) { return trim(m.raw(f, r)) == want; });
}

// Copies the boxes into c as they stand. The game may come out as 0, and ready() tests for that
// after the call.
bool MyBetsDialog::choice(BetChoice& c) {
  c.game = gameRecord();
  c.leaguePos = league_->currentData().toInt();
  const Table& leagues = ctx_.tables().at(zelkor::slot::campionate);
  const std::vector<int> recs = leagues.rows();
  // The league text is set only for a valid position, otherwise c.league keeps what it had.
  if (c.leaguePos >= 1 && c.leaguePos <= int(recs.size())) c.league = leagueText(leagues, recs[size_t(c.leaguePos - 1)]);
  c.market = s(market_->currentText());
  // Positions are 1-based with 0 for no selection: the first item gives 0 + 1 = 1, and an empty
  // box gives -1 + 1 = 0.
  c.marketPos = market_->currentIndex() + 1;
  c.detail = s(detail_->currentText());
  c.detailPos = detail_->currentIndex() + 1;
  c.odds = odds_->value();
  c.stake = stake_->value();
  c.comments = s(comments_->text());
  c.account = s(account_->currentText());
  return true;
}

bool MyBetsDialog::ready(const char* title, const char* question, BetChoice& c) {
  Prompter& p = ctx_.prompter();
  // Tested before the question, so the user does not confirm an action that has no game.
  if (games_->currentData().isNull()) {
    p.tell(Icon::Error, "No game.", "Please select a game.");
    return false;
  }
  if (!p.okCancel(title, question, Icon::Warning)) return false;
  choice(c);
  // A second test, for a selected item whose code has no record in the games table.
  if (!c.game) {
    p.tell(Icon::Error, "No game.", "I did not find the selected game.");
    return false;
  }
  return true;
}

void MyBetsDialog::add() {
  Prompter& p = ctx_.prompter();
  try {
    BetChoice c;
    if (!ready("Add bet.", "This action will add the current bet to database.", c)) return;
    TableStore& st = ctx_.tables();
    std::string problem;
    // Text left in problem does not stop the bet from being stored. It is shown as a warning once
    // the bet is in.
    const BetData bet =
        betFrom(st.at(zelkor::slot::meciuri), st.at(slot::markets), st.at(slot::accounts), c, &problem);
    Table& bets = st.at(slot::mybets);
    // Read once, so the new id and the time passed with the bet come from the same moment.
    const DateTime now = ctx_.clock().now();
    // Has its own handler so that a failure to store gets the longer message. It returns without
    // accept(), which leaves the dialog open with its entries.
    try {
      addBet(bets, bet, newBetId(bets, now), now);
    } catch (const std::exception& e) {
      p.tell(Icon::Error, "Info!",
             std::string("The opperation can not be completed.\nPlease contact me if this happens again!\n") + e.what());
      return;
    }
    if (!problem.empty()) p.tell(Icon::Warning, "Info.", problem);
    p.tell(Icon::Information, "Bet added", "Bet added. Seems to be OK!");
    accept();
  } catch (const std::exception& e) {
    p.tell(Icon::Error, "Info!", e.what());
  }
}

void MyBetsDialog::modify() {
  Prompter& p = ctx_.prompter();
  try {
    BetChoice c;
    if (!ready("Modify bet.", "This action will modify the current bet.", c)) return;
    TableStore& st = ctx_.tables();
    Table& bets = st.at(slot::mybets);
    // The bet is found by the id given when the dialog was opened. Record 0 means it is not in the
    // table, and nothing is changed.
    const int rec = findBet(bets, args_.betid);
    if (!rec) {
      p.tell(Icon::Error, "Info!", "The opperation can not be completed.\nPlease contact me if this happens again!");
      return;
    }
    std::string problem;
    BetData bet = betFrom(st.at(zelkor::slot::meciuri), st.at(slot::markets), st.at(slot::accounts), c, &problem);
    modifyBet(bets, rec, bet, ctx_.clock().now());
    if (!problem.empty()) p.tell(Icon::Warning, "Info.", problem);
    p.tell(Icon::Information, "Bet modified", "Bet modified. Seems to be OK!");
    // Reached only after the bet has been changed. The early returns and the handler below leave
    // the dialog open.
    accept();
  } catch (const std::exception& e) {
    p.tell(Icon::Error, "Info!", e.what());
  }
}

}  // namespace zelkor::betting::ui
