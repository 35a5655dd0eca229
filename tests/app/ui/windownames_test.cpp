// Every window name that a host, a menu or a launcher passes is known to the
// real main window's registry from the start: a window the program makes, or
// one outside it that says "not available". An unknown name would reach the
// global error handler, whose Cancel puts the data folder back.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/windownames.h"
#include "appui.h"
#include "ui/windowregistry.h"

namespace zelkor::app::uitest {
namespace {

// Every quoted "frm..." name of a text: "frm" and at least one letter,
// digit or underscore between two double quotes.
void addQuotedWindowNames(const std::string& s, std::set<std::string>& names) {
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = s.find("\"frm"); at != std::string::npos; at = s.find("\"frm", at + 1)) {
    size_t end = at + 4;
    while (end < s.size() && word(s[end])) ++end;
    if (end > at + 4 && end < s.size() && s[end] == '"') names.insert(s.substr(at + 1, end - at - 1));
  }
}

// The window names written in the files that open windows by name.
std::set<std::string> namesPassedByOpeners() {
  const char* openers[] = {
      "src/advancedgoals/gamemenu.cpp",  "src/upcoming/ui/panels/gridactions.cpp", "src/app/launcher.cpp",
      "src/private/examplebuttons.h",    "src/app/windownames.cpp",
  };
  std::set<std::string> names;
  for (const char* file : openers) {
    std::ifstream in(std::string(ZK_TEST_SOURCE_DIR) + "/" + file);
    EXPECT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    addQuotedWindowNames(text.str(), names);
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
