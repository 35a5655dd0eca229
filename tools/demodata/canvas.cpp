/*
 * Finishes and saves painted images, and supplies the font choice and outlined lettering used
 * while painting them.
 */
#include "canvas.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include "platform/failure.h"

namespace zelkor::demodata {

void Writer::save(Canvas& c, const std::string& file) {
  // The painter must let go of the image before it is saved, so a canvas takes no more drawing
  // after this.
  c.p.end();
  const Path path = dir / file;
  const std::string ext = path.extension().string();
  QImage image = c.image;
  const char* format = "PNG";
  int quality = -1;
  if (ext == ".jpg") {
    format = "JPG";
    quality = 92;
    // JPG has no alpha channel, so the image is made opaque first.
    image = image.convertToFormat(QImage::Format_RGB32);
  } else if (ext == ".ico") {
    format = "ICO";
  }
  if (!image.save(QString::fromStdString(path.string()), format, quality))
    throw Failure(err::AccessDenied, "Could not write the picture " + path.string(), {}, "drawPictures");
  ++count;
}

QFont font(int pixels, bool bold) {
  QFont f("DejaVu Sans");
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// Shrinks one pixel at a time and stops at 6, where the text may still be wider than asked.
QFont fitted(const QString& text, int pixels, double width, bool bold) {
  QFont f = font(pixels, bold);
  while (pixels > 6 && QFontMetricsF(f).horizontalAdvance(text) > width) f = font(--pixels, bold);
  return f;
}

void outlinedText(QPainter& p, const QRectF& box, const QString& s, const QFont& f, QColor fill, QColor edge) {
  QPainterPath path;
  path.addText(0, 0, f, s);
  const QRectF b = path.boundingRect();
  // Centres the drawn glyph shapes, not the font's line box.
  path.translate(box.center().x() - b.center().x(), box.center().y() - b.center().y());
  p.save();
  p.setPen(QPen(edge, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The fill is painted second and covers the inner half of the 2.2 wide stroke, leaving about 1.1
  // of edge.
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

}  // namespace zelkor::demodata
