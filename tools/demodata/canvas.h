#pragma once
// What the picture drawing shares: an image with its painter, the writer
// that saves it under the program's file name in the format the name asks
// for, and the fonts and text helpers.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <string>

#include "platform/files.h"

namespace zelkor::demodata {

struct Canvas {
  QImage image;
  QPainter p;
  Canvas(int w, int h, QColor fill = Qt::transparent) : image(w, h, QImage::Format_ARGB32_Premultiplied) {
    image.fill(fill);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  }
};

struct Writer {
  Path dir;
  bool text = true;  // false when no font database can be had
  int count = 0;
  // Saves the canvas as dir/file: PNG, or JPG or ICO by the extension.
  void save(Canvas& c, const std::string& file);
};

// The sans-serif font at a pixel size.
QFont font(int pixels, bool bold = true);
// The largest font of at most `pixels` in which `text` fits `width`.
QFont fitted(const QString& text, int pixels, double width, bool bold = true);
// Text with a thin dark outline, legible on any background.
void outlinedText(QPainter& p, const QRectF& box, const QString& s, const QFont& f, QColor fill, QColor edge);

// The flags of every code into dir/flags, and the arrow beside them.
void drawFlags(Writer& out);

}  // namespace zelkor::demodata
