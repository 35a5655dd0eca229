/*
 * Works out widths for buttons and combo boxes from the font and the current style, so that texts
 * fit without the extra room a style may add. The results hold for the font and style at the time
 * of the call; a change of either needs a new call.
 */
#include "ui/fitwidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace zelkor::ui {

namespace {

// A caption as shown: "&&" is an ampersand, a lone "&" marks the
// shortcut letter and takes no room.
QString shown(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Steps over the "&" and copies what follows it: "Save && E&xit" becomes "Save & Exit". An "&"
    // at the very end has nothing to mark and stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

}  // namespace

int captionWidth(const QPushButton& button, const QStringList& captions) {
  QStyleOptionButton o;
  o.initFrom(&button);
  const QStyle* style = button.style();
  const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, &o, &button) +
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &button);
  int width = 0;
  for (const QString& caption : captions.isEmpty() ? QStringList{button.text()} : captions) {
    const QSize text(button.fontMetrics().horizontalAdvance(shown(caption)), button.fontMetrics().height());
    // Never wider than the style would make it, its least width aside.
    o.text = caption;
    const int styled = style->sizeFromContents(QStyle::CT_PushButton, &o, text, &button).width();
    // With a text of 40 and margins of 10 the sum is 56: a styled width of 80 leaves 56, one of 50
    // brings it down to 50.
    width = std::max(width, std::min(text.width() + margins + 6, styled));
  }
  return width;
}

void fitToCaptions(QPushButton& button, const QStringList& captions) {
  button.setFixedWidth(captionWidth(button, captions));
}

void fitPopupToItems(QComboBox& box) {
  QAbstractItemView* view = box.view();
  const int scrollBar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  int width = view->sizeHintForColumn(0) + scrollBar + 2 * view->frameWidth() + 8;
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  // A very long item may not push the popup beyond the usable width of the screen.
  if (screen) width = std::min(width, screen->availableGeometry().width());
  view->setMinimumWidth(width);
}

int listBoxWidth(const QComboBox& box, const QStringList& texts) {
  int widest = 0;
  for (const QString& t : texts) widest = std::max(widest, box.fontMetrics().horizontalAdvance(t));
  QStyleOptionComboBox o;
  o.initFrom(&box);
  o.editable = box.isEditable();
  const QSize text(widest, box.fontMetrics().height());
  return box.style()->sizeFromContents(QStyle::CT_ComboBox, &o, text, &box).width();
}

}  // namespace zelkor::ui
