#pragma once
// What the widget tests share: one QApplication for the test program
// (made before the first test, removed after the last) and a prompter that
// answers from a script and records what it was asked.

#include <gtest/gtest.h>

#include <QApplication>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace zelkor::uitest {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char name[] = "test_ui";
      static char* argv[] = {name, nullptr};
      app_ = new QApplication(argc, argv);
    }
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

inline ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

struct Asked {
  std::string kind;  // "tell", "ask", "input"
  std::string title;
  std::string text;
  Icon icon = Icon::Information;
};

class ScriptedPrompter : public Prompter {
 public:
  std::deque<bool> answers;               // for ask(); empty = No
  std::deque<std::optional<std::string>> inputs;
  std::vector<Asked> asked;
  std::function<void()> whileAsking;      // runs inside ask(), as a modal box would

  void tell(Icon icon, std::string_view title, std::string_view text) override {
    asked.push_back({"tell", std::string(title), std::string(text), icon});
  }
  bool ask(std::string_view title, std::string_view text, Icon icon) override {
    asked.push_back({"ask", std::string(title), std::string(text), icon});
    if (whileAsking) whileAsking();
    if (answers.empty()) return false;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> input(std::string_view title, std::string_view label,
                                   std::string_view) override {
    asked.push_back({"input", std::string(title), std::string(label), Icon::Question});
    if (inputs.empty()) return std::nullopt;
    auto v = inputs.front();
    inputs.pop_front();
    return v;
  }
  int questions() const {
    int n = 0;
    for (const Asked& a : asked) n += a.kind == "ask";
    return n;
  }
};

}  // namespace zelkor::uitest

#include <cstdio>

#include "data/table.h"

namespace zelkor::uitest {

// A small work table as the grids show them: a country code for the flag,
// a name, points, an average, a date and a logical.
inline Table teamsTable(int n, const std::string& name = "clsgridtest") {
  Table t(name, {C("codsteag", 2), C("nume", 20), N("puncte", 5), N("medie", 6, 2), D("data"),
                 L("activ")});
  Field cod = t.field("codsteag"), nume = t.field("nume"), puncte = t.field("puncte"),
        medie = t.field("medie"), data = t.field("data"), activ = t.field("activ");
  for (int i = 1; i <= n; ++i) {
    int r = t.append();
    char code[8];
    std::snprintf(code, sizeof code, "%02d", (i - 1) % 47 + 1);
    t.setStr(cod, r, code);
    t.setStr(nume, r, "Team " + std::to_string(i));
    t.setNum(puncte, r, i * 3 % 100);
    t.setNum(medie, r, (i % 700) / 7.0);
    t.setDate(data, r, Date::fromYmd(2025, 1 + i % 12, 1 + i % 28));
    t.setFlag(activ, r, i % 2 == 0);
  }
  return t;
}

}  // namespace zelkor::uitest
