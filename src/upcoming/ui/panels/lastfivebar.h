#pragma once
// The last-five-results controls of the upcoming page: the kind list
// `cmbwdl`, the threshold `spnwdl` and `cmdrefreshwdl`, which run the
// recompute of the ten code columns; and the custom conditions window
// `frmcustomwdl`.

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/context.h"
#include "platform/hookstates.h"
#include "ui/spinbox.h"
#include "upcoming/panels/lastfive.h"

namespace zelkor::upcoming::ui {

struct LastFiveHost {
  std::function<const std::vector<int>&()> shown;  // the rows the filter shows
  std::function<void(bool)> showColumns;           // grid columns 72 to 81
  std::function<void()> rebind;                    // the grid bound again, on its first row
  std::function<LastFiveOptions()> rangeOptions;   // venue, period and minutes of the range page
  // `frmcustomwdl`: "0" for cancel.
  std::function<std::string()> openCustom;
};

// Every callback, which the upcoming page fills (platform/hookstates.h).
inline HookStates hookStates(const LastFiveHost& h) {
  const auto& [shown, showColumns, rebind, rangeOptions, openCustom] = h;
  return {ZK_HOOK(shown), ZK_HOOK(showColumns), ZK_HOOK(rebind), ZK_HOOK(rangeOptions), ZK_HOOK(openCustom)};
}

class LastFiveBar : public QWidget {
  Q_OBJECT

 public:
  LastFiveBar(Context& ctx, LastFiveHost host, QWidget* parent = nullptr);
  // What the page gave, for the main window's test.
  const LastFiveHost& host() const { return host_; }

  // The kind list's change: recompute for the entry shown.
  void recompute();
  // "REFRESH!": back on "Last 5 results", the columns hidden.
  void reset();

  QComboBox* kinds() const { return cmbwdl_; }
  zelkor::ui::SpinBox* threshold() const { return spnwdl_; }
  QPushButton* refresh() const { return cmdrefreshwdl_; }
  LastFive& engine() { return five_; }

 private:
  void sideControls(bool shown);
  Context& ctx_;
  LastFiveHost host_;
  QComboBox* cmbwdl_;
  zelkor::ui::SpinBox* spnwdl_;
  QPushButton* cmdrefreshwdl_;
  LastFive five_;
};

// `frmcustomwdl`: three conditions for the matches the team played at
// home and three for its away matches, each checked as typed (green when
// it compiles over the match fields, pink when not; empty is ".F."). OK,
// allowed only without a pink box, writes the six program-wide texts and
// closes with "1"; Cancel closes with "0".
class CustomWdlDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CustomWdlDialog(Context& ctx, QWidget* parent = nullptr);
  QLineEdit* condition(int i) const { return edits_[size_t(i)]; }  // 0-2 home (1, X, 2), 3-5 away
  QPushButton* ok() const { return ok_; }
  void confirm();

 private:
  void check();
  Context& ctx_;
  std::array<QLineEdit*, 6> edits_{};
  QPushButton* ok_;
};

}  // namespace zelkor::upcoming::ui
