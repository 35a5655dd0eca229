#pragma once
// The small line drawings of the buttons: one per button stem (a house for
// home, a bar chart for the statistics ...) and a few for the home page's
// links, drawn in one colour into a square box.

#include <QColor>
#include <QRectF>
#include <string>

class QPainter;

namespace zelkor::demodata {

void drawSymbol(QPainter& p, const std::string& name, const QRectF& box, const QColor& ink);

}  // namespace zelkor::demodata
