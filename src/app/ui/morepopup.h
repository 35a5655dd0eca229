#pragma once
// The More popup `cntmorebuttons`: a panel over the main window, hidden at
// start, with eleven picture buttons for the pages and windows that have no
// toolbar button. It stays shown while the pointer is over it and hides
// when the pointer leaves it.

#include <QFrame>

#include <vector>

#include "platform/files.h"

namespace zelkor::app {

class PictureButton;

struct MoreButton {
  const char* name;  // cmdfilters ...
  const char* stem;
  const char* hint;
};
const std::vector<MoreButton>& moreButtonList();

class MorePopup : public QFrame {
  Q_OBJECT

 public:
  MorePopup(const Path& imagini, QWidget* parent);

  // `cntmorebuttons.Init`: the pictures of the toolbar style `vptipmeniu`.
  void init(int menuStyle);
  PictureButton* button(const QString& name) const;
  const std::vector<PictureButton*>& buttons() const { return buttons_; }

  // Shown in front, just below `anchor` (the More button), inside the
  // window.
  void showBelow(QWidget* anchor);

 signals:
  void clicked(const QString& name);
  void hinted(const QString& text);

 protected:
  void leaveEvent(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  std::vector<PictureButton*> buttons_;
};

}  // namespace zelkor::app
