#pragma once
// The page frame `pgfMain` of the main window: fifteen pages by fixed
// number, one visible at a time, no tabs. Each subsystem installs its page
// at its number (replacing the placeholder that says it is not built yet)
// and may add a loader that runs each time the page is brought to the
// front by a button (showPage()); the page itself computes on its visit as its
// Refresh rule says (ui/page.h).
//
//   frame.install(PageFrame::Tables, new TablesPage(ctx, ...));
//   frame.setLoader(PageFrame::Settings, [&] { settingsPage->enter(); });
//   frame.showPage(PageFrame::Tables);  // front, then visit and loader

#include <QStackedWidget>

#include <array>
#include <functional>
#include <string_view>

#include "ui/page.h"

namespace zelkor::app {

class PageFrame : public QStackedWidget {
  Q_OBJECT

 public:
  enum Number {
    Home = 1,
    Tables = 2,
    H2h = 3,
    Upcoming = 4,
    Stat = 5,
    Rating = 6,
    Players = 7,
    Reports = 8,
    Updates = 9,
    Settings = 10,
    Wc = 11,
    Goals = 12,
    Upsets = 13,
    Filters = 14,
    RatingV = 15,
  };
  static constexpr int kPages = 15;

  explicit PageFrame(QWidget* parent = nullptr);

  // The page's name (`pagHome` ... `PagRatingV`) and the module it shows.
  static std::string_view pageName(int number);
  static const char* moduleTitle(int number);
  // 0 for a name that is no page of the frame.
  static int numberOf(std::string_view pageName);

  ui::Page* page(int number) const;
  ui::Page* page(std::string_view pageName) const { return page(numberOf(pageName)); }
  // Puts `page` at `number` (it takes the page's name and the frame takes
  // ownership); the placeholder that stood there goes.
  void install(int number, ui::Page* page);
  void setLoader(int number, std::function<void()> loader);
  // The loader of a page, empty when none was set; the toolbar runs it at
  // the page's loader step (navigationui.h).
  const std::function<void()>& loader(int number) const;

  // ---- bringing a page to the front ----
  // The frame's active-page number (1 to 15), as the buttons set it; the
  // page only becomes visible, nothing computes.
  int activePage() const;
  void setActivePage(int number);
  // The same by the page object itself.
  void bringToFront(ui::Page* page);
  // A button's way: to the front, then the page's visit and its loader.
  void showPage(int number);

 signals:
  void activePageChanged(int number);
  // The pointer moves over the bare background of the Tables page, which
  // empties the status line.
  void tablesPageHovered();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void check(int number);
  void watch(ui::Page* page, int number);
  std::array<ui::Page*, kPages> pages_{};
  std::array<std::function<void()>, kPages> loaders_;
};

}  // namespace zelkor::app
