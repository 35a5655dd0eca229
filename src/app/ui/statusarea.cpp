/*
 * Lays out a framed text line and a progress bar side by side at a fixed height. The class holds
 * no progress logic: it hands out the label and the bar for others to drive, and setText() writes
 * to that same label, so the latest writer wins.
 */
#include "app/ui/statusarea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace zelkor::app {

StatusArea::StatusArea(QWidget* parent) : QWidget(parent) {
  setObjectName("cntStatus");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 0, 2, 2);
  row->setSpacing(4);

  auto* line = new QFrame(this);
  line->setObjectName("cntStatusBar");
  line->setFrameShape(QFrame::StyledPanel);
  auto* lineRow = new QHBoxLayout(line);
  lineRow->setContentsMargins(6, 2, 6, 2);
  label_ = new QLabel(line);
  label_->setObjectName("Label1");
  label_->setTextFormat(Qt::PlainText);
  // A long progress text must not widen the window.
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Keeps the line's height when the text is empty, so the layout doesn't jump.
  label_->setMinimumHeight(label_->fontMetrics().height() + 4);
  lineRow->addWidget(label_);

  auto* barBox = new QFrame(this);
  barBox->setObjectName("cntprogressbar");
  auto* barRow = new QHBoxLayout(barBox);
  barRow->setContentsMargins(0, 2, 0, 2);
  bar_ = new QProgressBar(barBox);
  bar_->setObjectName("Oleprogressbar");
  // An idle bar needs a real range: 0 to 0 would make Qt show the moving busy display.
  bar_->setRange(0, 1);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  bar_->setFocusPolicy(Qt::NoFocus);
  barRow->addWidget(bar_);

  // Stretch 3 to 1: of 800 free pixels the text line gets about 600 and the bar about 200.
  row->addWidget(line, 3);
  row->addWidget(barBox, 1);
}

void StatusArea::setText(const QString& text) { label_->setText(text); }

QString StatusArea::text() const { return label_->text(); }

}  // namespace zelkor::app
