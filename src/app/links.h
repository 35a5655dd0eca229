#pragma once
// The web addresses the program opens: the tutorial videos, the maker's
// pages of the home page's link box and the social pages of its side panel.
// They are held in this one table and nowhere else; a control opens only
// the address of its own row, and a row without an address hides its
// control.

#include <optional>
#include <string>
#include <string_view>

namespace zelkor::app {

enum class Link {
  Forum,          // "News on forum!"
  SupportTicket,  // "Open a support ticket!"
  Newsletter,     // "Subscribe to newsletters and offers!"
  Contact,        // "Contact me"
  Videos,         // "New videos!"
  ConnectExcel,   // "Connect your EXCEL!"
  Twitter,
  Facebook,
  Telegram,
  Discord,
  DownloadPage,   // the manual update's "Go to Zelkor System DOWNLOAD page"
  FilterHelp,     // the Upcoming page's "? Forum" beside the typed filter
  // The Upcoming page's three tutorial picture buttons.
  UpcomingTutorial1,
  UpcomingTutorial2,
  UpcomingTutorial3,
  AdvancedGoalsForum,  // the advanced goals window's "? Forum"
  // The examples' launcher: the "? Forum" topics of exports 7 to 11, the
  // forum page that "Private export no. 12" opens, the video tutorials of
  // exports 13 to 16.
  LauncherForum7,
  LauncherForum8,
  LauncherForum9,
  LauncherForum10,
  LauncherForum11,
  LauncherExport12,
  LauncherVideo13,
  LauncherVideo14,
  LauncherVideo15,
  LauncherVideo16,
};

// The address of a link; empty when it has none.
std::string_view linkAddress(Link link);

// The launcher's page of export `number` (7 to 16); empty for any other.
std::string_view launcherLinkAddress(int number);

// `zz_videotutorials`: the tutorial video of the module `vpbutonactiv` in
// the tutorial language `vplanguage` (1 English, 2 Italian, any other
// value the third column); nullopt when the module has no video, which
// hides the link.
std::optional<std::string> zz_videotutorials(std::string_view vpbutonactiv, int vplanguage);

}  // namespace zelkor::app
