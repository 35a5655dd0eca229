// The pages are built before the load step reads the settings and the
// release, so what a page shows of either is set when it is shown: a "?"
// button decided at build time stayed visible with the help option off,
// and the value rating's seasons stopped at 2024 on a release of 2025.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QSpinBox>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"
#include "support/programwindow.h"

namespace zelkor::app::uitest {
namespace {

using zelkor::testing::ProgramWindow;

// Every page of the frame but the players' page, which is not built.
std::vector<int> builtPages() {
  std::vector<int> out;
  for (int n = 1; n <= PageFrame::kPages; ++n)
    if (n != PageFrame::Players) out.push_back(n);
  return out;
}

TEST(StartState, NoHelpButtonShowsOnAnyPageWhileTheHelpOptionIsOff) {
  ProgramWindow p("zk-start-help", QSize(1366, 768));
  p.window->context().settings().settingswrite("OptionHelp", "NO");
  p.restart();
  ASSERT_EQ(p.window->context().state().options.vphelpbutton, 0);
  std::vector<std::string> shown;
  for (int n : builtPages()) {
    p.window->pgfMain()->showPage(n);
    QApplication::processEvents();
    for (QAbstractButton* b : p.window->pgfMain()->page(n)->findChildren<QAbstractButton*>())
      if (b->text().trimmed() == "?" && b->isVisible())
        shown.push_back(std::to_string(n) + " " + b->objectName().toStdString());
  }
  EXPECT_EQ(shown, std::vector<std::string>{});
  // And with the option on, the same buttons show again.
  p.window->context().settings().settingswrite("OptionHelp", "YES");
  p.restart();
  p.window->pgfMain()->showPage(PageFrame::Goals);
  QApplication::processEvents();
  const auto buttons = p.window->pgfMain()->page(PageFrame::Goals)->findChildren<QAbstractButton*>("Command2");
  EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isVisible(); }));
}

TEST(StartState, TheValueRatingSeasonsRunToTheReleasesCurrentSeason) {
  ProgramWindow p("zk-start-seasons", QSize(1366, 768));
  const auto& sel = p.window->context().state().selection;
  const int current = 2000 + std::max(sel.vpsezoncurentnr, sel.vpsezoncurentnrv);
  ASSERT_GE(current, 2025);
  p.window->pgfMain()->showPage(PageFrame::RatingV);
  QApplication::processEvents();
  QWidget* page = p.window->pgfMain()->page(PageFrame::RatingV);
  auto* first = page->findChild<QSpinBox*>("spnseason1");
  auto* last = page->findChild<QSpinBox*>("spnseason2");
  ASSERT_TRUE(first && last);
  EXPECT_EQ(last->maximum(), current);
  EXPECT_EQ(first->maximum(), current);
  EXPECT_EQ(first->minimum(), 2005);
  // The release's six seasons before the current one, as at opening.
  EXPECT_EQ(first->value(), current - 6);
  EXPECT_EQ(last->value(), current - 1);
  // The current season can be chosen, and a later visit keeps the choice.
  last->setValue(current);
  p.window->pgfMain()->showPage(PageFrame::Home);
  p.window->pgfMain()->showPage(PageFrame::RatingV);
  EXPECT_EQ(last->value(), current);
}

}  // namespace
}  // namespace zelkor::app::uitest
