/*
 * Draws icons as line art, chosen by name. drawSymbol maps a 100 x 100 grid, with y growing
 * downwards, onto the target box, sets a round-ended pen and an empty brush, and runs the branch
 * whose name matches. The helpers work in the same grid and supply arrow heads, star outlines and
 * balls. Branches may leave pen and brush changed, because the painter state saved at the start is
 * restored at the end; a branch that returned early would break this.
 */
#include "symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace zelkor::demodata {

namespace {

// Every symbol is drawn on a 100 x 100 grid.
QPolygonF poly(std::initializer_list<QPointF> points) { return QPolygonF(points); }

// The angle is the direction of flight in radians: 0 points right, M_PI / 2 down, -M_PI / 2 up.
// The two back corners lie 14 units from the tip, 0.5 radians to either side, so a tip at (94, 58)
// with angle 0 has them near (81.7, 51.3) and (81.7, 64.7).
void arrowHead(QPainter& p, QPointF tip, double angle) {
  const double s = 14;
  QPolygonF head;
  head << tip << QPointF(tip.x() - s * std::cos(angle - 0.5), tip.y() - s * std::sin(angle - 0.5))
       << QPointF(tip.x() - s * std::cos(angle + 0.5), tip.y() - s * std::sin(angle + 0.5));
  p.save();
  // Fills with the pen's colour, so a caller must have a visible pen set; save and restore give
  // its own brush back.
  p.setBrush(p.pen().color());
  p.drawPolygon(head);
  p.restore();
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Subtracting M_PI /
// 2 puts the first one straight up: centre (50, 54) with outer radius 42 starts at (50, 12).
QPolygonF starPoints(QPointF c, double outer, double inner) {
  QPolygonF s;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = i * M_PI / 5 - M_PI / 2;
    s << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
  }
  return s;
}

void ballLines(QPainter& p, QPointF c, double r) {
  p.drawEllipse(c, r, r);
  QPolygonF pent;
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    pent << QPointF(c.x() + r * 0.38 * std::cos(a), c.y() + r * 0.38 * std::sin(a));
  }
  p.save();
  p.setBrush(p.pen().color());
  p.drawPolygon(pent);
  p.restore();
  // Each seam runs outwards from a pentagon corner. 0.38 * 2.6 is 0.988, so it ends just inside
  // the circle whatever the radius.
  for (int i = 0; i < 5; ++i) p.drawLine(pent[i], QPointF(c.x() + (pent[i].x() - c.x()) * 2.6, c.y() + (pent[i].y() - c.y()) * 2.6));
}

}  // namespace

void drawSymbol(QPainter& p, const std::string& name, const QRectF& box, const QColor& ink) {
  p.save();
  p.translate(box.topLeft());
  // The pen is scaled too: in a 24 pixel box its width of 7 becomes about 1.7 pixels. A box that
  // is not square stretches the symbol.
  p.scale(box.width() / 100.0, box.height() / 100.0);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPen pen(ink, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QBrush solid(ink);

  if (name == "home") {
    p.drawPolyline(poly({{10, 52}, {50, 14}, {90, 52}}));
    p.drawRect(QRectF(22, 48, 56, 40));
    // fillRect ignores the pen, so the filled part keeps its exact size, without the 3.5 units an
    // outline would add on each side.
    p.fillRect(QRectF(43, 62, 14, 26), solid);
  } else if (name == "tables") {
    p.drawRect(QRectF(12, 18, 76, 66));
    p.fillRect(QRectF(12, 18, 76, 16), solid);
    p.drawLine(QPointF(12, 51), QPointF(88, 51));
    p.drawLine(QPointF(12, 68), QPointF(88, 68));
    p.drawLine(QPointF(40, 34), QPointF(40, 84));
  } else if (name == "h2h") {
    for (double x : {28.0, 72.0}) {
      p.drawEllipse(QPointF(x, 32), 12, 12);
      QPainterPath body;
      body.moveTo(x - 20, 86);
      // The curve is left open at the bottom and peaks at y 63.5, clear of the head, which ends at
      // 44.
      body.cubicTo(x - 20, 56, x + 20, 56, x + 20, 86);
      p.drawPath(body);
    }
  } else if (name == "upcoming") {
    p.drawRect(QRectF(14, 22, 72, 64));
    p.fillRect(QRectF(14, 22, 72, 16), solid);
    p.drawLine(QPointF(32, 12), QPointF(32, 28));
    p.drawLine(QPointF(68, 12), QPointF(68, 28));
    // Without a pen the dots keep their radius of 5; the outline would swell them to 8.5 and make
    // them nearly touch.
    p.setPen(Qt::NoPen);
    p.setBrush(solid);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) p.drawEllipse(QPointF(30 + c * 20, 54 + r * 18), 5, 5);
  } else if (name == "statistics") {
    p.setPen(Qt::NoPen);
    p.setBrush(solid);
    p.drawRect(QRectF(16, 56, 18, 30));
    p.drawRect(QRectF(41, 26, 18, 60));
    p.drawRect(QRectF(66, 44, 18, 42));
    // The bars end at y 86 and were drawn without a pen; it has to come back, or the base line
    // would not show.
    p.setPen(pen);
    p.drawLine(QPointF(8, 90), QPointF(92, 90));
  } else if (name == "ratingv") {
    p.drawPolygon(poly({{50, 88}, {88, 40}, {72, 16}, {28, 16}, {12, 40}}));
    p.drawLine(QPointF(12, 40), QPointF(88, 40));
    p.drawLine(QPointF(36, 40), QPointF(50, 88));
    p.drawLine(QPointF(64, 40), QPointF(50, 88));
  } else if (name == "goals") {
    ballLines(p, {50, 50}, 38);
  } else if (name == "advgoals") {
    // Smaller and moved down to the left, which frees the top right corner for the plus sign.
    ballLines(p, {44, 56}, 32);
    p.drawLine(QPointF(82, 8), QPointF(82, 36));
    p.drawLine(QPointF(68, 22), QPointF(96, 22));
  } else if (name == "ags") {
    p.drawEllipse(QPointF(50, 58), 32, 32);
    p.fillRect(QRectF(42, 8, 16, 10), solid);
    p.drawLine(QPointF(50, 58), QPointF(50, 36));
    p.drawLine(QPointF(50, 58), QPointF(66, 66));
  } else if (name == "settings") {
    p.drawEllipse(QPointF(50, 50), 16, 16);
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      // The teeth start at radius 26, within the stroke of the ring of radius 28, so no gap shows
      // between them.
      p.drawLine(QPointF(50 + 26 * std::cos(a), 50 + 26 * std::sin(a)), QPointF(50 + 40 * std::cos(a), 50 + 40 * std::sin(a)));
    }
    p.drawEllipse(QPointF(50, 50), 28, 28);
  } else if (name == "update") {
    const QRectF ring(18, 18, 64, 64);
    // Qt takes arc angles in sixteenths of a degree, anticlockwise from three o'clock. These arcs
    // run from 20 to 170 and from 200 to 350 degrees, leaving two gaps of 30.
    p.drawArc(ring, 20 * 16, 150 * 16);
    p.drawArc(ring, 200 * 16, 150 * 16);
    // The heads sit at the ends of the arcs, at 170 and 350 degrees on radius 32. The sine is
    // subtracted because y grows downwards; anticlockwise motion points down on the left and up on
    // the right.
    arrowHead(p, QPointF(50 + 32 * std::cos(170 * M_PI / 180), 50 - 32 * std::sin(170 * M_PI / 180)), M_PI / 2);
    arrowHead(p, QPointF(50 + 32 * std::cos(350 * M_PI / 180), 50 - 32 * std::sin(350 * M_PI / 180)), -M_PI / 2);
  } else if (name == "export") {
    p.drawPolygon(poly({{16, 10}, {50, 10}, {64, 24}, {64, 90}, {16, 90}}));
    // The shaft stops at 86, inside the head, so that its round end does not blunt the tip at 94.
    p.drawLine(QPointF(38, 58), QPointF(86, 58));
    arrowHead(p, QPointF(94, 58), 0);
  } else if (name == "viewmore") {
    p.setPen(Qt::NoPen);
    p.setBrush(solid);
    for (double x : {20.0, 50.0, 80.0}) p.drawEllipse(QPointF(x, 50), 10, 10);
  } else if (name == "exit") {
    // From 120 degrees through 300 to 60, which leaves a gap of 60 degrees at the top for the
    // upright line.
    p.drawArc(QRectF(18, 20, 64, 64), 120 * 16, 300 * 16);
    p.drawLine(QPointF(50, 10), QPointF(50, 50));
  } else if (name == "quandrel") {
    p.drawEllipse(QPointF(48, 46), 32, 34);
    p.drawLine(QPointF(58, 64), QPointF(86, 92));
  } else if (name == "filters") {
    p.drawPolygon(poly({{10, 16}, {90, 16}, {58, 52}, {58, 86}, {42, 76}, {42, 52}}));
  } else if (name == "upsets") {
    p.setBrush(solid);
    p.drawPolygon(poly({{58, 6}, {22, 56}, {46, 56}, {36, 94}, {78, 40}, {54, 40}, {66, 6}}));
  } else if (name == "rating") {
    p.setBrush(solid);
    p.drawPolygon(starPoints({50, 54}, 42, 17));
  } else if (name == "ratingm") {
    const double knobs[3] = {34, 66, 46};
    for (int i = 0; i < 3; ++i) {
      // Rows at 24, 50 and 76, each with its knob at a different place.
      const double y = 24 + i * 26;
      p.drawLine(QPointF(12, y), QPointF(88, y));
      p.save();
      p.setBrush(solid);
      p.drawEllipse(QPointF(knobs[i], y), 9, 9);
      p.restore();
    }
  } else if (name == "btracker") {
    p.drawRect(QRectF(20, 10, 62, 80));
    for (double y : {32.0, 50.0, 68.0}) p.drawLine(QPointF(34, y), QPointF(70, y));
    p.fillRect(QRectF(20, 10, 8, 80), solid);
  } else if (name == "alerts") {
    QPainterPath bell;
    bell.moveTo(22, 72);
    bell.cubicTo(30, 60, 24, 20, 50, 18);
    bell.cubicTo(76, 20, 70, 60, 78, 72);
    bell.closeSubpath();
    p.drawPath(bell);
    p.drawLine(QPointF(14, 74), QPointF(86, 74));
    p.save();
    p.setBrush(solid);
    p.drawEllipse(QPointF(50, 86), 7, 7);
    p.restore();
  } else if (name == "live") {
    p.save();
    p.setBrush(solid);
    p.drawEllipse(QPointF(50, 50), 9, 9);
    p.restore();
    // A negative start goes clockwise, so this arc spans 45 degrees above and below three o'clock;
    // the one from 135 mirrors it on the left.
    p.drawArc(QRectF(26, 26, 48, 48), -45 * 16, 90 * 16);
    p.drawArc(QRectF(26, 26, 48, 48), 135 * 16, 90 * 16);
    p.drawArc(QRectF(10, 10, 80, 80), -45 * 16, 90 * 16);
    p.drawArc(QRectF(10, 10, 80, 80), 135 * 16, 90 * 16);
  } else if (name == "pexport") {
    p.drawPolyline(poly({{14, 56}, {14, 88}, {86, 88}, {86, 56}}));
    p.drawLine(QPointF(50, 72), QPointF(50, 22));
    arrowHead(p, QPointF(50, 10), -M_PI / 2);
  } else if (name == "suggestions") {
    p.drawEllipse(QPointF(50, 40), 26, 26);
    p.drawLine(QPointF(40, 74), QPointF(60, 74));
    p.drawLine(QPointF(42, 86), QPointF(58, 86));
  } else if (name == "poisson") {
    QPainterPath curve;
    curve.moveTo(8, 84);
    // The control points beside the peak share its y of 16, so the two halves join there without a
    // kink.
    curve.cubicTo(30, 84, 34, 16, 46, 16);
    curve.cubicTo(60, 16, 66, 84, 92, 84);
    p.drawPath(curve);
    p.drawLine(QPointF(6, 90), QPointF(94, 90));
  } else if (name == "myleagues") {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(solid);
    p.drawPolygon(starPoints({20, 28}, 14, 6));
    p.drawEllipse(QPointF(20, 54), 6, 6);
    p.drawEllipse(QPointF(20, 78), 6, 6);
    // Brings the pen back for the lines, which would be invisible with Qt::NoPen.
    p.restore();
    for (double y : {28.0, 54.0, 78.0}) p.drawLine(QPointF(40, y), QPointF(90, y));
  } else if (name == "letter-t") {
    // Drawn as a path rather than as text, so the shape does not depend on installed fonts.
    QPainterPath t;
    t.moveTo(44, 12);
    t.lineTo(44, 70);
    t.cubicTo(44, 86, 58, 88, 70, 82);
    p.drawPath(t);
    p.drawLine(QPointF(26, 36), QPointF(68, 36));
  } else if (name == "letter-f") {
    QPainterPath f;
    f.moveTo(46, 92);
    f.lineTo(46, 34);
    f.cubicTo(46, 16, 58, 12, 72, 14);
    p.drawPath(f);
    p.drawLine(QPointF(28, 46), QPointF(66, 46));
  } else if (name == "plane") {
    p.drawPolygon(poly({{8, 48}, {92, 14}, {66, 88}, {46, 60}}));
    p.drawLine(QPointF(46, 60), QPointF(92, 14));
  } else if (name == "chat") {
    p.drawRoundedRect(QRectF(10, 16, 80, 54), 16, 16);
    // Left open at the top, where the bubble's lower edge at y 70 closes the tail.
    p.drawPolyline(poly({{30, 70}, {24, 88}, {46, 70}}));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(solid);
    p.drawEllipse(QPointF(36, 43), 7, 8);
    p.drawEllipse(QPointF(64, 43), 7, 8);
    p.restore();
  } else if (name == "play") {
    p.setBrush(solid);
    p.drawPolygon(poly({{32, 20}, {32, 80}, {82, 50}}));
  } else {
    // An unknown name gives a plain ring, so a misspelt one raises no error and shows only in the
    // picture.
    p.drawEllipse(QPointF(50, 50), 36, 36);
  }
  // Undoes the scaling, pen, brush and antialiasing, so the caller's painter is as it was.
  p.restore();
}

}  // namespace zelkor::demodata
