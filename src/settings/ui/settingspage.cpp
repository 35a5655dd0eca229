/*
 * Builds the Settings page as a row of tabs and keeps its controls in step with the stored
 * settings. The constructor makes the tabs and two links to them: a finished restore sets the
 * controls again, and a click for the team names opens a modal window. The controls take their
 * settings in compute(), through four init() calls; the alerts and backup tabs have no part in it.
 * Tab positions are 1-based for callers and 0-based inside the tab widget.
 */
#include "settings/ui/settingspage.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/failure.h"
#include "settings/ui/backuptab.h"
#include "settings/ui/colourtabs.h"
#include "settings/ui/myleaguestab.h"
#include "settings/ui/optiontabs.h"
#include "settings/ui/tabkit.h"
#include "settings/ui/teamnameswindow.h"

namespace zelkor::settings::ui {

namespace {

QWidget* placeholder(const char* name, const QString& what) {
  auto* w = new QWidget;
  w->setObjectName(name);
  auto* v = new QVBoxLayout(w);
  auto* l = new QLabel(what + " is not built yet.");
  l->setAlignment(Qt::AlignCenter);
  l->setObjectName("notBuilt");
  v->addWidget(l);
  return w;
}

}  // namespace

SettingsPage::SettingsPage(Context& ctx, SettingsPageHost host, QWidget* parent)
    : Page(Refresh::FirstVisitOnly, parent), ctx_(ctx), host_(std::move(host)) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  auto* top = new QLabel("This section is under construction.  More option are  coming . If you have  any idea  please "
                         "let me know ");
  top->setObjectName("lblconstruction");
  top->setWordWrap(true);
  v->addWidget(top);

  pgf_ = new QTabWidget;
  pgf_->setObjectName("pgfsettings");
  myLeagues_ = new MyLeaguesTab(ctx_, host_);
  // OptionTabs keeps a reference to the host it is given, so it must get the member: the
  // constructor's parameter has been moved from and ends with the constructor. It is no widget
  // itself, so the page is its parent.
  options_ = new OptionTabs(ctx_, host_, this);
  colours_ = new ColoursTab(ctx_, host_);
  language_ = new LanguageTab(ctx_);
  alerts_ = placeholder("pagealerts", "The upcoming alerts editor");
  backup_ = new BackupTab(ctx_);
  pgf_->addTab(myLeagues_, "My leagues");
  pgf_->addTab(headToHeadTab(), "Head to head settings");
  pgf_->addTab(options_->connectionTab(), "Connection settings");
  pgf_->addTab(alerts_, "Upcoming alerts");
  pgf_->addTab(backup_, "Backup && Restore ");  // "&&": a plain "&", no shortcut
  pgf_->addTab(options_->generalTab(), "Settings 1");
  pgf_->addTab(options_->settings2Tab(), "Settings 2");
  pgf_->addTab(colours_, "Colours");
  pgf_->addTab(language_, "Language");
  v->addWidget(pgf_, 1);

  // A restore brings other settings: every control shows them.
  connect(backup_, &BackupTab::restored, this, [this] { recompute(); });
  // The window's constructor throws a Failure when its table is missing; caught here, it becomes a
  // message box and does not escape into Qt's event handling.
  connect(options_, &OptionTabs::teamNamesClicked, this, [this] {
    try {
      TeamNamesWindow window(ctx_, this);
      window.exec();
    } catch (const Failure& f) {
      ctx_.prompter().tell(Icon::Error, "Info.", f.what());
    }
  });
}

SettingsPage::~SettingsPage() = default;

QWidget* SettingsPage::headToHeadTab() {
  // Shown, and accepting no input.
  auto* page = new QWidget;
  page->setObjectName("pagh2h");
  auto* v = new QVBoxLayout(page);
  auto* title = sectionTitle("  Head to head section settings ");
  title->setEnabled(false);
  v->addWidget(title);
  check1_ = new QCheckBox("Disable players tab.");
  check1_->setObjectName("check1");
  check1_->setEnabled(false);
  v->addWidget(check1_);
  QLabel* text = note("Use this option if you don-t want the software to update players database for each team  on "
                      "head to head section.  It takes long time on some computers. ");
  text->setEnabled(false);
  v->addWidget(text);
  v->addStretch(1);
  return page;
}

// Position 3 gives index 2; 0 or 10 matches no tab and leaves the current one in front.
void SettingsPage::setTab(int position) {
  if (position >= 1 && position <= pgf_->count()) pgf_->setCurrentIndex(position - 1);
}

int SettingsPage::tab() const { return pgf_->currentIndex() + 1; }

// Empties the holder but keeps it, so its place among the tabs and its object name stay. A layout
// item does not own its widget, hence the two deletes; the holder must already have a layout.
void SettingsPage::replaceContent(QWidget* holder, QWidget* content) {
  QLayout* l = holder->layout();
  while (QLayoutItem* item = l->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(content);
}

void SettingsPage::setAlertsTab(QWidget* content) { replaceContent(alerts_, content); }

void SettingsPage::compute() {
  myLeagues_->init();
  options_->init();
  colours_->init();
  language_->init();
}

}  // namespace zelkor::settings::ui
