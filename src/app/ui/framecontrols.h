#pragma once
// The frame controls beside the selection caption: "Hide leagues"
// (`cmdhide`), the two buttons that enlarge the grid of coming matches
// (`cmdextend` downwards, `cmdextend1` both ways), the "Video tutorial"
// link (`_hlinktutorials`), the backup reminder and its "Backup" button
// (`cmdadd`).
//
// The tree's state is kept here ("H" shown, "S" hidden); the grid's state
// is the program-wide `vpupcominggridextended`, shared by both enlarge
// buttons, so either one collapses a grid the other enlarged. The upcoming
// page is reached through the hooks below, which the main window fills.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "platform/hookstates.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace zelkor {
class Context;
}

namespace zelkor::app {

class FrameControls : public QWidget {
  Q_OBJECT

 public:
  FrameControls(Context& ctx, QWidget* parent = nullptr);

  // What the enlarge buttons do to the upcoming page.
  struct UpcomingHooks {
    // The grid as high as the page frame less 5 (enlarged) or less 380,
    // and for the two-way button also as wide as the frame less 5 or 393.
    std::function<void(bool enlarged, bool wide)> grid;
    // These two stay empty: the page's `grid` hides the band and the
    // right column that hold the date pickers and shows `cmdrefresh1`
    // itself, so there is nothing left for them to do.
    std::function<void(bool shown)> datePickers;   // cntrange.date0..date2
    std::function<void(bool shown)> refreshButton;  // cmdrefresh1
  } upcoming;
  // The tree and its selector: hidden or shown (`selector` only when its
  // league list holds a league).
  std::function<void(bool shown)> showTree;
  // The hooks above that the navigation fills, for the main window's
  // test (platform/hookstates.h).
  HookStates hookStates() const {
    const auto& [grid, datePickers, refreshButton] = upcoming;
    (void)datePickers, (void)refreshButton;  // meant to stay empty
    return {ZK_HOOK(grid), ZK_HOOK(showTree)};
  }

  // ---- the buttons ----
  void cmdhideClick();
  void cmdextendClick();
  void cmdextend1Click();
  // The toolbar's Upcoming button: an enlarged grid back to its size.
  void collapseUpcoming();
  bool treeShown() const { return tag_ == 'H'; }
  char tag() const { return tag_; }

  // The tutorial link's address, or hidden.
  void setTutorial(const std::optional<std::string>& url);
  std::optional<std::string> tutorial() const { return tutorial_; }

  // The captions in the interface language (after the settings are read).
  void translate();

  QPushButton* cmdhide() const { return hide_; }
  QPushButton* cmdextend() const { return extend_; }
  QPushButton* cmdextend1() const { return extend1_; }
  QToolButton* hlinktutorials() const { return link_; }
  QPushButton* cmdadd() const { return add_; }

 signals:
  void backupClicked();

 private:
  void setCaption(QPushButton* button, const char* english);
  void hideTree();
  void enlarge(bool wide);
  void restore(bool wide);

  Context& ctx_;
  QPushButton* hide_;
  QPushButton* extend_;
  QPushButton* extend1_;
  QToolButton* link_;
  QLabel* reminder_;
  QPushButton* add_;
  char tag_ = 'H';
  bool extendCollapse_ = false;   // cmdextend reads "Collapse"
  bool extend1Collapse_ = false;  // cmdextend1 reads "Collapse <>"
  std::optional<std::string> tutorial_;
};

}  // namespace zelkor::app
