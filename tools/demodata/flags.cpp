/*
 * Paints the small flag pictures, each on a fresh 48 by 32 canvas, and saves them as PNG files
 * under flags/. Country flags come from a table of colours and a pattern letter that drawFlag
 * interprets; the reserved codes get a shaded field with an optional sign from drawSpecialFlag.
 * Both work in the same order, background, sign, label and then frame, because each layer covers
 * the one before. drawFlags runs through both groups and adds an arrow picture, while flagCodes
 * lists the codes without drawing anything.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "canvas.h"
#include "data/catalogue.h"
#include "data/codes.h"
#include "pictures.h"

namespace zelkor::demodata {

namespace {

// The pattern fixes how many colours are needed, and drawFlag indexes them unchecked: C, P, X and
// D read two, R and K three. H and V make one stripe per colour, C takes an optional third, and T
// uses its last colour for the shape at the hoist.
struct FlagStyle {
  const char* code;
  char pattern;  // H stripes, V stripes, C Nordic cross, X saltire, P plus, D disc, R diamond, K canton, T stripe at the hoist
  std::vector<QColor> colours;
};

const QColor kRed(206, 17, 38), kWhite(255, 255, 255), kBlue(0, 56, 168), kGreen(0, 140, 69), kYellow(255, 206, 0),
    kBlack(20, 20, 20), kSky(117, 170, 219), kNavy(0, 36, 125), kOrange(255, 130, 0), kGold(253, 185, 19);

// The table is built once, on the first call. Stripes have equal shares, so a colour named twice
// in a row makes a double stripe: in "03" the two yellows fill the middle half between two red
// quarters.
const std::vector<FlagStyle>& flagStyles() {
  static const std::vector<FlagStyle> k = {
      {"01", 'P', {kWhite, kRed}},          {"02", 'V', {kGreen, kWhite, kRed}},
      {"03", 'H', {kRed, kYellow, kYellow, kRed}}, {"04", 'V', {kBlue, kWhite, kRed}},
      {"05", 'H', {kBlack, kRed, kGold}},    {"06", 'H', {kRed, kWhite, kRed}},
      {"07", 'V', {kBlack, kYellow, kRed}},  {"08", 'H', {kWhite, kGreen, kRed}},
      {"09", 'H', {kRed, kWhite, kBlue}},    {"10", 'T', {kWhite, kRed, kBlue}},
      {"11", 'C', {kRed, kWhite}},           {"12", 'H', {kBlue, kWhite, kBlue, kWhite, kBlue}},
      {"13", 'H', {kRed, kWhite, kGreen}},   {"14", 'V', {kGreen, kWhite, kOrange}},
      {"15", 'H', {kRed, kWhite, kBlue}},    {"16", 'C', {kRed, kWhite, kNavy}},
      {"17", 'H', {kWhite, kRed}},           {"18", 'V', {kGreen, kRed, kRed}},
      {"19", 'V', {kBlue, kYellow, kRed}},   {"20", 'H', {kWhite, kBlue, kRed}},
      {"21", 'X', {kBlue, kWhite}},          {"22", 'H', {kRed, kBlue, kWhite}},
      {"23", 'H', {kWhite, kBlue, kRed}},    {"24", 'H', {kWhite, QColor(0, 90, 170), kRed}},
      {"25", 'C', {QColor(0, 106, 167), kYellow}}, {"26", 'P', {kRed, kWhite}},
      {"27", 'D', {kRed, kWhite}},           {"28", 'H', {QColor(0, 91, 187), kYellow}},
      {"29", 'H', {kWhite, kGreen}},         {"30", 'R', {kGreen, kYellow, kBlue}},
      {"31", 'H', {kSky, kWhite, kSky}},     {"32", 'D', {kWhite, kRed}},
      {"33", 'C', {kWhite, kNavy}},          {"34", 'K', {kRed, kWhite, kNavy}},
      {"35", 'D', {kRed, kYellow}},          {"36", 'D', {kWhite, kBlue}},
      {"37", 'D', {kNavy, kGold}},     {"38", 'K', {kWhite, kRed, kBlue}},
      {"39", 'C', {QColor(2, 82, 156), kRed}}, {"40", 'H', {kWhite, kBlue, kWhite, kWhite, kBlue, kWhite}},
      {"41", 'V', {QColor(0, 104, 71), kWhite, kRed}}, {"42", 'V', {kRed, kWhite, kRed}},
      {"43", 'H', {QColor(0, 108, 53)}},     {"44", 'T', {kGreen, kWhite, kBlack, kRed}},
      {"45", 'H', {kWhite, kBlue, kWhite, kBlue, kWhite}},
  };
  return k;
}

// A flag of our own design: the country's colours in a simple pattern and
// its three-letter short code across it.
void drawFlag(Canvas& c, const FlagStyle& s, const QString& label, bool text) {
  const double w = c.image.width(), h = c.image.height();
  QPainter& p = c.p;
  p.setPen(Qt::NoPen);
  const auto& col = s.colours;
  switch (s.pattern) {
    case 'H':
      for (size_t i = 0; i < col.size(); ++i) {
        p.setBrush(col[i]);
        // Three stripes on 32 pixels are 10.67 high, so edges fall between pixels. The extra 0.5
        // runs under the next stripe and keeps the background from showing through at the seam;
        // past the last stripe it falls outside the image.
        p.drawRect(QRectF(0, h * double(i) / double(col.size()), w, h / double(col.size()) + 0.5));
      }
      break;
    case 'V':
      for (size_t i = 0; i < col.size(); ++i) {
        p.setBrush(col[i]);
        p.drawRect(QRectF(w * double(i) / double(col.size()), 0, w / double(col.size()) + 0.5, h));
      }
      break;
    case 'C': {
      p.fillRect(QRectF(0, 0, w, h), col[0]);
      p.setBrush(col[1]);
      // The upright is placed by width but its thickness comes from the height, like the
      // crossbar's, so both arms are 0.26 h thick. At 48 by 32 it covers x from 13.4 to 21.8, left
      // of the middle.
      p.drawRect(QRectF(w * 0.28, 0, h * 0.26, h));
      p.drawRect(QRectF(0, h * 0.37, w, h * 0.26));
      // The inner cross is inset by 0.07 h on each side: 0.26 - 2 * 0.07 = 0.12, and 0.37 + 0.07 =
      // 0.44. It must come after the wider cross, which would hide it.
      if (col.size() > 2) {
        p.setBrush(col[2]);
        p.drawRect(QRectF(w * 0.28 + h * 0.07, 0, h * 0.12, h));
        p.drawRect(QRectF(0, h * 0.44, w, h * 0.12));
      }
      break;
    }
    case 'P':
      p.fillRect(QRectF(0, 0, w, h), col[0]);
      p.setBrush(col[1]);
      // Half the thickness, 0.11 h, is taken off the centre; 0.39 + 0.22 / 2 = 0.5 centres the
      // other bar in the same way.
      p.drawRect(QRectF(w / 2 - h * 0.11, 0, h * 0.22, h));
      p.drawRect(QRectF(0, h * 0.39, w, h * 0.22));
      break;
    case 'X': {
      p.fillRect(QRectF(0, 0, w, h), col[0]);
      // Lines are drawn with the pen, not the brush, so this pattern sets one and takes it away
      // again afterwards.
      p.setPen(QPen(col[1], h * 0.18));
      p.drawLine(QPointF(0, 0), QPointF(w, h));
      p.drawLine(QPointF(0, h), QPointF(w, 0));
      p.setPen(Qt::NoPen);
      break;
    }
    case 'D':
      p.fillRect(QRectF(0, 0, w, h), col[0]);
      p.setBrush(col[1]);
      // Both radii come from the height, which keeps the disc round on a canvas wider than it is
      // high.
      p.drawEllipse(QPointF(w / 2, h / 2), h * 0.3, h * 0.3);
      break;
    case 'R': {
      p.fillRect(QRectF(0, 0, w, h), col[0]);
      p.setBrush(col[1]);
      p.drawPolygon(QPolygonF({QPointF(w / 2, h * 0.1), QPointF(w * 0.92, h / 2), QPointF(w / 2, h * 0.9),
                               QPointF(w * 0.08, h / 2)}));
      p.setBrush(col[2]);
      p.drawEllipse(QPointF(w / 2, h / 2), h * 0.2, h * 0.2);
      break;
    }
    case 'K': {
      // Stripes with a canton.
      for (int i = 0; i < 6; ++i) {
        p.setBrush(i % 2 == 0 ? col[0] : col[1]);
        p.drawRect(QRectF(0, h * i / 6.0, w, h / 6.0 + 0.5));
      }
      p.setBrush(col[2]);
      p.drawRect(QRectF(0, 0, w * 0.42, h / 2));
      break;
    }
    case 'T': {
      // The last colour is kept back for the hoist: "44" has four colours, giving three stripes
      // and a bar over the left quarter.
      const size_t stripes = col.size() - 1;
      for (size_t i = 0; i < stripes; ++i) {
        p.setBrush(col[i]);
        p.drawRect(QRectF(0, h * double(i) / double(stripes), w, h / double(stripes) + 0.5));
      }
      p.setBrush(col.back());
      // Comparing through std::string compares the characters; two const char pointers would
      // compare addresses. This one code gets a triangle in place of the bar.
      if (s.code == std::string("10"))
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w * 0.45, h / 2), QPointF(0, h)}));
      else
        p.drawRect(QRectF(0, 0, w * 0.25, h));
      break;
    }
    default:
      p.fillRect(QRectF(0, 0, w, h), col[0]);
  }
  if (text) outlinedText(p, QRectF(0, 0, w, h), label, font(int(h * 0.42)), Qt::white, QColor(0, 0, 0, 210));
  p.setPen(QPen(QColor(60, 60, 60), 1));
  // Without this the frame's rectangle would be filled with the last brush and cover the flag. The
  // half-pixel inset puts the one-pixel pen right on the outermost pixels.
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

// Flags of the reserved codes: a plain field with a sign and a short label.
void drawSpecialFlag(Canvas& c, QColor field, const QString& label, char sign, bool text) {
  const double w = c.image.width(), h = c.image.height();
  QPainter& p = c.p;
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, field.lighter(130));
  g.setColorAt(1, field.darker(115));
  p.fillRect(QRectF(0, 0, w, h), g);
  p.setPen(Qt::NoPen);
  if (sign == 'E') {
    // A ring of stars.
    p.setBrush(kYellow);
    // Twelve small discs stand 30 degrees apart. The ring reaches 0.36 h + 0.05 h = 0.41 h from
    // the centre, so it stays within the half height.
    for (int i = 0; i < 12; ++i) {
      const double a = i * M_PI / 6;
      p.drawEllipse(QPointF(w / 2 + std::cos(a) * h * 0.36, h / 2 + std::sin(a) * h * 0.36), h * 0.05, h * 0.05);
    }
  } else if (sign == 'G') {
    // A globe.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(w / 2, h / 2), h * 0.42, h * 0.42);
    // A narrower ellipse of the same height forms two meridians, and the line below is the
    // equator.
    p.drawEllipse(QPointF(w / 2, h / 2), h * 0.18, h * 0.42);
    p.drawLine(QPointF(w / 2 - h * 0.42, h / 2), QPointF(w / 2 + h * 0.42, h / 2));
    p.setPen(Qt::NoPen);
  } else if (sign == 'T') {
    // A cup.
    p.setBrush(QColor(255, 255, 255, 90));
    // Bowl, stem and foot, in a white that lets the field show through. A sign other than E, G or
    // T, such as the blank, leaves the field plain.
    p.drawRect(QRectF(w / 2 - h * 0.25, h * 0.12, h * 0.5, h * 0.4));
    p.drawRect(QRectF(w / 2 - h * 0.06, h * 0.5, h * 0.12, h * 0.22));
    p.drawRect(QRectF(w / 2 - h * 0.22, h * 0.72, h * 0.44, h * 0.12));
  }
  if (text) outlinedText(p, QRectF(0, 0, w, h), label, font(int(h * 0.42)), Qt::white, QColor(0, 0, 0, 210));
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

// Takes the label from the first league whose cod starts with the two-character code. A code
// without a league is shown as it is, so the label is never missing for that reason.
QString shortLabel(const std::string& code) {
  for (const League& l : leagues())
    if (l.cod.substr(0, 2) == code) return QString::fromUtf8(l.shortPrefix.data(), int(l.shortPrefix.size())).toUpper();
  return QString::fromStdString(code);
}

}  // namespace

void drawFlags(Writer& out) {
  for (const FlagStyle& s : flagStyles()) {
    Canvas c(48, 32);
    drawFlag(c, s, shortLabel(s.code), out.text);
    out.save(c, std::string("flags/") + s.code + ".png");
  }
  struct Special {
    const char* code;
    QColor field;
    const char* label;
    char sign;
  };
  // The codes here are the same eleven that flagCodes adds by hand; a code added to one list must
  // be added to the other.
  const Special specials[] = {
      {"66", QColor(110, 60, 160), "VIR", ' '}, {"81", QColor(0, 128, 128), "ML1", ' '},
      {"82", QColor(0, 128, 128), "ML2", ' '},  {"83", QColor(0, 128, 128), "ML3", ' '},
      {"90", QColor(0, 40, 120), "EUR", 'E'},   {"91", QColor(215, 110, 0), "MT1", ' '},
      {"92", QColor(215, 110, 0), "MT2", ' '},  {"93", QColor(215, 110, 0), "MT3", ' '},
      {"95", QColor(170, 130, 20), "WC", 'T'},  {"96", QColor(20, 70, 150), "EC", 'T'},
      {"99", QColor(20, 110, 170), "ALL", 'G'},
  };
  for (const Special& s : specials) {
    Canvas c(48, 32);
    drawSpecialFlag(c, s.field, s.label, s.sign, out.text);
    out.save(c, std::string("flags/") + s.code + ".png");
  }
  // The arrow that stands where no country is chosen.
  Canvas c(48, 32);
  QPainterPath arrow;
  // The tip is at the left, and the outline mirrors around y = 16, the middle of the canvas.
  // closeSubpath draws the last edge back to the tip.
  arrow.moveTo(6, 16);
  arrow.lineTo(20, 4);
  arrow.lineTo(20, 11);
  arrow.lineTo(42, 11);
  arrow.lineTo(42, 21);
  arrow.lineTo(20, 21);
  arrow.lineTo(20, 28);
  arrow.closeSubpath();
  // The gradient runs from y = 4 to 28, the full height of the arrow head, so the shaft shows only
  // its middle tones.
  QLinearGradient g(0, 4, 0, 28);
  g.setColorAt(0, QColor(80, 170, 80));
  g.setColorAt(1, QColor(20, 110, 40));
  c.p.setPen(QPen(QColor(10, 70, 20), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  c.p.setBrush(g);
  c.p.drawPath(arrow);
  out.save(c, "flags/arrowleft.png");
}

// ---- buttons ----

std::vector<std::string> flagCodes() {
  std::vector<std::string> out;
  for (int i = 1; i <= codes::kCountryCount; ++i) out.push_back(codes::twoDigits(i));
  // The reserved codes lie outside the counted range above, so they are listed one by one. The
  // arrow has no code and is not included.
  for (const char* c : {"66", "81", "82", "83", "90", "91", "92", "93", "95", "96", "99"}) out.emplace_back(c);
  return out;
}

}  // namespace zelkor::demodata
