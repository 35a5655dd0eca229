/*
 * Turns the option panel into its fixed-width text and back, and into the options the statistics
 * take. One member walk and one codec table share the same order, so the nth member visited is the
 * nth field of the text. Loading goes from the stored text through the codec, field by field, to a
 * list of numbers and then to the panel; saving runs the same way backwards. A control that is
 * added or moved has to change in both the walk and the codec table.
 */
#include "live/panel.h"

#include "live/leaguechoices.h"
#include "platform/text.h"

namespace zelkor::live {

using football::SlotCodec;
using football::SlotEncoding;
using football::SlotField;

namespace {

// Each member once, in the order of the saved value.
template <class P, class F>
void eachField(P& p, F&& f) {
  // The comma operator evaluates from left to right, so the visiting order is fixed. values() and
  // ofValues() both depend on it to pair a member with its codec field.
  f(p.cmbtara), f(p.cmbteam), f(p.spnmindate), f(p.spnscor1date), f(p.spnscor2date), f(p.Optsource), f(p.spnELO),
      f(p.spnenoughgames), f(p.chklocul), f(p.chkelo), f(p.chkhome), f(p.chkdraw), f(p.chkaway), f(p.chkover25),
      f(p.chkunder25), f(p.chkhomescore), f(p.chkawayscore), f(p.chkcorrectscore), f(p.cmbhandicap),
      f(p.cmboverunder), f(p.spnnextmin), f(p.opttypestats), f(p.optstats), f(p.spnminute), f(p.chkhighlighted),
      f(p.spnhighlightpercent), f(p.spnhighlighted), f(p.chkautorefresh), f(p.cmbrefreshgames), f(p.chkautosave),
      f(p.chkhighlight), f(p.spnhighlight), f(p.spnhighlightpercent2);
}

SlotField whole(int position, int width, double low, double high) {
  return {position, width, SlotEncoding::Whole, low, high};
}

}  // namespace

const SlotCodec& LivePanel::codec() {
  // Built on the first call and shared afterwards. Positions count from 1 and each field starts
  // where the one before ends: the ELO band at 13 is three wide, so the next begins at 16. The
  // last starts at 67 and is two wide, which gives the 68 characters.
  static const SlotCodec c({
      whole(1, 2, 1, kLeagueItems), whole(3, 2, 1, 1), whole(5, 2, 0, 90), whole(7, 2, 0, 9), whole(9, 2, 0, 9),
      whole(11, 2, 1, 3), whole(13, 3, 5, 500), whole(16, 3, 10, 500), whole(19, 2, 0, 1), whole(21, 2, 0, 1),
      whole(23, 2, 0, 1), whole(25, 2, 0, 1), whole(27, 2, 0, 1), whole(29, 2, 0, 1), whole(31, 2, 0, 1),
      whole(33, 2, 0, 1), whole(35, 2, 0, 1), whole(37, 2, 0, 1), whole(39, 2, 1, 17), whole(41, 2, 1, 5),
      whole(43, 2, 1, 90), whole(45, 2, 1, 3), whole(47, 2, 1, 5), whole(49, 2, 1, 90), whole(51, 2, 0, 1),
      whole(53, 2, 5, 50), whole(55, 3, 5, 500), whole(58, 2, 0, 1), whole(60, 2, 1, 3), whole(62, 2, 0, 1),
      whole(64, 1, 0, 1), whole(65, 2, 1, 90), SlotField{67, 2, SlotEncoding::TwoDigit, 5, 200},
  });
  return c;
}

std::vector<double> LivePanel::values() const {
  std::vector<double> v;
  eachField(*this, [&](const int& x) { v.push_back(x); });
  return v;
}

// Does no range check, so the values must have been checked before. Members beyond the end of a
// short list keep their defaults, and surplus values are ignored.
LivePanel LivePanel::ofValues(const std::vector<double>& v) {
  LivePanel p;
  size_t i = 0;
  eachField(p, [&](int& x) {
    if (i < v.size()) x = int(v[i]);
    ++i;
  });
  return p;
}

LiveStatsOptions LivePanel::stats() const {
  LiveStatsOptions o;
  o.band = spnELO;
  // A number outside the enum's range is replaced before the cast, by the same value the panel has
  // as its default: 1 here and for the mode, 2 for the display.
  o.source = StatsSource(Optsource >= 1 && Optsource <= 3 ? Optsource : 1);
  o.enoughGames = spnenoughgames;
  o.mode = StatsMode(optstats >= 1 && optstats <= 5 ? optstats : 1);
  o.modeMinutes = spnminute;
  o.display = StatsDisplay(opttypestats >= 1 && opttypestats <= 3 ? opttypestats : 2);
  o.handicap = cmbhandicap;
  o.line = cmboverunder;
  o.nextMinutes = spnnextmin;
  o.markets = {chkhome == 1, chkdraw == 1, chkaway == 1, chkover25 == 1, chkunder25 == 1, chkhomescore == 1,
               chkawayscore == 1};
  o.correctScores = chkcorrectscore == 1;
  o.highlight = chkhighlight == 1;
  // The two names are easily swapped: the share comes from `spnhighlight`, the sample size from
  // `spnhighlighted`.
  o.highlightShare = spnhighlight;
  o.highlightSample = spnhighlighted;
  return o;
}

LivePanel readPanel(std::string_view stored) {
  std::string value(text::trim(stored));
  if (value.empty()) value = kBuiltInDefault;
  if (value.size() == kBuiltInDefault.size()) value += kDefaultTail;
  const SlotCodec& codec = LivePanel::codec();
  const std::string builtIn = std::string(kBuiltInDefault) + std::string(kDefaultTail);
  std::vector<double> v(codec.fields().size());
  for (size_t i = 0; i < v.size(); ++i) {
    const football::SlotRead r = codec.field(value, i);
    // The built-in field is used without a test of its own, so when a range in the codec is
    // narrowed, the built-in text must still satisfy it.
    v[i] = r.ok() ? r.value : codec.field(builtIn, i).value;
  }
  LivePanel p = LivePanel::ofValues(v);
  // Needed even for the built-in text, which holds 01 at positions 33 and 35 (both score boxes)
  // and 1 at position 64 (`chkhighlight`).
  p.chkhomescore = p.chkawayscore = p.chkcorrectscore = 0;
  p.cmbrefreshgames = 1;
  p.chkhighlight = 0;
  p.chkautorefresh = 0;
  return p;
}

std::optional<std::string> panelText(const LivePanel& p) {
  const std::vector<double> v = p.values();
  return LivePanel::codec().encode(v);
}

LivePanel loadDefault(const SettingsStore& settings) {
  // A row that is not found is passed on as an empty text, which readPanel replaces with the
  // built-in default.
  const SettingsStore::Read r = settings.settingsread(kLiveDefaultKey);
  return readPanel(r.found ? r.value : std::string());
}

bool saveDefault(Context& ctx, const LivePanel& p) {
  if (!ctx.prompter().ask(kSaveDefaultTitle, kSaveDefaultQuestion, Icon::Question)) return false;
  // Encoded before anything is written, so a panel with a value out of range leaves the stored row
  // as it was.
  const std::optional<std::string> text = panelText(p);
  if (!text) return false;
  ctx.settings().settingswrite(kLiveDefaultKey, *text);
  ctx.prompter().tell(Icon::Information, kSaveDefaultTitle, kSaveDefaultDone);
  return true;
}

}  // namespace zelkor::live
