#pragma once
// A resizable scroll area that passes over a layout request changing
// nothing. A label of the scrolled widget that shows another text of the
// same size still asks its layout to be done again, and the request
// climbs to the viewport; the plain scroll area then lays out its bars and
// repaints itself and both bars whole, a cost each click on a list pays
// for a few figures. Here the request goes through only when something the
// area's layout reads moved since it was last laid out: the widget's size
// hints, limits, policy, height for its width or size, or the viewport's
// room.

#include <QScrollArea>
#include <QSizePolicy>

#include <optional>

namespace zelkor::ui {

class SteadyScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  // Takes `content`, resized with the area, with no frame.
  explicit SteadyScrollArea(QWidget* content, QWidget* parent = nullptr);

 protected:
  bool viewportEvent(QEvent* event) override;
  // A resize of the area or of its widget lays the area out too: what it
  // was made from is kept from there.
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the area's layout of its widget and bars is made from.
  struct Constraints {
    QSize hint, minimumHint, minimum, maximum, size, viewport, room;
    QSizePolicy policy;
    int heightForWidth = -1;
    bool operator==(const Constraints&) const = default;
  };
  Constraints constraints() const;

  std::optional<Constraints> laidOut_;
};

}  // namespace zelkor::ui
