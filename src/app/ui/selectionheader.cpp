/*
 * Builds a row of flag, stretching caption and an initially empty layout that others fill, then
 * puts the start texts through the same setters used later. Flags are loaded from disk at each
 * change, and a missing picture leaves the flag area blank.
 */
#include "app/ui/selectionheader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace zelkor::app {

SelectionHeader::SelectionHeader(const Path& imagini, QWidget* parent)
    : QWidget(parent), flags_(imagini / "flags") {
  setObjectName("cntSelection");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 4, 6, 4);
  flag_ = new QLabel(this);
  flag_->setObjectName("imgFlagSelect");
  flag_->setFixedSize(36, 24);
  flag_->setAlignment(Qt::AlignCenter);
  caption_ = new QLabel(this);
  caption_->setObjectName("lblLeagueSelect");
  caption_->setTextFormat(Qt::PlainText);
  QFont f = caption_->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.25);
  caption_->setFont(f);
  // The caption's text width is ignored, so a long caption is cut off instead of widening the
  // window; the tooltip carries the text in full.
  caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(flag_);
  row->addWidget(caption_, 1);
  controls_ = new QHBoxLayout;
  controls_->setSpacing(6);
  row->addLayout(controls_);
  setCaption(kFirstCaption);
  setFlagPicture(kFirstFlag);
}

void SelectionHeader::setCaption(const QString& text) {
  caption_->setText(text);
  caption_->setToolTip(text.trimmed());
}

QString SelectionHeader::caption() const { return caption_->text(); }

void SelectionHeader::setFlag(const QString& code) { setFlagPicture(code + ".png"); }

void SelectionHeader::setFlagPicture(const QString& fileName) {
  // Kept even when the picture can't be loaded, so flagPicture() tells what was asked for.
  flagFile_ = fileName;
  QPixmap p(QString::fromStdString((flags_ / fileName.toStdString()).string()));
  if (p.isNull()) {
    flag_->clear();
    return;
  }
  // Scaled to fit 36 x 24 with its proportions kept: a 72 x 72 picture becomes 24 x 24.
  flag_->setPixmap(p.scaled(flag_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace zelkor::app
