#include "app/links.h"

#include <array>

namespace zelkor::app {

namespace {

// The maker's addresses. The host stands under the name reserved for
// examples until the maker's own pages are known, so that no link leads to
// a stranger's site.
struct LinkRow {
  Link link;
  std::string_view address;
};

constexpr std::array<LinkRow, 16> kLinks = {{
    {Link::Forum, "https://www.zelkor.example/forum/"},
    {Link::SupportTicket, "https://support.zelkor.example/"},
    {Link::Newsletter, "https://www.zelkor.example/subscribe/"},
    {Link::Contact, "https://www.zelkor.example/#contact"},
    {Link::Videos, "https://video.zelkor.example/channel/zelkor"},
    {Link::ConnectExcel, "https://www.zelkor.example/connect-excel/"},
    {Link::Twitter, "https://twitter.zelkor.example/zelkor"},
    {Link::Facebook, "https://facebook.zelkor.example/zelkor"},
    {Link::Telegram, ""},  // the maker has no Telegram page: the picture link stays hidden
    {Link::Discord, "https://discord.zelkor.example/invite/zelkor"},
    {Link::DownloadPage, "https://www.zelkor.example/download/"},
    {Link::FilterHelp, "https://www.zelkor.example/forum/upcoming-filter/"},
    {Link::UpcomingTutorial1, "https://video.zelkor.example/watch/upcoming-views"},
    {Link::UpcomingTutorial2, "https://video.zelkor.example/watch/upcoming-odds"},
    {Link::UpcomingTutorial3, "https://video.zelkor.example/watch/upcoming-refresh"},
    {Link::AdvancedGoalsForum, "https://www.zelkor.example/forum/advanced-goals/"},
}};

// The examples' launcher's pages, in the order of their exports 7 to 16.
constexpr std::array<LinkRow, 10> kLauncherLinks = {{
    {Link::LauncherForum7, "https://www.zelkor.example/forum/private-export-7/"},
    {Link::LauncherForum8, "https://www.zelkor.example/forum/private-export-8/"},
    {Link::LauncherForum9, "https://www.zelkor.example/forum/private-export-9/"},
    {Link::LauncherForum10, "https://www.zelkor.example/forum/private-export-10/"},
    {Link::LauncherForum11, "https://www.zelkor.example/forum/private-export-11/"},
    {Link::LauncherExport12, "https://www.zelkor.example/forum/private-export-12/"},
    {Link::LauncherVideo13, "https://video.zelkor.example/watch/private-export-13"},
    {Link::LauncherVideo14, "https://video.zelkor.example/watch/private-export-14"},
    {Link::LauncherVideo15, "https://video.zelkor.example/watch/private-export-15"},
    {Link::LauncherVideo16, "https://video.zelkor.example/watch/private-export-16"},
}};

// Tutorial videos by module: English, Italian, and the third column for
// any other tutorial language (only the upcoming page has a Spanish one).
struct VideoRow {
  std::array<std::string_view, 2> modules;
  std::array<std::string_view, 3> address;
};

constexpr std::array<VideoRow, 4> kVideos = {{
    {{"Tables", ""},
     {"https://video.zelkor.example/watch/tables-en", "https://video.zelkor.example/watch/tables-it",
      "https://video.zelkor.example/watch/tables-en"}},
    {{"Upcoming", ""},
     {"https://video.zelkor.example/watch/upcoming-en", "https://video.zelkor.example/watch/upcoming-it",
      "https://video.zelkor.example/watch/upcoming-es"}},
    {{"Goals", "agoals"},
     {"https://video.zelkor.example/watch/goals-en", "https://video.zelkor.example/watch/goals-it",
      "https://video.zelkor.example/watch/goals-en"}},
    {{"vrating", "mrating"},
     {"https://video.zelkor.example/watch/rating-en", "https://video.zelkor.example/watch/rating-it",
      "https://video.zelkor.example/watch/rating-en"}},
}};

}  // namespace

std::string_view linkAddress(Link link) {
  for (const LinkRow& r : kLinks)
    if (r.link == link) return r.address;
  for (const LinkRow& r : kLauncherLinks)
    if (r.link == link) return r.address;
  return {};
}

std::string_view launcherLinkAddress(int number) {
  if (number < 7 || number > 16) return {};
  return kLauncherLinks[size_t(number - 7)].address;
}

std::optional<std::string> zz_videotutorials(std::string_view vpbutonactiv, int vplanguage) {
  for (const VideoRow& row : kVideos) {
    if (vpbutonactiv.empty() || (row.modules[0] != vpbutonactiv && row.modules[1] != vpbutonactiv)) continue;
    const size_t column = vplanguage == 1 ? 0 : vplanguage == 2 ? 1 : 2;
    return std::string(row.address[column]);
  }
  return std::nullopt;
}

}  // namespace zelkor::app
