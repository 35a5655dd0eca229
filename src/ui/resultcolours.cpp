/*
 * Turns the colour texts of the program state into a set of QColor values, then picks from that
 * set by the tone of a result mark. The set is a snapshot, so later changes to the state do not
 * reach it.
 */
#include "ui/resultcolours.h"

#include "data/settings.h"

namespace zelkor::ui {

namespace {

QColor colourOf(const std::string& text, Rgb fallback) {
  const Rgb c = parseColour(text).value_or(fallback);
  return QColor(c.r, c.g, c.b);
}

}  // namespace

ResultColours ResultColours::fromState(const ProgramState& state) {
  const auto& c = state.colours;
  ResultColours r;
  r.won = colourOf(c.vpcolourhomewin, {182, 250, 131});
  r.draw = colourOf(c.vpcolourdraw, {243, 250, 131});
  r.lost = colourOf(c.vpcolourawaywin, {250, 167, 131});
  r.opponent = colourOf(c.vpcolouropponent, {0, 128, 255});
  r.computed = colourOf(state.tables.vpcolourcalculate, {230, 250, 250});
  r.postponed = colourOf(state.tables.vpcolourpostponed, {216, 216, 216});
  return r;
}

QColor resultColour(const ResultColours& colours, football::ResultMark mark) {
  using football::MarkTone;
  switch (football::toneOf(mark)) {
    case MarkTone::Good: return colours.won;
    case MarkTone::Even: return colours.draw;
    case MarkTone::Bad: return colours.lost;
    case MarkTone::Opponent: return colours.opponent;
    case MarkTone::Postponed: return colours.postponed;
    // Both leave the switch for a default QColor, which is invalid, so a caller can tell "no
    // colour" from black.
    case MarkTone::Summary:
    case MarkTone::None: break;
  }
  return {};
}

}  // namespace zelkor::ui
