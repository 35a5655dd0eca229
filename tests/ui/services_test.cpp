// Links: only web addresses reach the browser, and one that nothing opens
// is shown to the user to copy.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/services.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

TEST(UrlOpener, OpensOnlyWebAddresses) {
  std::vector<QUrl> launched;
  QtUrlOpener opener([&](const QUrl& u) {
    launched.push_back(u);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://www.youtube.com/watch?v=abc", true},
      {"http://example.com/forum", true},
      {"HTTPS://Example.com/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(1)", false},
      {"ftp://example.com/x", false},
      {"mailto:someone@example.com", false},
      {"http:/no-host", false},
      {"https://", false},
      {"www.example.com", false},
      {"http://exa mple.com", false},
      {" https://example.com", false},
      {"https://example.com/\nfile:///x", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    size_t before = launched.size();
    EXPECT_EQ(opener.open(c.url), c.opens);
    EXPECT_EQ(launched.size(), before + (c.opens ? 1 : 0));
  }
  ASSERT_FALSE(launched.empty());
  EXPECT_EQ(launched[0].toString(), "https://www.youtube.com/watch?v=abc");
}

TEST(UrlOpener, ALaunchThatFailedShowsTheAddressToCopy) {
  QtUrlOpener opener([](const QUrl&) { return false; });
  // Answers the box that stands, if any (the timer is the test's own, so
  // nothing of it outlives the test).
  int boxes = 0;
  QString text;
  Qt::TextInteractionFlags flags;
  QTimer answer;
  answer.setSingleShot(true);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    ++boxes;
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    text = box->text();
    flags = box->textInteractionFlags();
    box->button(QMessageBox::Ok)->click();
  });
  answer.start(0);
  EXPECT_FALSE(opener.open("https://example.com/forum?id=7"));
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(text.contains("https://example.com/forum?id=7")) << text.toStdString();
  EXPECT_TRUE(flags & Qt::TextSelectableByMouse);
  // A refused address is no failure to open: no box.
  answer.start(0);
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  QApplication::processEvents();
  EXPECT_EQ(boxes, 1);
}

}  // namespace
}  // namespace zelkor::ui
