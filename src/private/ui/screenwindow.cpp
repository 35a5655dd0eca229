/*
 * Supplies the dialog frame of the private screens and decides when and where it appears. The
 * constructor sets flags, icon and one empty page per tab. exec() and setVisible() both test
 * ready_, so a refused screen stays hidden by either route, and placed_ limits the first placement
 * to one time: setVisible() does it for a maximised window, showEvent() for a centred one.
 */
#include "private/ui/screenwindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zelkor::privatescreens::ui {

PrivateScreenWindow::PrivateScreenWindow(Context& ctx, ScreenWindowOptions options, QWidget* parent)
    : QDialog(parent), ctx_(ctx), options_(std::move(options)) {
  setWindowTitle(QString::fromStdString(options_.caption));
  // With CustomizeWindowHint Qt adds no title bar buttons by itself, so the ones wanted must be
  // listed.
  Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint;
  if (options_.minMaxButtons) flags |= Qt::WindowMinMaxButtonsHint;
  if (options_.onTop) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  setSizeGripEnabled(true);
  const QString icon = QString::fromStdString((ctx.folders().imagini / options_.icon).string());
  setWindowIcon(QIcon(icon));

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  pgf_ = new QTabWidget(this);
  pgf_->setObjectName("pgf");
  for (size_t i = 0; i < options_.tabs.size(); ++i) {
    auto* page = new QWidget(pgf_);
    page->setObjectName(i < options_.pageNames.size() ? QString::fromStdString(options_.pageNames[i])
                                                      : QString("Page%1").arg(i + 1));
    pgf_->addTab(page, QString::fromStdString(options_.tabs[i]));
  }
  v->addWidget(pgf_);
  if (options_.maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

QWidget* PrivateScreenWindow::page(int index) const { return pgf_->widget(index); }

int PrivateScreenWindow::exec() {
  // Leaves before QDialog::exec(), which would start a modal loop for a window that setVisible()
  // refuses to show.
  if (!ready_) return QDialog::Rejected;
  return QDialog::exec();
}

void PrivateScreenWindow::setVisible(bool visible) {
  if (visible && !ready_) {
    // A modeless screen that could not load goes away unseen.
    QTimer::singleShot(0, this, &QObject::deleteLater);
    return;
  }
  if (visible && options_.maximised && !placed_) {
    // The whole screen also where no window manager maximises it; one
    // that does keeps this as the restored size.
    placed_ = true;
    QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
    if (s) setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  QDialog::setVisible(visible);
}

void PrivateScreenWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (placed_ || options_.maximised) return;
  placed_ = true;
  // Centred on the main window, inside its screen.
  QRect around = parentWidget() ? parentWidget()->window()->frameGeometry() : QRect();
  if (!around.isValid() && screen()) around = screen()->availableGeometry();
  if (!around.isValid()) return;
  QRect r = frameGeometry();
  r.moveCenter(around.center());
  if (screen()) {
    const QRect avail = screen()->availableGeometry();
    // On a screen from 0 to 1919 a window 800 wide is held at 1119 at most. The lower bound is
    // applied last, so a window wider than the screen starts at its left edge.
    r.moveLeft(std::max(avail.left(), std::min(r.left(), avail.right() - r.width())));
    r.moveTop(std::max(avail.top(), std::min(r.top(), avail.bottom() - r.height())));
  }
  move(r.topLeft());
}

void PrivateScreenWindow::keyPressEvent(QKeyEvent* event) {
  // Taken here because QDialog would reject() the dialog on this key.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zelkor::privatescreens::ui
