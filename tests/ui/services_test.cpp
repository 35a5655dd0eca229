// Links: only web addresses reach the browser.

#include <gtest/gtest.h>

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

TEST(UrlOpener, ReportsALaunchThatFailed) {
  QtUrlOpener opener([](const QUrl&) { return false; });
  EXPECT_FALSE(opener.open("https://example.com"));
}

}  // namespace
}  // namespace zelkor::ui
