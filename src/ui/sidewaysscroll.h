#pragma once
// A strip of panels that scrolls sideways only: as tall as its panels
// want, and its scroll bar while it shows one, following them whenever
// they change (a market that shows more rows of a panel), so that a window
// too narrow for the panels scrolls them across instead of cutting their
// captions, and a wide one gives no pixel of height away.

#include <QScrollArea>

namespace zelkor::ui {

class SidewaysScroll : public QScrollArea {
  Q_OBJECT

 public:
  // Takes `content`, which keeps at least the width its layout needs.
  explicit SidewaysScroll(QWidget* content, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool needsBar() const;
  int stripHeight() const;

  bool barShown_ = false;
};

}  // namespace zelkor::ui
