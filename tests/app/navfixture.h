#pragma once
// What the navigation tests share: a context over a temporary folder with
// the matches, leagues and translations in memory (on the noon of a fixed
// day, its prompter answering No unless scripted), a frame that records
// what the navigation does to the main window, and page hooks that count
// their calls.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/frame.h"
#include "data/context.h"
#include "support/testcontext.h"

namespace zelkor::app::navtest {

// A frame that keeps what was done to it. Windows answer from `answers`
// (by name, in turn); a window without answers is modal and closes with
// no value, unless it is listed in `modeless` (it then stays open until
// closeWindow()).
class RecordingFrame : public Frame {
 public:
  void showPage(int page) override { pages.push_back(page); }
  void setCaption(std::string_view text) override { caption = text; }
  void showArrow() override { flag = "arrowleft"; }
  void showFlag(std::string_view code) override { flag = std::string(code); }
  void setTutorialLink(const std::optional<std::string>& url) override { tutorial = url; }
  void collapseTree() override { ++treeCollapsed; }
  void collapseUpcomingGrid() override { ++gridCollapsed; }
  WindowAnswer openWindow(std::string_view name, const WindowArgs& args,
                          std::function<void()> onClosed) override;
  bool isWindowOpen(std::string_view name) const override { return open.count(std::string(name)) > 0; }
  bool raiseWindow(std::string_view name) override;
  void closeWindow(const std::string& name);

  int page() const { return pages.empty() ? 0 : pages.back(); }

  std::vector<int> pages;
  std::string caption;
  std::string flag;
  std::optional<std::string> tutorial = std::string("start");
  int treeCollapsed = 0, gridCollapsed = 0;
  struct Opened {
    std::string name;
    WindowArgs args;
  };
  std::vector<Opened> opened;
  std::vector<std::string> raised;
  std::map<std::string, std::deque<WindowAnswer>> answers;
  std::vector<std::string> modeless;
  std::map<std::string, std::function<void()>> open;  // standing windows and their close callbacks
};

// Page hooks that count their calls by name, in order.
struct CountingHooks {
  CountingHooks();
  PageHooks hooks;
  std::vector<std::string> calls;
  int count(const std::string& name) const;
  OddsWindows goalsOdds{};
  int tablesSubPage = 1;
  std::vector<int> tablesSubPages, settingsSubPages;
};

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  ProgramState& state() { return ctx().state(); }
  Table& matches();
  Table& leagues();
  Table& langres();

  // A match: game code, date, teams (codes and names), odds 1X2.
  int match(const std::string& codmeci, Date date, const std::string& home = "01001",
            const std::string& away = "01002", double cotaa = 0, double cotae = 0, double cotad = 0);
  // The catalogue's leagues as `campionate` records.
  void catalogueLeagues();
  Date today() const { return clock.at.date; }
};

}  // namespace zelkor::app::navtest
