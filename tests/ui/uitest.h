#pragma once
// What the widget tests share: one QApplication for the test program
// (made before the first test, removed after the last) and a small work
// table as the grids show them.

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "data/table.h"
#include "ui/tablemodel.h"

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

// One column per field of teamsTable, each `width` pixels wide, captioned
// `prefix` and the field's name.
inline std::vector<ui::GridColumn> teamsColumns(const QString& prefix, int width) {
  std::vector<ui::GridColumn> cols;
  for (const char* f : {"codsteag", "nume", "puncte", "medie", "data", "activ"}) {
    ui::GridColumn c;
    c.field = f;
    c.caption = prefix + f;
    c.width = width;
    cols.push_back(c);
  }
  return cols;
}

}  // namespace zelkor::uitest
