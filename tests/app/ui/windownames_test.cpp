// Every window name that a host, a menu or a launcher passes is known to the
// real main window's registry from the start: a window the program makes, or
// one outside it that says "not available". An unknown name would reach the
// global error handler, whose Cancel puts the data folder back.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/windownames.h"
#include "appui.h"
#include "ui/windowregistry.h"

namespace zelkor::app::uitest {
namespace {

// The window names written in the files that open windows by name.
std::set<std::string> namesPassedByOpeners() {
  const char* openers[] = {
      "src/advancedgoals/gamemenu.cpp",  "src/upcoming/ui/panels/gridactions.cpp", "src/app/launcher.cpp",
      "src/private/examplebuttons.h",    "src/app/windownames.cpp",
  };
  const std::regex literal("\"(frm[A-Za-z0-9_]+)\"");
  std::set<std::string> names;
  for (const char* file : openers) {
    std::ifstream in(std::string(ZK_TEST_SOURCE_DIR) + "/" + file);
    EXPECT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) names.insert((*it)[1]);
  }
  return names;
}

TEST(WindowNames, EveryNameAnOpenerPassesIsAWindowOrNotAvailableFromTheStart) {
  LoadedWindow lw;
  ui::WindowRegistry& reg = lw.window().windows();
  const std::set<std::string> names = namesPassedByOpeners();
  ASSERT_GT(names.size(), 40u);
  using Kind = ui::WindowRegistry::Kind;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Kind kind = reg.kindOf(name);
    EXPECT_NE(kind, Kind::Unknown);
    EXPECT_NE(kind, Kind::NotBuilt);
    const WindowName* listed = navigationWindow(name);
    // A listed window that is part of the program is one that a subsystem
    // registered, not a stand-in.
    if (listed && !listed->outside) { EXPECT_EQ(kind, Kind::Built); }
    if (kind != Kind::Outside) continue;
    lw.prompter.clear();
    const ui::OpenResult r = reg.open(name);
    EXPECT_EQ(r.status, ui::OpenResult::Status::NotAvailable);
    ASSERT_EQ(lw.prompter.told().size(), 1u);
    EXPECT_NE(lw.prompter.toldLines()[0].find("is not available in this program."), std::string::npos)
        << lw.prompter.toldLines()[0];
  }
}

}  // namespace
}  // namespace zelkor::app::uitest
