/*
 * Builds the tabs for picking colours and a tutorial language, and keeps their widgets in step
 * with the stored settings. The button name in each kTexts entry ties a row together: it is the
 * object name of the button, the argument of colourRow and the key of the sample. A click runs
 * changeColour, which asks, stores, calls the host's hook and repaints; paint always reads the
 * colours back through colourOf. The constructors only lay widgets out, so init() has to run
 * before a tab shows stored values.
 */
#include "settings/ui/colourtabs.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "settings/options.h"
#include "settings/ui/tabkit.h"

namespace zelkor::settings::ui {

namespace {

QColor qcolour(const Rgb& c) { return QColor(c.r, c.g, c.b); }

struct ColourTexts {
  const char* button;
  const char* row;      // the line above the sample, "" for none
  const char* caption;  // the sample's name
  const char* change;   // the button's caption
};
// The order here is the order on the page. Five entries with a title take two grid rows each, 0 to
// 9, so the font entry without one lands on row 10, right under the highlight background it
// belongs to.
const ColourTexts kTexts[] = {
    {"cmdcolourwon", "Highlight the games where the selected team won", "Game won colour", "Change"},
    {"cmdcolourdraw", "Highlight the games where the selected team draw", "Game draw colour", "Change"},
    {"cmdcolourlost", "Highlight the games where the selected team lost", "Game lost colour", "Change"},
    {"cmdcolouropponent", "Highlight the next opponent (in the Tables section)", "The next opponent", "Change"},
    {"cmdcolourhighlight", "Highlight the values in the Upcoming table", "Highlight the columns values",
     "Change background"},
    {"cmdcolourhighlightfont", "", "", "Change font colour"},
};

}  // namespace

ColoursTab::ColoursTab(Context& ctx, const SettingsPageHost& host, QWidget* parent)
    : QWidget(parent), ctx_(ctx), host_(host) {
  setObjectName("pagColours");
  auto* v = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(6);
  int r = 0;
  for (const ColourTexts& t : kTexts) {
    // A std::string copy serves the comparison below by content, the map key and the lambda, which
    // outlives the loop.
    const std::string button = t.button;
    if (*t.row) grid->addWidget(sectionTitle(t.row), r++, 0, 1, 3);
    auto* change = new QPushButton(t.change);
    change->setObjectName(t.button);
    change->setMinimumWidth(140);
    connect(change, &QPushButton::clicked, this, [this, button] { changeColour(button); });
    // A font colour needs text to be seen, so this sample is a label. It stays out of samples_,
    // whose loop in paint() sets a background only.
    if (button == "cmdcolourhighlightfont") {
      fontSample_ = new QLabel("123.56");
      fontSample_->setObjectName(colourRow(t.button).sample);
      fontSample_->setAlignment(Qt::AlignCenter);
      fontSample_->setFixedSize(90, 22);
      fontSample_->setAutoFillBackground(true);
      grid->addWidget(fontSample_, r, 1);
    } else {
      grid->addWidget(new QLabel(t.caption), r, 0);
      auto* sample = new QFrame;
      sample->setObjectName(colourRow(t.button).sample);
      sample->setFrameShape(QFrame::Box);
      sample->setFixedSize(90, 22);
      // Without this the frame would let its parent's background through and the palette set in
      // paint() would not show.
      sample->setAutoFillBackground(true);
      samples_[button] = sample;
      grid->addWidget(sample, r, 1);
    }
    grid->addWidget(change, r++, 2);
  }
  grid->setColumnStretch(3, 1);
  v->addLayout(grid);
  v->addSpacing(12);
  v->addWidget(note("Please be aware that some objects colours will not be updated until the next restart of the software"));
  auto* reset = new QPushButton("Reset all colours to default");
  reset->setObjectName("cmddefault");
  connect(reset, &QPushButton::clicked, this, &ColoursTab::resetAll);
  auto* row = new QHBoxLayout;
  row->addWidget(reset);
  row->addStretch(1);
  v->addLayout(row);
  v->addStretch(1);
}

// Repaints every sample, not just the changed one, because the font sample mixes two settings: the
// highlight colour behind and the highlight font colour in front.
void ColoursTab::paint() {
  for (auto& [button, sample] : samples_) {
    QPalette p = sample->palette();
    p.setColor(QPalette::Window, qcolour(colourOf(ctx_, colourRow(button))));
    sample->setPalette(p);
  }
  QPalette p = fontSample_->palette();
  p.setColor(QPalette::Window, qcolour(colourOf(ctx_, colourRow("cmdcolourhighlight"))));
  p.setColor(QPalette::WindowText, qcolour(colourOf(ctx_, colourRow("cmdcolourhighlightfont"))));
  fontSample_->setPalette(p);
}

void ColoursTab::init() { paint(); }

void ColoursTab::changeColour(const std::string& button) {
  const ColourRow& row = colourRow(button);
  const auto chosen = ctx_.prompter().chooseColour("Colour", colourOf(ctx_, row));
  // A question left without an answer stores nothing and leaves the samples and grids as they are.
  if (!chosen) return;
  storeColour(ctx_, row, *chosen);
  if (host_.resetColours) host_.resetColours();
  paint();
}

void ColoursTab::resetAll() {
  // The free function resets the stored colours; the host's hook of the same name comes later and
  // passes the change on. Storing goes first because paint() reads the settings.
  resetColours(ctx_);
  paint();
  if (host_.resetColours) host_.resetColours();
}

// ---- language ----

LanguageTab::LanguageTab(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName("pagLanguage");
  auto* v = new QVBoxLayout(this);
  v->addWidget(note("Use this option to see video tutorials on Youtube in the selected language, if available. If the "
                    "tutorials in selected language are not available will be loaded tutorials in English"));
  cmblanguage_ = new QComboBox;
  cmblanguage_->setObjectName("cmblanguage");
  cmblanguage_->addItems({"English", "Italian", "Spanish"});
  cmblanguage_->setMinimumWidth(160);
  auto* row = new QHBoxLayout;
  row->addWidget(cmblanguage_);
  row->addStretch(1);
  v->addLayout(row);
  v->addWidget(note("If there are videos available for the active section will see a green videobutton  on the top "
                    "right corner!"));
  v->addWidget(note("This feature is still under development."));
  v->addStretch(1);
  // The stored choice counts from 1 while the box counts from 0: Spanish, at index 2, is stored as
  // 3.
  connect(cmblanguage_, &QComboBox::activated, this, [this](int index) { chooseLanguage(ctx_, index + 1); });
}

void LanguageTab::init() {
  const QSignalBlocker block(cmblanguage_);
  const int choice = languageChoice(ctx_);
  // Reverses the shift made on storing: 3 selects index 2, and a choice below 1 gives -1, which
  // leaves the box with no entry selected.
  cmblanguage_->setCurrentIndex(choice >= 1 ? choice - 1 : -1);
}

}  // namespace zelkor::settings::ui
