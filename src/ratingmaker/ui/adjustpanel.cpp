/*
 * Draws the four strength levels as captioned bars with step buttons and passes clicks on as
 * signals. A click changes nothing in the panel itself: the receiver works out the new level and
 * calls showLevel, which updates bar and caption together. Bars, captions and button pairs sit in
 * arrays indexed by the strength's number, which is also the number stepClicked sends. A LevelBar
 * recolours and resizes its inner frame on a new level, and resizes it again when the bar itself
 * changes size.
 */
#include "ratingmaker/ui/adjustpanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zelkor::ratingmaker::ui {

namespace {

// Passes the length along, since a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

LevelBar::LevelBar(const StrengthInfo& info, QWidget* parent) : QFrame(parent) {
  setObjectName(q(info.frame));
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setMinimumSize(90, 16);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // This child is in no layout, so place() alone gives it its position and size.
  filled_ = new QFrame(this);
  filled_->setObjectName(q(info.bar));
  // Without this the Window colour that setLevel puts in the palette would not be painted.
  filled_->setAutoFillBackground(true);
  // Needs filled_ to exist, as it changes that frame's palette and geometry.
  setLevel(kNormalLevel);
}

QColor LevelBar::colour() const {
  if (level_ == kNormalLevel) return QColor(255, 255, 128);
  return level_ < kNormalLevel ? QColor(255, 128, 128) : QColor(128, 255, 128);
}

void LevelBar::setLevel(int level) {
  // Clamped before the colour and the width are derived, so 120 is drawn as a full bar and -5 as
  // an empty one.
  level_ = std::clamp(level, 0, 100);
  QPalette p = filled_->palette();
  p.setColor(QPalette::Window, colour());
  filled_->setPalette(p);
  place();
}

void LevelBar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  place();
}

void LevelBar::place() {
  const QRect inner = contentsRect();
  // contentsRect leaves out the border, so the fill never covers it. The division drops the
  // fraction: an inner width of 88 at level 33 gives 2904 / 100 = 29 pixels.
  filled_->setGeometry(inner.x(), inner.y(), inner.width() * level_ / 100, inner.height());
}

AdjustPanel::AdjustPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("cntadjust");
  setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(this);
  g->setVerticalSpacing(2);
  auto* heading = new QLabel("  Adjust ", this);
  heading->setObjectName("lbladjust");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  g->addWidget(heading, 0, 0, 1, 4);
  // Relies on strengths() listing its entries in the order of the Strength values, because
  // showLevel and button() index the same arrays by Strength.
  for (int i = 0; i < kStrengths; ++i) {
    const StrengthInfo& info = strengths()[size_t(i)];
    auto* caption = new QLabel(this);
    caption->setObjectName(q(info.label));
    // Wide enough for every caption, so the bars stand still.
    caption->setMinimumWidth(caption->fontMetrics().horizontalAdvance("Away team defence - Normal  "));
    captions_[size_t(i)] = caption;
    g->addWidget(caption, 1 + i, 0);
    auto* minus = new QPushButton("<<", this);
    minus->setObjectName(q(info.minusButton));
    auto* plus = new QPushButton(">>", this);
    plus->setObjectName(q(info.plusButton));
    for (QPushButton* b : {minus, plus}) {
      // Keeps Enter from pressing these buttons when the panel stands in a dialog.
      b->setAutoDefault(false);
      b->setFixedWidth(b->fontMetrics().horizontalAdvance(" >> ") + 16);
    }
    // Minus at 0 and Plus at 1, the positions button() reads.
    buttons_[size_t(i)] = {minus, plus};
    bars_[size_t(i)] = new LevelBar(info, this);
    g->addWidget(minus, 1 + i, 1);
    g->addWidget(bars_[size_t(i)], 1 + i, 2);
    g->addWidget(plus, 1 + i, 3);
    connect(minus, &QPushButton::clicked, this, [this, i] { emit stepClicked(i, false); });
    connect(plus, &QPushButton::clicked, this, [this, i] { emit stepClicked(i, true); });
  }
  auto* manage = new QPushButton("Manage the adjustment's effect.", this);
  manage->setObjectName("cmdManage1");
  auto* reset = new QPushButton("Reset to Default", this);
  reset->setObjectName("cmdreset");
  for (QPushButton* b : {manage, reset}) b->setAutoDefault(false);
  auto* row = new QHBoxLayout;
  row->addWidget(manage);
  row->addWidget(reset);
  row->addStretch(1);
  // The levels stand under the heading; what height is left lies above
  // the two buttons.
  g->setRowStretch(1 + kStrengths, 1);
  // Row 0 is the heading and rows 1 to kStrengths the levels; the empty row after them takes the
  // spare height.
  g->addLayout(row, 2 + kStrengths, 0, 1, 4);
  g->setColumnStretch(2, 1);
  connect(manage, &QPushButton::clicked, this, &AdjustPanel::manageClicked);
  connect(reset, &QPushButton::clicked, this, &AdjustPanel::resetClicked);
  // Comes last because it writes through captions_ and bars_, which the loop above fills.
  showLevels({kNormalLevel, kNormalLevel, kNormalLevel, kNormalLevel}, true);
}

// The bar clamps its level, but the caption is made from the number as given, so pass 0 to 100.
void AdjustPanel::showLevel(Strength s, int level, bool afterReset) {
  bars_[size_t(s)]->setLevel(level);
  captions_[size_t(s)]->setText(q(levelCaption(s, level, afterReset)));
}

void AdjustPanel::showLevels(const std::array<int, kStrengths>& levels, bool afterReset) {
  for (int i = 0; i < kStrengths; ++i) showLevel(Strength(i), levels[size_t(i)], afterReset);
}

QPushButton* AdjustPanel::button(Strength s, Direction d) const {
  return buttons_[size_t(s)][d == Direction::Plus ? 1 : 0];
}

}  // namespace zelkor::ratingmaker::ui
