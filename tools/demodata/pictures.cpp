#include "pictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "data/catalogue.h"
#include "data/codes.h"
#include "platform/failure.h"
#include "symbols.h"

namespace zelkor::demodata {

namespace {

// Text needs a font database, which needs an application object; a
// generator run from the command line or an engine test has none, so one
// is started on the off-screen platform and kept until the process ends.
bool ensureApplication() {
  if (QCoreApplication::instance()) return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // The platform wants a private runtime folder; a headless run has none.
    std::error_code ec;
    const Path runtime = std::filesystem::temp_directory_path(ec) / ("runtime-" + std::to_string(::getuid()));
    std::filesystem::create_directories(runtime, ec);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, ec);
    if (!ec) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
  }
  static int argc = 1;
  static char name[] = "zelkor-demodata";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return app != nullptr;
}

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
  bool text = true;
  int count = 0;
  void save(Canvas& c, const std::string& file) {
    c.p.end();
    const Path path = dir / file;
    const std::string ext = path.extension().string();
    QImage image = c.image;
    const char* format = "PNG";
    int quality = -1;
    if (ext == ".jpg") {
      format = "JPG";
      quality = 92;
      image = image.convertToFormat(QImage::Format_RGB32);
    } else if (ext == ".ico") {
      format = "ICO";
    }
    if (!image.save(QString::fromStdString(path.string()), format, quality))
      throw Failure(err::AccessDenied, "Could not write the picture " + path.string(), {}, "drawPictures");
    ++count;
  }
};

QFont font(int pixels, bool bold = true) {
  QFont f("DejaVu Sans");
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// Text with a thin dark outline, legible on any background.
void outlinedText(QPainter& p, const QRectF& box, const QString& s, const QFont& f, QColor fill, QColor edge) {
  QPainterPath path;
  path.addText(0, 0, f, s);
  const QRectF b = path.boundingRect();
  path.translate(box.center().x() - b.center().x(), box.center().y() - b.center().y());
  p.save();
  p.setPen(QPen(edge, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

// ---- flags ----

struct FlagStyle {
  const char* code;
  char pattern;  // H stripes, V stripes, C Nordic cross, X saltire, P plus, D disc, R diamond, K canton, T stripe at the hoist
  std::vector<QColor> colours;
};

const QColor kRed(206, 17, 38), kWhite(255, 255, 255), kBlue(0, 56, 168), kGreen(0, 140, 69), kYellow(255, 206, 0),
    kBlack(20, 20, 20), kSky(117, 170, 219), kNavy(0, 36, 125), kOrange(255, 130, 0), kGold(253, 185, 19);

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
      p.drawRect(QRectF(w * 0.28, 0, h * 0.26, h));
      p.drawRect(QRectF(0, h * 0.37, w, h * 0.26));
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
      p.drawRect(QRectF(w / 2 - h * 0.11, 0, h * 0.22, h));
      p.drawRect(QRectF(0, h * 0.39, w, h * 0.22));
      break;
    case 'X': {
      p.fillRect(QRectF(0, 0, w, h), col[0]);
      p.setPen(QPen(col[1], h * 0.18));
      p.drawLine(QPointF(0, 0), QPointF(w, h));
      p.drawLine(QPointF(0, h), QPointF(w, 0));
      p.setPen(Qt::NoPen);
      break;
    }
    case 'D':
      p.fillRect(QRectF(0, 0, w, h), col[0]);
      p.setBrush(col[1]);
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
      const size_t stripes = col.size() - 1;
      for (size_t i = 0; i < stripes; ++i) {
        p.setBrush(col[i]);
        p.drawRect(QRectF(0, h * double(i) / double(stripes), w, h / double(stripes) + 0.5));
      }
      p.setBrush(col.back());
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
    for (int i = 0; i < 12; ++i) {
      const double a = i * M_PI / 6;
      p.drawEllipse(QPointF(w / 2 + std::cos(a) * h * 0.36, h / 2 + std::sin(a) * h * 0.36), h * 0.05, h * 0.05);
    }
  } else if (sign == 'G') {
    // A globe.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(w / 2, h / 2), h * 0.42, h * 0.42);
    p.drawEllipse(QPointF(w / 2, h / 2), h * 0.18, h * 0.42);
    p.drawLine(QPointF(w / 2 - h * 0.42, h / 2), QPointF(w / 2 + h * 0.42, h / 2));
    p.setPen(Qt::NoPen);
  } else if (sign == 'T') {
    // A cup.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRect(QRectF(w / 2 - h * 0.25, h * 0.12, h * 0.5, h * 0.4));
    p.drawRect(QRectF(w / 2 - h * 0.06, h * 0.5, h * 0.12, h * 0.22));
    p.drawRect(QRectF(w / 2 - h * 0.22, h * 0.72, h * 0.44, h * 0.12));
  }
  if (text) outlinedText(p, QRectF(0, 0, w, h), label, font(int(h * 0.42)), Qt::white, QColor(0, 0, 0, 210));
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

QString shortLabel(const std::string& code) {
  for (const League& l : leagues())
    if (l.cod.substr(0, 2) == code) return QString::fromUtf8(l.shortPrefix.data(), int(l.shortPrefix.size())).toUpper();
  return QString::fromStdString(code);
}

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
  arrow.moveTo(6, 16);
  arrow.lineTo(20, 4);
  arrow.lineTo(20, 11);
  arrow.lineTo(42, 11);
  arrow.lineTo(42, 21);
  arrow.lineTo(20, 21);
  arrow.lineTo(20, 28);
  arrow.closeSubpath();
  QLinearGradient g(0, 4, 0, 28);
  g.setColorAt(0, QColor(80, 170, 80));
  g.setColorAt(1, QColor(20, 110, 40));
  c.p.setPen(QPen(QColor(10, 70, 20), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  c.p.setBrush(g);
  c.p.drawPath(arrow);
  out.save(c, "flags/arrowleft.png");
}

// ---- buttons ----

struct ButtonSpec {
  const char* stem;
  const char* label;
  QColor accent;
};

const std::vector<ButtonSpec>& buttonSpecs() {
  static const std::vector<ButtonSpec> k = {
      {"home", "Home", QColor(30, 110, 180)},         {"tables", "Tables", QColor(40, 130, 90)},
      {"h2h", "H2H", QColor(170, 60, 60)},            {"upcoming", "Upcoming", QColor(200, 120, 20)},
      {"statistics", "Stats", QColor(90, 70, 170)},   {"ratingv", "Value", QColor(0, 140, 140)},
      {"goals", "Goals", QColor(60, 140, 40)},        {"advgoals", "Adv.goals", QColor(40, 110, 60)},
      {"ags", "AGS", QColor(120, 90, 30)},            {"settings", "Settings", QColor(90, 100, 110)},
      {"update", "Update", QColor(30, 140, 200)},     {"export", "Export", QColor(150, 90, 40)},
      {"viewmore", "More", QColor(100, 100, 140)},    {"exit", "Exit", QColor(180, 40, 40)},
      {"quandrel", "Quandrel", QColor(130, 50, 130)}, {"filters", "Filters", QColor(60, 120, 160)},
      {"upsets", "Upsets", QColor(200, 90, 30)},      {"rating", "Rating", QColor(180, 140, 20)},
      {"ratingm", "Rating M", QColor(150, 110, 40)},  {"btracker", "Tracker", QColor(50, 130, 110)},
      {"alerts", "Alerts", QColor(200, 60, 80)},      {"live", "Live", QColor(210, 40, 40)},
      {"pexport", "P.exports", QColor(110, 80, 150)}, {"suggestions", "Tips", QColor(200, 160, 20)},
      {"poisson", "Poisson", QColor(70, 90, 170)},    {"myleagues", "My leagues", QColor(30, 120, 150)},
  };
  return k;
}

void drawButton(Writer& out, const ButtonSpec& b, int variant) {
  // 0: "01" black and white, 1: "0102" colour, 2: "02" under the pointer.
  const int w = 72, h = 60;
  Canvas c(w, h);
  QPainter& p = c.p;
  QColor top, bottom, ink, edge;
  if (variant == 0) {
    top = QColor(246, 246, 246);
    bottom = QColor(206, 206, 206);
    ink = QColor(32, 32, 32);
    edge = QColor(140, 140, 140);
  } else if (variant == 1) {
    top = b.accent.lighter(135);
    bottom = b.accent.darker(120);
    ink = Qt::white;
    edge = b.accent.darker(160);
  } else {
    top = QColor(255, 224, 140);
    bottom = QColor(245, 165, 35);
    ink = QColor(40, 30, 10);
    edge = QColor(180, 110, 10);
  }
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(edge, 1.2));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
  drawSymbol(p, b.stem, QRectF(w / 2.0 - 16, 5, 32, 32), ink);
  if (out.text) {
    p.setPen(ink);
    p.setFont(font(10));
    p.drawText(QRectF(2, 39, w - 4, 18), Qt::AlignCenter, QString::fromUtf8(b.label));
  }
  static const char* const kSuffix[3] = {"01", "0102", "02"};
  out.save(c, std::string("new") + b.stem + kSuffix[variant] + ".png");
}

// ---- logos and the home page ----

void drawBall(QPainter& p, QPointF centre, double r) {
  p.save();
  QRadialGradient g(centre - QPointF(r * 0.35, r * 0.35), r * 1.4);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, QColor(200, 200, 200));
  p.setPen(QPen(QColor(30, 30, 30), std::max(1.0, r * 0.06)));
  p.setBrush(g);
  p.drawEllipse(centre, r, r);
  QPainterPath clip;
  clip.addEllipse(centre, r, r);
  p.setClipPath(clip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(25, 25, 25));
  auto pentagon = [&](QPointF c, double s, double turn) {
    QPolygonF poly;
    for (int i = 0; i < 5; ++i) {
      const double a = turn + i * 2 * M_PI / 5 - M_PI / 2;
      poly << QPointF(c.x() + s * std::cos(a), c.y() + s * std::sin(a));
    }
    p.drawPolygon(poly);
  };
  pentagon(centre, r * 0.34, 0);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    pentagon(QPointF(centre.x() + std::cos(a) * r * 0.95, centre.y() + std::sin(a) * r * 0.95), r * 0.3, M_PI);
  }
  p.restore();
}

// The largest font of at most `pixels` in which `text` fits `width`.
QFont fitted(const QString& text, int pixels, double width, bool bold = true) {
  QFont f = font(pixels, bold);
  while (pixels > 6 && QFontMetricsF(f).horizontalAdvance(text) > width) f = font(--pixels, bold);
  return f;
}

void drawLogo(Writer& out, int w, int h, const std::string& file, bool withSubtitle) {
  Canvas c(w, h);
  QPainter& p = c.p;
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, QColor(16, 72, 96));
  g.setColorAt(1, QColor(8, 40, 56));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0, 0, w, h), h * 0.12, h * 0.12);
  const double r = h * (withSubtitle ? 0.22 : 0.36);
  const double cx = withSubtitle ? h * 0.34 : h * 0.5;
  drawBall(p, QPointF(cx, h * 0.5), r);
  if (out.text) {
    const double left = cx + r + h * (withSubtitle ? 0.12 : 0.1);
    const double width = w - left - h * 0.08;
    p.setPen(Qt::white);
    const QString title = "ZELKOR";
    p.setFont(fitted(title, int(h * (withSubtitle ? 0.24 : 0.42)), width));
    const QRectF titleBox(left, withSubtitle ? h * 0.16 : 0, width, withSubtitle ? h * 0.4 : h);
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, title);
    if (withSubtitle) {
      p.setPen(QColor(160, 220, 220));
      const QString lines[2] = {"Football statistics for punters", "Loading the database..."};
      p.setFont(fitted(lines[0], int(h * 0.08), width, false));
      p.drawText(QRectF(left, h * 0.56, width, h * 0.12), Qt::AlignLeft | Qt::AlignVCenter, lines[0]);
      p.drawText(QRectF(left, h * 0.70, width, h * 0.12), Qt::AlignLeft | Qt::AlignVCenter, lines[1]);
    }
  }
  out.save(c, file);
}

void drawBanner(Writer& out, const std::string& file, const QString& title, const std::string& symbol, QColor accent) {
  const int w = 200, h = 70;
  Canvas c(w, h, Qt::white);
  QPainter& p = c.p;
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, accent.lighter(125));
  g.setColorAt(1, accent.darker(140));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(QRectF(0, 0, w, h));
  if (symbol == "ball") drawBall(p, QPointF(35, 35), 24);
  else drawSymbol(p, symbol, QRectF(10, 10, 50, 50), Qt::white);
  if (out.text) {
    p.setPen(Qt::white);
    p.setFont(font(17));
    p.drawText(QRectF(68, 6, w - 72, h - 12), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);
  }
  out.save(c, file);
}

void drawRoundIcon(Writer& out, const std::string& file, int size, QColor field, const std::string& symbol) {
  Canvas c(size, size, file.ends_with(".jpg") ? QColor(Qt::white) : QColor(Qt::transparent));
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(field);
  c.p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.22, size * 0.22);
  drawSymbol(c.p, symbol, QRectF(size * 0.18, size * 0.18, size * 0.64, size * 0.64), Qt::white);
  out.save(c, file);
}

void drawStar(Writer& out, const std::string& file, bool filled) {
  Canvas c(20, 20);
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 9 : 3.8;
    const double a = i * M_PI / 5 - M_PI / 2;
    star << QPointF(10 + r * std::cos(a), 10.5 + r * std::sin(a));
  }
  c.p.setPen(QPen(QColor(170, 120, 0), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  c.p.setBrush(filled ? QColor(255, 200, 30) : QColor(255, 255, 255, 0));
  c.p.drawPolygon(star);
  out.save(c, file);
}

}  // namespace

const std::vector<std::string>& toolbarStems() {
  static const std::vector<std::string> k = {"home",     "tables",   "h2h",    "upcoming", "statistics",
                                             "ratingv",  "goals",    "advgoals", "ags",    "settings",
                                             "update",   "export",   "viewmore", "exit",   "quandrel"};
  return k;
}

const std::vector<std::string>& morePopupStems() {
  static const std::vector<std::string> k = {"filters", "upsets", "rating",      "ratingm", "btracker", "alerts",
                                             "live",    "pexport", "suggestions", "poisson", "myleagues"};
  return k;
}

std::vector<std::string> flagCodes() {
  std::vector<std::string> out;
  for (int i = 1; i <= codes::kCountryCount; ++i) out.push_back(codes::twoDigits(i));
  for (const char* c : {"66", "81", "82", "83", "90", "91", "92", "93", "95", "96", "99"}) out.emplace_back(c);
  return out;
}

int drawPictures(const Path& imagini) {
  Writer out;
  out.dir = imagini;
  out.text = ensureApplication();
  drawFlags(out);
  for (const ButtonSpec& b : buttonSpecs())
    for (int v = 0; v < 3; ++v) drawButton(out, b, v);
  drawLogo(out, 320, 100, "logozelkor.png", false);
  drawLogo(out, 480, 240, "logozelkor1.png", true);
  {
    Canvas c(128, 128);
    drawBall(c.p, QPointF(64, 64), 60);
    out.save(c, "logo.png");
  }
  {
    Canvas c(48, 48);
    drawBall(c.p, QPointF(24, 24), 22);
    out.save(c, "zelkor.ico");
  }
  {
    Canvas c(128, 128, Qt::white);
    drawBall(c.p, QPointF(64, 64), 58);
    out.save(c, "footballball.jpg");
  }
  drawBanner(out, "zkr_live_logo_01_mic.jpg", "Live statistics", "live", QColor(190, 30, 30));
  drawBanner(out, "zkrearlyalerts.jpg", "Early alerts", "alerts", QColor(200, 120, 20));
  drawBanner(out, "zkr_goal_adv_stats.jpg", "Advanced goals", "ball", QColor(30, 110, 60));
  drawRoundIcon(out, "twitter-logo.png", 40, QColor(29, 155, 240), "letter-t");
  drawRoundIcon(out, "facebooklogo.png", 40, QColor(59, 89, 152), "letter-f");
  drawRoundIcon(out, "telegramlogo.png", 40, QColor(42, 161, 218), "plane");
  drawRoundIcon(out, "discord.jpg", 40, QColor(88, 101, 242), "chat");
  drawRoundIcon(out, "tutorial.png", 32, QColor(205, 30, 30), "play");
  drawRoundIcon(out, "refresh25.png", 25, QColor(30, 120, 60), "update");
  drawStar(out, "favourite0.png", false);
  drawStar(out, "favourite1.png", true);
  return out.count;
}

}  // namespace zelkor::demodata
