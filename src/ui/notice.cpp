/*
 * Builds three modal notice dialogs and returns them without showing them, so the caller decides
 * when to open one and owns it when there is no parent. Each maker starts from the same bare
 * frame, stacks its labels and buttons in a column, and centres the window last. The survey and
 * season notices share one closing row whose result is written when the dialog finishes; the
 * filter notice has a plain OK button and stores nothing.
 */
#include "ui/notice.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zelkor::ui {

namespace {

QDialog* frame(QWidget* parent, const char* name, const QString& caption) {
  // With CustomizeWindowHint the title bar gets only the parts listed here, so a button left out
  // of this list does not appear.
  auto* d = new QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  d->setObjectName(name);
  d->setWindowTitle(caption);
  d->setModal(true);
  // Closing only hides the dialog, so a caller can still read its closeValue property afterwards;
  // the parent or the caller has to delete it.
  d->setAttribute(Qt::WA_DeleteOnClose, false);
  return d;
}

QLabel* text(QWidget* parent, const QString& s) {
  auto* l = new QLabel(s, parent);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  // A wrapping label can be squeezed very narrow by its layout; this floor keeps the lines
  // readable.
  l->setMinimumWidth(340);
  return l;
}

void addLogo(QBoxLayout* layout, QWidget* parent, const QPixmap& logo) {
  if (logo.isNull()) return;
  auto* l = new QLabel(parent);
  l->setObjectName("imgLogo");
  // Only a logo taller than 96 pixels is scaled, keeping its proportions: 200x192 becomes 100x96,
  // while 50x40 stays as it is.
  l->setPixmap(logo.height() > 96 ? logo.scaledToHeight(96, Qt::SmoothTransformation) : logo);
  l->setAlignment(Qt::AlignCenter);
  layout->addWidget(l);
}

void centre(QDialog* d) {
  // The size must be final before the position is worked out, so this runs after the last widget
  // is added. On an available area of 1920x1040 at the origin, a 400x300 dialog goes to (759,
  // 369).
  d->adjustSize();
  if (QScreen* s = d->screen() ? d->screen() : QGuiApplication::primaryScreen())
    d->move(s->availableGeometry().center() - QPoint(d->width() / 2, d->height() / 2));
}

// The check box and the closing button of the notices that remember.
void addRemember(QDialog* d, QVBoxLayout* layout, const QString& buttonText, StoreValue store) {
  auto* check = new QCheckBox("Do not show this again.", d);
  check->setObjectName("chkDoNotShow");
  auto* close = new QPushButton(buttonText, d);
  close->setObjectName("cmdClose");
  close->setDefault(true);
  layout->addWidget(check);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(close);
  layout->addLayout(row);
  // The window's own close button remembers the same way.
  QObject::connect(d, &QDialog::finished, d, [d, check, store] {
    // Runs however the dialog is finished, Esc included, so closing with the box unticked also
    // writes a value. An empty store leaves only the property.
    std::string v = check->isChecked() ? "0" : "1";
    d->setProperty("closeValue", QString::fromStdString(v));
    if (store) store(v);
  });
  // accept() finishes the dialog, which is what triggers the handler above.
  QObject::connect(close, &QPushButton::clicked, d, &QDialog::accept);
}

}  // namespace

QDialog* makeSurveyNotice(QWidget* parent, UrlOpener& urls, std::string surveyUrl,
                          const QPixmap& logo, StoreValue store) {
  QDialog* d = frame(parent, "frmmessagesurvey", "Support the project!");
  auto* layout = new QVBoxLayout(d);
  addLogo(layout, d, logo);
  layout->addWidget(text(d, "Thank you for using my software. "));
  auto* link = new QPushButton("Click here to  participate in the survey!.", d);
  link->setObjectName("hypSurvey");
  link->setFlat(true);
  link->setCursor(Qt::PointingHandCursor);
  link->setStyleSheet("QPushButton { color: palette(link); text-decoration: underline; border: none; }");
  // The address is copied into the handler because the parameter is gone by the time of a click,
  // but the opener is held by reference and must outlive the dialog. A click leaves the notice
  // open.
  QObject::connect(link, &QPushButton::clicked, d, [&urls, surveyUrl] { urls.open(surveyUrl); });
  layout->addWidget(link, 0, Qt::AlignLeft);
  addRemember(d, layout, "Close this window ", std::move(store));
  centre(d);
  return d;
}

QDialog* makeSeasonNotice(QWidget* parent, StoreValue store) {
  QDialog* d = frame(parent, "frmmessageseason", "Important !");
  auto* layout = new QVBoxLayout(d);
  auto* head = text(d, "Important message !");
  QFont f = head->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  head->setFont(f);
  layout->addWidget(head);
  layout->addWidget(text(d,
      "Thank you for using the program.\n\n"
      "In the coming weeks the database changes over to the new season. While this lasts, "
      "the data updates may be late or interrupted now and then."));
  layout->addWidget(text(d, "Thank you for understanding!"));
  addRemember(d, layout, "OK", std::move(store));
  centre(d);
  return d;
}

QDialog* makeFilterNotice(QWidget* parent, const QPixmap& logo) {
  QDialog* d = frame(parent, "frmmessagefilter", "Support the project!");
  auto* layout = new QVBoxLayout(d);
  addLogo(layout, d, logo);
  layout->addWidget(text(d,
      "Thank you for your support!\n\n"
      "On request I can build a filter of your own for a one-off fee, or a private filter, "
      "kept for you alone, for a higher fee."));
  auto* ok = new QPushButton("OK", d);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  layout->addLayout(row);
  centre(d);
  return d;
}

}  // namespace zelkor::ui
