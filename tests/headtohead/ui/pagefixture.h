/*
 * Lets a page test drive the program as a user would, with real mouse clicks on the league tree
 * and the compare button, and then read the grids, tables and state behind the window. The
 * accessors go through the current window at each call, so a reference taken before start() must
 * be fetched again after it. A typical test clicks a league, may set a jump from someGame(), calls
 * compare() and then looks at rows() and the selection.
 */
#pragma once
// The real main window over a copy of the small demo folder, at 1366x768,
// with the head-to-head page and the helpers its tests share.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidgetItem>

#include <cstdlib>
#include <memory>

#include "app/jumps.h"
#include "app/layouts.h"
#include "app/ui/leaguetreeview.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "data/coretables.h"
#include "headtohead/teams.h"
#include "headtohead/ui/headtoheadpage.h"
#include "platform/text.h"
#include "support/programwindow.h"

namespace zelkor::headtohead::uitest {

using football::Side;
using headtohead::ui::HeadToHeadPage;
using headtohead::ui::TeamCombo;

class HeadToHeadPageTest : public ::testing::Test, public zelkor::testing::ProgramWindow {
 protected:
  HeadToHeadPageTest() : ProgramWindow("zk-h2hui", {1366, 768}) {}
  // A start of the program over the folder; the window before it ends first.
  void start() { restart(); }
  Context& ctx() { return window->context(); }
  ProgramState& state() { return ctx().state(); }
  HeadToHeadPage& page() { return *static_cast<HeadToHeadPage*>(window->pgfMain()->page(app::PageFrame::H2h)); }

  // The parents are expanded first because an item in a collapsed branch has no rectangle to
  // click. Events are processed after the scroll so that the rectangle is the settled one, and
  // after the click so that queued work has run before the test looks.
  void clickNode(const QString& key) {
    app::LeagueTreeView* tree = window->navigation().tree();
    QTreeWidgetItem* item = tree->itemOf(key);
    ASSERT_TRUE(item) << key.toStdString();
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    tree->scrollToItem(item);
    QApplication::processEvents();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QApplication::processEvents();
  }
  void compare() {
    auto* b = window->findChild<app::PictureButton*>("cmdCompare");
    ASSERT_TRUE(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }
  int rows(Side side) { return page().grid(side)->model()->rowCount(); }
  const Table& teams() { return ctx().tables().at(zelkor::slot::echipe); }
  // The code must belong to a team in the table, since the result is dereferenced without a check.
  std::string nameOf(const std::string& code) { return teamOfCode(teams(), code)->name; }
  // A played game of the league with two teams of that league.
  app::JumpGame someGame(std::string_view league) {
    const Table& m = ctx().tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    // The first four characters of codmeci are the league, so "0101" matches a code that starts
    // 0101. The record found is read at once, so the league asked for must have such a game.
    const int r = m.locate([&](int rec) {
      return m.raw(f.codmeci, rec).substr(0, 4) == league && text::trim(m.raw(f.stare, rec)) == "J" &&
             text::trim(m.raw(f.sezonul, rec)) == "25";
    });
    return {std::string(text::trim(m.raw(f.codmeci, r))), std::string(text::trim(m.raw(f.codechipa1, r))),
            std::string(text::trim(m.raw(f.codechipa2, r)))};
  }
  // Does nothing unless ZK_SHOT_DIR is set, so an ordinary run writes no pictures.
  void keepShot(const std::string& name) {
    if (const char* dir = std::getenv("ZK_SHOT_DIR")) window->grab().save(QString(dir) + "/" + name.c_str() + ".png");
  }
};

}  // namespace zelkor::headtohead::uitest
