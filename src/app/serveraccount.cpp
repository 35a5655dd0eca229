/*
 * Collects the program's passwords and logins and blanks them out of texts. The list holds no
 * empty word and no duplicate and stays sorted by falling length, an order scrub relies on.
 */
#include "app/serveraccount.h"

#include <algorithm>

#include "app/text.h"

namespace zelkor::app {

SecretWords SecretWords::of(Context& ctx) {
  SecretWords w;
  for (std::string_view key : {kSecretPassword, kSecretLivePassword, kSecretReportPassword})
    w.add(secretOf(ctx, key));
  const ProgramState::Server& s = ctx.state().server;
  const std::string login = ftpLogin(trimmed(s.vpusername), trimmed(s.vpsiteftp));
  w.add(login);
  // The form that addresses with the login inside them used.
  if (size_t at = login.find('@'); at != std::string::npos) w.add(login.substr(0, at) + "+" + login.substr(at + 1));
  w.add(trimmed(s.vpliveuser));
  // A settings read that throws costs this one word; those gathered before it are still returned.
  try {
    w.add(trimmed(ctx.settings().settingsread("ReportUser").value));
  } catch (const std::exception&) {
  }
  return w;
}

void SecretWords::add(std::string word) {
  // An empty word must stay out: find would match it at each position while every replacement
  // lengthens the text, so scrub would never end.
  if (word.empty() || std::find(words_.begin(), words_.end(), word) != words_.end()) return;
  words_.push_back(std::move(word));
  std::stable_sort(words_.begin(), words_.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string SecretWords::scrub(std::string text) const {
  for (const std::string& w : words_) {
    // The search goes on behind the three stars, so a word that itself contains a star cannot
    // match its own replacement again and again.
    for (size_t pos = text.find(w); pos != std::string::npos; pos = text.find(w, pos + 3))
      text.replace(pos, w.size(), "***");
  }
  return text;
}

}  // namespace zelkor::app
