#pragma once
// The free-text filter of the Upcoming page: the box `edtfilter` beside
// " Filter the table:", checked at every change (green and Refresh
// enabled, or pink and Refresh disabled), its Apply `cmdfilter`, the
// history arrows "<" and ">" over `baze/upcomingfilters`, and the
// "? Forum" link. A typed text is only ever compiled by the list filters'
// dialect, never run.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string>

#include "data/context.h"
#include "football/expression.h"

namespace zelkor::upcoming::ui {

// A condition box's background: light green RGB(225,255,196) when the text
// is usable, light pink RGB(255,225,225) when not.
void paintValidity(QLineEdit* box, bool valid);

class FilterBox : public QWidget {
  Q_OBJECT

 public:
  // `install` puts the compiled condition on the list in place of any
  // other filter, writes the counter, makes the first passing game
  // current and paints the grid.
  using Install = std::function<void(expr::Program, std::string text)>;
  FilterBox(Context& ctx, Install install, QWidget* parent = nullptr);

  // The box set by code and checked, not applied (the configuration
  // load's ".T.").
  void setFilterText(const QString& text);
  // `cmdfilter`'s click.
  void apply();
  // "<" and ">".
  void newer();
  void older();

  std::function<void()> openHelp;  // "? Forum"

  QLineEdit* edit() const { return edtfilter_; }
  QPushButton* applyButton() const { return cmdfilter_; }
  int historyPosition() const { return position_; }

 private:
  void check();
  Table* history();
  void show(int entry);

  Context& ctx_;
  Install install_;
  QLineEdit* edtfilter_ = nullptr;
  QPushButton* cmdfilter_ = nullptr;
  QPushButton* command8_ = nullptr;
  QPushButton* command10_ = nullptr;
  int position_ = 1;
  bool overLimit_ = false;
};

}  // namespace zelkor::upcoming::ui
