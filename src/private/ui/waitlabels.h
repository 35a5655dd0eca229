#pragma once
// The wait labels of a customer screen's page: `lblwait` ("Please
// wait....this may take a while") and `lblwaitechipa`, the progress text,
// both hidden until a calculation starts. While one runs, the context's
// Progress is a ui::LongRun on `lblwaitechipa` with no bar: its texts are
// painted at most every poll interval and the last one always, and every
// input but painting is dropped, so no second run starts on the same
// tables. The progress text asks for no width of its own: a text longer
// than its row is cut with "..." (the label's text() stays whole), so no
// caption widens the window.
//
//   {
//     const WaitLabels::Shown shown = wait.show(ctx);  // labels up, "Processing..."
//     ... the engine's run, reporting through ctx.progress() ...
//   }                                                  // ended, labels hidden, whatever happened
//
// Esc is not armed by default: keepGoing() stays true and the key is
// swallowed. armEscape() makes Esc ask the LongRun's question, and a Yes
// ends the run's keepGoing().

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QObject>
#include <QLabel>
#include <QPointer>

#include <functional>
#include <memory>

#include "data/context.h"


namespace zelkor::privatescreens::ui {

class WaitLabels : public QObject {
  Q_OBJECT

 public:
  // Makes the two labels (hidden) as children of `parent`.
  WaitLabels(Prompter& prompter, QWidget* parent);
  ~WaitLabels() override;

  QLabel* waitLabel() const { return wait_; }
  QLabel* progressLabel() const { return progress_; }
  // The two labels side by side, `spacing` pixels apart, the progress text
  // taking the rest of the row.
  QHBoxLayout* makeRow(int spacing = 0) const;
  // The two labels one above the other, the progress text as wide as the
  // page: a window at its own size (an export screen) shows the whole of
  // a caption such as "Set 12-34 .Processing game no 1234 out of 5678".
  QVBoxLayout* makeStack() const;

  // The labels up with `text` for as long as it stands (the export's
  // caption while the save dialog stands), hidden however it ends.
  class Captioned {
   public:
    Captioned(WaitLabels& w, const QString& text);
    ~Captioned();
    Captioned(const Captioned&) = delete;
    Captioned& operator=(const Captioned&) = delete;

   private:
    WaitLabels& w_;
  };

  // Esc asks whether to stop when `confirmationsOn` says so, and stops at
  // once otherwise.
  void armEscape(std::function<bool()> confirmationsOn);
  bool escapeArmed() const;

  // The labels shown and the run begun for as long as it stands.
  class Shown {
   public:
    Shown(Shown&& other) noexcept;
    ~Shown();
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
    Shown& operator=(Shown&&) = delete;

   private:
    friend class WaitLabels;
    Shown(WaitLabels& labels, Context& ctx);
    WaitLabels* labels_;
    Context* ctx_;
    Progress* saved_;
    std::unique_ptr<ProgressRun> run_;  // the labels' run, ended with the guard
  };
  [[nodiscard]] Shown show(Context& ctx);
  bool running() const;

 private:
  class Run;
  QPointer<QLabel> wait_, progress_;
  std::unique_ptr<Run> run_;
};

}  // namespace zelkor::privatescreens::ui
