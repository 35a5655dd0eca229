/*
 * Lays out the home page and passes on what the user clicks. The constructor builds the link box,
 * banner, notices, launcher and side panel from small helpers that give each control an object
 * name; report() later emits that name through clicked(), so the names are part of the page's
 * interface. Link buttons bypass this and open their address directly. Labels that act as buttons,
 * and the hover colours, work through eventFilter(), which has to be installed on each such
 * widget. The captions start in English, and translate() replaces some of them once the settings
 * are known.
 */
#include "app/ui/homepage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/langres.h"
#include "app/links.h"
#include "app/loadstep.h"
#include "data/context.h"
#include "data/release.h"

namespace zelkor::app {

namespace {

// The captions the page translates, in English.
constexpr const char* kTagline = "Powerful tool for experienced punters";
constexpr const char* kUpdating = "Updating odds, please wait....";
constexpr const char* kSettings = "Click SETTINGS to set your preferences.";
constexpr const char* kExport = "Export database in custom format";
// The trailing blank belongs to the English caption; translate() trims it before the lookup.
constexpr const char* kToday = "Suggestions for today ! ";
constexpr const char* kPoisson = "Poisson Calculator";
constexpr const char* kTracker = "Bets Tracker";

// Hover colours: the launcher's buttons, the link buttons, the banner's
// labels.
const char* const kLauncherRest = "QPushButton { background-color: rgb(212,208,200); color: black; padding: 6px; }";
const char* const kLauncherOver = "QPushButton { background-color: rgb(0,100,100); color: white; padding: 6px; }";
const char* const kLinkRest = "QToolButton { background-color: rgb(212,208,200); color: black; padding: 3px; }";
const char* const kLinkOver = "QToolButton { background-color: rgb(80,143,130); color: white; padding: 3px; }";
const char* const kBannerRest = "color: rgb(39,80,80);";
const char* const kBannerOver = "color: rgb(67,137,137);";

// Kept as an int in a widget's dynamic property, from which eventFilter() picks the pair of style
// sheets.
enum class Hover { Launcher, Link, Banner };
constexpr const char* kHoverProperty = "zkHover";

// Plain text makes Qt show captions such as "<<" as written instead of looking for markup in them.
QLabel* label(const QString& text, const char* name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

QFrame* frame(const char* name, QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

}  // namespace

// The left column holds links, centre and launcher in rows 0 to 2; the side panel spans the three
// rows in column 1. Row 1 and column 0 take the spare space, which keeps the links at the top and
// the launcher at the bottom when the window grows.
HomePage::HomePage(Context& ctx, QWidget* parent) : ui::Page(Refresh::FirstVisitOnly, parent), ctx_(ctx) {
  setObjectName("pagHome");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(10);

  links_ = buildLinks();
  grid->addWidget(links_, 0, 0);

  auto* centre = new QVBoxLayout;
  centre->addStretch(1);
  centre->addWidget(buildBanner(), 0, Qt::AlignHCenter);
  updating_ = label(kUpdating, "lblupdating", this);
  settings_ = label(kSettings, "lblsettings", this);
  for (QLabel* l : {updating_, settings_}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet("color: rgb(160,0,0);");
    // Both notices start hidden; they are reached from outside through lblupdating() and
    // lblsettings().
    l->hide();
    centre->addWidget(l, 0, Qt::AlignHCenter);
  }
  centre->addWidget(buildTrackerBox(), 0, Qt::AlignHCenter);
  centre->addStretch(1);
  grid->addLayout(centre, 1, 0);

  launcher_ = buildLauncher();
  grid->addWidget(launcher_, 2, 0);
  grid->addWidget(buildSidePanel(), 0, 1, 3, 1, Qt::AlignTop | Qt::AlignRight);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(0, 1);
}

QString HomePage::picture(const char* file) const {
  return QString::fromStdString((ctx_.folders().imagini / file).string());
}

QFrame* HomePage::buildBanner() {
  QFrame* banner = frame("cntzelkor", this);
  banner->setFrameShape(QFrame::NoFrame);
  auto* row = new QHBoxLayout(banner);
  auto* logo = new QLabel(banner);
  logo->setObjectName("imglogo");
  QPixmap p(picture("logozelkor.png"));
  // A picture that can't be loaded gives a null pixmap, and the label then stays empty.
  if (!p.isNull()) logo->setPixmap(p.scaledToHeight(80, Qt::SmoothTransformation));
  auto* texts = new QVBoxLayout;
  maker_ = label("Zelkor Soft", "lblmaker", banner);
  // A first text from the state as it is at construction; translate() works the season out again
  // after the settings are read.
  season_ = label(QString::fromStdString(bannerSeason(releaseOf(ctx_.state()))), "lblseason", banner);
  tagline_ = label(kTagline, "lbltagline", banner);
  football_ = label("Football", "lblfootball", banner);
  QFont big = maker_->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  maker_->setFont(big);
  football_->setFont(big);
  for (QLabel* l : {maker_, football_}) {
    l->setStyleSheet(kBannerRest);
    // The property and the event filter are both needed for the hover colour: the filter receives
    // the event, the property tells which colours apply.
    l->setProperty(kHoverProperty, int(Hover::Banner));
    l->setAttribute(Qt::WA_Hover);
    l->installEventFilter(this);
  }
  for (QLabel* l : {maker_, season_, tagline_, football_}) texts->addWidget(l);
  auto* ball = new QLabel(banner);
  ball->setObjectName("imgball");
  QPixmap b(picture("footballball.jpg"));
  if (!b.isNull()) ball->setPixmap(b.scaledToHeight(72, Qt::SmoothTransformation));
  row->addWidget(logo);
  row->addLayout(texts);
  row->addWidget(ball);
  return banner;
}

QFrame* HomePage::buildLinks() {
  QFrame* box = frame("Container2", this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(4, 4, 4, 4);
  struct Item {
    const char* caption;
    Link link;
    const char* icon;
  };
  for (const Item& i : {Item{"News on forum!", Link::Forum, nullptr},
                        Item{"Open a support ticket!", Link::SupportTicket, nullptr},
                        Item{"Subscribe to newsletters and offers!", Link::Newsletter, nullptr},
                        Item{"Contact me", Link::Contact, nullptr}, Item{"New videos!", Link::Videos, "tutorial.png"},
                        Item{"Connect your EXCEL!", Link::ConnectExcel, nullptr}}) {
    auto* b = new QToolButton(box);
    b->setText(i.caption);
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);  // never cut the caption
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(kLinkRest);
    b->setProperty(kHoverProperty, int(Hover::Link));
    b->installEventFilter(this);
    if (i.icon) {
      b->setIcon(QIcon(picture(i.icon)));
      b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // The closure below captures its own copy of the address, so it does not depend on this loop's
    // variables.
    const std::string address(linkAddress(i.link));
    // A link without an address stays in the row's layout but hidden, so it takes no room there.
    b->setVisible(!address.empty());
    b->setToolTip(QString::fromStdString(address));
    connect(b, &QToolButton::clicked, this, [this, address] { ctx_.urls().open(address); });
    row->addWidget(b, 1);
  }
  return box;
}

QFrame* HomePage::buildLauncher() {
  return launcherRow("cntextra", {{"cmdratingmaker", "Zelkor Rating Maker"},
                                  {"cmdexport", kExport},
                                  {"cmdtoday", kToday},
                                  {"cmdPoisson", kPoisson},
                                  {"cmdPortfolio", kTracker}});
}

// The tracker's second way in, under the banner.
QFrame* HomePage::buildTrackerBox() { return launcherRow("Container1", {{"cmdPortfolio", kTracker}}); }

// Each button gets the same stretch factor, so the buttons share the row's width. The box carries
// `name`, the buttons the first text of each pair.
QFrame* HomePage::launcherRow(const char* name, std::initializer_list<std::pair<const char*, const char*>> buttons) {
  QFrame* box = frame(name, this);
  box->setFrameShape(QFrame::NoFrame);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  for (const auto& [button, caption] : buttons) row->addWidget(launcherButton(button, caption, box), 1);
  return box;
}

// `name` becomes the object name and so the text that clicked() carries. `cmdPortfolio` is made
// twice, in the launcher and under the banner, and both report the same name.
QPushButton* HomePage::launcherButton(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setMinimumHeight(36);
  b->setStyleSheet(kLauncherRest);
  b->setProperty(kHoverProperty, int(Hover::Launcher));
  b->installEventFilter(this);
  connect(b, &QPushButton::clicked, this, [this, b] { report(b); });
  return b;
}

// Builds the panel open and collects in `panel_` what the toggles hide and show. The heading and
// the toggles stay out of that list, so a closed panel can still be opened again.
QWidget* HomePage::buildSidePanel() {
  auto* side = new QWidget(this);
  side->setObjectName("cntsidepanel");
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);

  auto* head = new QHBoxLayout;
  auto* heading = label("Other Zelkor software", "Label1", side);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  hideSoft_ = label(">>", "lblhidesoft", side);
  showSoft_ = label("<<", "lblshowsoft", side);
  for (QLabel* toggle : {hideSoft_, showSoft_}) {
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setFont(bold);
    // These are labels and have no clicked signal; their mouse releases reach the page through the
    // filter.
    toggle->installEventFilter(this);
  }
  // One of the two toggles is shown at a time, and this pair also serves as the record of whether
  // the panel is open.
  showSoft_->hide();
  head->addWidget(showSoft_);
  head->addWidget(heading, 1);
  head->addWidget(hideSoft_);
  column->addLayout(head);

  // Each frame made here joins `panel_` and the column in the order of the calls, so a new section
  // made with it follows the toggles without further code.
  auto framed = [&](const char* name) {
    QFrame* f = frame(name, side);
    panel_.push_back(f);
    column->addWidget(f);
    return f;
  };
  // The three windows' picture buttons, each in its frame.
  for (const auto& [name, file] : std::initializer_list<std::pair<const char*, const char*>>{
           {"cmdlivestats", "zkr_live_logo_01_mic.jpg"}, {"Command2", "zkrearlyalerts.jpg"},
           {"Command3", "zkr_goal_adv_stats.jpg"}}) {
    // The frame's name is derived from its button's, as in "shpsoft_cmdlivestats", which keeps the
    // two apart in a search by name.
    QFrame* f = framed((std::string("shpsoft_") + name).c_str());
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(2, 2, 2, 2);
    auto* b = new QToolButton(f);
    b->setObjectName(name);
    b->setIcon(QIcon(picture(file)));
    b->setIconSize(QSize(170, 60));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QToolButton::clicked, this, [this, b] { report(b); });
    l->addWidget(b, 0, Qt::AlignHCenter);
  }
  {
    QFrame* f = framed("shpcheck");
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(2, 2, 2, 2);
    auto* b = new QPushButton("Check the next 3 days", f);
    b->setObjectName("cmdcheckalerts");
    connect(b, &QPushButton::clicked, this, [this, b] { report(b); });
    l->addWidget(b);
  }
  {
    QFrame* f = framed("shpexports");
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(2, 2, 2, 2);
    auto* exports = label("Private exports", "Label12", f);
    exports->setCursor(Qt::PointingHandCursor);
    exports->setStyleSheet("color: rgb(0,0,160); text-decoration: underline;");
    // Another label used as a button: eventFilter() knows it by its object name, so renaming it
    // needs a change there too.
    exports->installEventFilter(this);
    l->addWidget(exports);
  }
  {
    QFrame* f = framed("shpexamples");
    auto* g = new QGridLayout(f);
    g->setContentsMargins(2, 2, 2, 2);
    g->setSpacing(2);
    // Names are padded to two digits and the buttons fill rows of five: n = 7 gives "cmdpe07" in
    // row 6 / 5 = 1, column 6 % 5 = 1. Numbers 17 to 20 are shown but disabled. The last one lands
    // in row 3, which leaves row 4 for the wide button below.
    for (int n = 1; n <= 20; ++n) {
      auto* b = new QPushButton(QString::number(n), f);
      b->setObjectName(QString("cmdpe%1").arg(n, 2, 10, QChar('0')));
      b->setFixedSize(34, 24);
      b->setEnabled(n <= 16);
      connect(b, &QPushButton::clicked, this, [this, b] { report(b); });
      g->addWidget(b, (n - 1) / 5, (n - 1) % 5);
    }
    auto* all = new QPushButton("Details and help here", f);
    all->setObjectName("cmdpeall");
    connect(all, &QPushButton::clicked, this, [this, all] { report(all); });
    g->addWidget(all, 4, 0, 1, 5);
  }
  {
    QFrame* f = framed("shplinks");
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(2, 2, 2, 2);
    struct Item {
      const char* name;
      const char* file;
      Link link;
    };
    for (const Item& i : {Item{"imgtwitter", "twitter-logo.png", Link::Twitter},
                          Item{"imgfacebook", "facebooklogo.png", Link::Facebook},
                          Item{"imgtelegram", "telegramlogo.png", Link::Telegram},
                          Item{"imgdiscord", "discord.jpg", Link::Discord}}) {
      auto* b = new QToolButton(f);
      b->setObjectName(i.name);
      b->setIcon(QIcon(picture(i.file)));
      b->setIconSize(QSize(32, 32));
      b->setAutoRaise(true);
      b->setCursor(Qt::PointingHandCursor);
      const std::string address(linkAddress(i.link));
      b->setToolTip(QString::fromStdString(address));
      connect(b, &QToolButton::clicked, this, [this, address] { ctx_.urls().open(address); });
      l->addWidget(b);
      // A link without an address is never shown.
      if (address.empty()) {
        // It must also stay out of `panel_`, since lblshowsoftClick() shows whatever is in that
        // list.
        b->hide();
        continue;
      }
      if (i.link == Link::Discord) {
        // Kept apart from `panel_` because it starts hidden while the rest of the panel is open.
        // The pointer stays null when the link has no address, hence the checks in both toggle
        // methods.
        discord_ = b;
        b->hide();  // shown by the first "<<"
      } else {
        panel_.push_back(b);
      }
    }
  }
  column->addStretch(1);
  return side;
}

// Starts from the English constants and the current state instead of the texts on the controls, so
// a second run, for example after a change of language, does not translate a translation.
void HomePage::translate() {
  // Trims first, so "Suggestions for today ! " is looked up without its last blank.
  auto tr = [this](const char* english) { return QString::fromStdString(translatedCaption(ctx_, QString(english).trimmed().toStdString())); };
  const std::string season = bannerSeason(releaseOf(ctx_.state()));
  season_->setText(QString::fromStdString(translatedCaption(ctx_, season)));
  tagline_->setText(tr(kTagline));
  updating_->setText(tr(kUpdating));
  settings_->setText(tr(kSettings));
  // The lookup is by name, and a control that is not found, or is no push button, is passed over.
  if (auto* b = qobject_cast<QPushButton*>(control("cmdexport"))) b->setText(tr(kExport));
  if (auto* b = cmdtoday()) {
    // An English caption keeps its trailing blank, as the button has it.
    b->setText(ctx_.state().options.vplangres == "eng" ? QString(kToday) : tr(kToday));
  }
  if (auto* b = qobject_cast<QPushButton*>(control("cmdPoisson"))) b->setText(tr(kPoisson));
}

void HomePage::lblhidesoftClick() {
  hideSoft_->hide();
  for (QWidget* w : panel_) w->hide();
  if (discord_) discord_->hide();
  showSoft_->show();
}

// The first call also brings up the Discord button, which from then on is hidden and shown with
// the rest.
void HomePage::lblshowsoftClick() {
  showSoft_->hide();
  for (QWidget* w : panel_) w->show();
  if (discord_) discord_->show();
  hideSoft_->show();
}

// isHidden() tells whether the label itself was hidden, so the answer holds even while the whole
// page is not on screen; isVisible() would be false then.
bool HomePage::sidePanelShown() const { return !hideSoft_->isHidden(); }

// Searches the nested children too and gives null for an unknown name. For a name used twice it
// returns a single one of the controls.
QWidget* HomePage::control(const QString& name) const { return findChild<QWidget*>(name); }

// Searches the launcher's frame alone, so the second tracker button in `Container1` is not in the
// result.
std::vector<QPushButton*> HomePage::launcherButtons() const {
  std::vector<QPushButton*> out;
  for (QPushButton* b : launcher_->findChildren<QPushButton*>()) out.push_back(b);
  return out;
}

// Includes the buttons hidden for want of an address.
std::vector<QToolButton*> HomePage::linkButtons() const {
  std::vector<QToolButton*> out;
  for (QToolButton* b : links_->findChildren<QToolButton*>()) out.push_back(b);
  return out;
}

QPushButton* HomePage::cmdtoday() const { return findChild<QPushButton*>("cmdtoday"); }

// The receiver gets the name alone, so a control needs its object name set before it can be told
// from the others.
void HomePage::report(QWidget* control) { emit clicked(control->objectName()); }

// Watches the widgets that had this filter installed. It acts on the event and then leaves the
// result to the base class, so a button still gets its own enter, leave and release handling.
bool HomePage::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget && (type == QEvent::Enter || type == QEvent::Leave)) {
    // The toggles and `Label12` pass through here without the property; the variant is then
    // invalid and their style stays as it is.
    const QVariant hover = widget->property(kHoverProperty);
    if (hover.isValid()) {
      const bool over = type == QEvent::Enter;
      switch (Hover(hover.toInt())) {
        case Hover::Launcher: widget->setStyleSheet(over ? kLauncherOver : kLauncherRest); break;
        case Hover::Link: widget->setStyleSheet(over ? kLinkOver : kLinkRest); break;
        case Hover::Banner: widget->setStyleSheet(over ? kBannerOver : kBannerRest); break;
      }
    }
  }
  if (type == QEvent::MouseButtonRelease) {
    if (watched == hideSoft_) lblhidesoftClick();
    else if (watched == showSoft_) lblshowsoftClick();
    else if (widget && widget->objectName() == "Label12") report(widget);
  }
  return ui::Page::eventFilter(watched, event);
}

}  // namespace zelkor::app
