#pragma once
// The base of the main window's pages: a page computes on its visit only
// when its inputs changed since it last computed, and that rule lives here
// rather than in every page.
//
// The frame calls visit() each time it shows the page. A page computes
// then when it is stale: at its first visit, and, for a page that follows
// the selection, after every markStale() (the league tree, the selector or
// a jump from another page). Its own buttons call recompute(). The flag may
// be one of the program-wide first-visit flags (`vptables`, ...), so code
// that clears that flag makes the page compute on its next visit.

#include <QWidget>

namespace zelkor::ui {

class Page : public QWidget {
  Q_OBJECT

 public:
  enum class Refresh {
    WhenStale,       // first visit and after every markStale()
    FirstVisitOnly,  // first visit; afterwards only on its own buttons
    EveryVisit,      // each time the page is shown
  };

  explicit Page(Refresh refresh = Refresh::WhenStale, QWidget* parent = nullptr);

  // Uses a program-wide "computed" flag instead of the page's own: false
  // means stale. The flag must live longer than the page.
  void bindFlag(bool& computed);

  Refresh refresh() const { return refresh_; }
  bool isStale() const { return !*computed_; }

  // The page is shown: computes when stale (or always, for EveryVisit).
  void visit();
  // Its inputs changed; ignored by a page that computes once.
  void markStale();
  // Computes now, whatever the flag says.
  void recompute();

 signals:
  void computed();

 protected:
  // The page's one computation: read the controls, run the engine, bind
  // the grids. A Failure it does not catch leaves the page stale.
  virtual void compute() = 0;

 private:
  void run();

  Refresh refresh_;
  bool own_ = false;
  bool* computed_ = &own_;
  bool running_ = false;
};

// The page of a subsystem that is not built yet.
class NotBuiltPage : public Page {
  Q_OBJECT

 public:
  explicit NotBuiltPage(const QString& title, QWidget* parent = nullptr);

 protected:
  void compute() override {}
};

}  // namespace zelkor::ui
