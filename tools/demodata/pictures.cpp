/*
 * Paints the program's flags, buttons, logos, banners and icons and saves them under fixed file
 * names in one folder. drawPictures sets up a Writer with the folder and a flag that says whether
 * text can be drawn, then passes it to the drawing functions, which paint on a Canvas of their own
 * and save it through the Writer. The flag must be set before the first picture; without it the
 * shapes are still drawn and the labels left out. Button files take their names from the stems
 * that the two lists near the end also return.
 */
#include "pictures.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "canvas.h"
#include "symbols.h"

namespace zelkor::demodata {

namespace {

// Text needs a font database, which needs an application object; a
// generator run from the command line or an engine test has none, so one
// is started on the off-screen platform and kept until the process ends.
bool ensureApplication() {
  // A process can have only one application object, so an existing one has to do. If it is not a
  // QGuiApplication, the cast gives null and the pictures are made without text.
  if (QCoreApplication::instance()) return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  // Both variables must be set before the application object is built, since it reads them while
  // starting. Values that are already set are kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // The platform wants a private runtime folder; a headless run has none.
    std::error_code ec;
    // The user id in the name gives each user a folder of their own in the shared temporary
    // directory.
    const Path runtime = std::filesystem::temp_directory_path(ec) / ("runtime-" + std::to_string(::getuid()));
    std::filesystem::create_directories(runtime, ec);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, ec);
    // `ec` holds the result of the last call, permissions, which also fails if the folder could
    // not be created. The variable is then left unset.
    if (!ec) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
  }
  // QGuiApplication takes argc by reference and needs argc and argv for as long as it lives, so
  // these are static and not locals that vanish on return.
  static int argc = 1;
  static char name[] = "zelkor-demodata";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return app != nullptr;
}

// One button in its three variants. `stem` is both the name of the symbol and the middle of the
// file name; `accent` colours variant 1 alone.
struct ButtonSpec {
  const char* stem;
  const char* label;
  QColor accent;
};

// Holds 26 buttons, which make 78 files. A stem returned by toolbarStems or morePopupStems needs
// an entry here, or its pictures are not drawn.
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

// `variant` must be 0, 1 or 2, as it also indexes the three suffixes. For the stem "home" the
// files are newhome01.png, newhome0102.png and newhome02.png.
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
    // Shades follow from the accent by brightness: for "home", whose strongest channel is 180, the
    // top rises to about 243, the bottom falls to 150 and the edge to about 112.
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
  // The inset of 1 leaves room for the outer half of the 1.2 wide edge, which would otherwise be
  // cut at the canvas border.
  p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
  // The symbol fills x 20 to 52 and y 5 to 37, which leaves the strip from y 39 for the label.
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
  // Set after the outline is drawn, because clipping to the same circle would remove the outer
  // half of the pen's stroke. It then holds the outer pentagons inside the ball.
  p.setClipPath(clip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(25, 25, 25));
  auto pentagon = [&](QPointF c, double s, double turn) {
    QPolygonF poly;
    for (int i = 0; i < 5; ++i) {
      // y grows downwards, so subtracting a quarter turn puts the first corner at the top when
      // `turn` is 0.
      const double a = turn + i * 2 * M_PI / 5 - M_PI / 2;
      poly << QPointF(c.x() + s * std::cos(a), c.y() + s * std::sin(a));
    }
    p.drawPolygon(poly);
  };
  pentagon(centre, r * 0.34, 0);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    // The outer pentagons lie in the directions of the middle one's corners and are turned by half
    // a circle. At a radius of 60 their centres are 57 from the middle and their corners 18
    // further out, so they cross the rim.
    pentagon(QPointF(centre.x() + std::cos(a) * r * 0.95, centre.y() + std::sin(a) * r * 0.95), r * 0.3, M_PI);
  }
  p.restore();
}

// Sizes are fractions of the height, and the title gets the width that the ball leaves. For 320 x
// 100 without a subtitle the ball has radius 36 at x 50, the text starts at 96 and has 216 to
// fill; with a subtitle the ball shrinks and the title moves up.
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
      // The font is fitted to the first line, the longer of the two, and serves both, so they get
      // the same size.
      p.setFont(fitted(lines[0], int(h * 0.08), width, false));
      p.drawText(QRectF(left, h * 0.56, width, h * 0.12), Qt::AlignLeft | Qt::AlignVCenter, lines[0]);
      p.drawText(QRectF(left, h * 0.70, width, h * 0.12), Qt::AlignLeft | Qt::AlignVCenter, lines[1]);
    }
  }
  out.save(c, file);
}

// Makes a 200 x 70 banner with a picture on the left and a title that may wrap on the right. The
// canvas starts out white and is painted over completely, as the banners are saved as JPEG, which
// has no transparency.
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
  // "ball" is not passed to drawSymbol: the ball has its own shading and pentagons, while the
  // symbols are drawn in one colour.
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
  // JPEG cannot store transparency, so for .jpg names the corners outside the rounded field become
  // white; other files keep them clear.
  Canvas c(size, size, file.ends_with(".jpg") ? QColor(Qt::white) : QColor(Qt::transparent));
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(field);
  c.p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.22, size * 0.22);
  drawSymbol(c.p, symbol, QRectF(size * 0.18, size * 0.18, size * 0.64, size * 0.64), Qt::white);
  out.save(c, file);
}

// Places ten points 36 degrees apart, alternating between radius 9 and 3.8, starting with a tip at
// the top. The centre sits at 10.5 because a star reaches further up than down: here from y 1.5 to
// about 17.8. The unfilled star has a fully transparent inside, so the background shows through.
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

// Stems of the 15 toolbar buttons. The list is built on the first call and returned by reference,
// so callers share one copy.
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

int drawPictures(const Path& imagini) {
  Writer out;
  out.dir = imagini;
  // Comes before any drawing, flags included, because the functions look at this flag before they
  // touch a font.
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
    // Starts from white for the JPEG, and the ball is slightly smaller than in logo.png, which
    // leaves a margin of 6 pixels instead of 4.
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
