#pragma once
// The events dialog `frmsetrating2` (" Manage events"): the list of the
// user's named events (`lstevent`), the current event's editors
// (`txtEvent`, `Edtcomments`, four spinners of -50 to 50 in steps of 5)
// and "Add event", "Modify event", "Delete event", "Return ". It works on
// the open `ratingev` directly: every change is stored at once, and
// "Return " only closes. A failed write is told with its cause; the
// dialog stays open.

#include <QDialog>

#include <array>

#include "data/context.h"
#include "ratingmaker/eventsbook.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

namespace zelkor::ratingmaker::ui {

class EventsDialog : public QDialog {
  Q_OBJECT

 public:
  EventsDialog(Context& ctx, Table& ratingev, QWidget* parent = nullptr);

  int current() const { return current_; }
  void add();
  void modify();
  void remove();

  QListWidget* list() const { return list_; }

 private:
  // The list filled again with `current` made current and shown (0: none).
  void refill(int current);
  void choose(int position);
  void showCurrent();  // zzshowevent
  NamedEvent editors() const;
  void failed(const Failure& e);

  Context& ctx_;
  EventsBook book_;
  int current_ = 0;
  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QPlainTextEdit* description_ = nullptr;
  std::array<QSpinBox*, kStrengths> effects_{};
};

}  // namespace zelkor::ratingmaker::ui
