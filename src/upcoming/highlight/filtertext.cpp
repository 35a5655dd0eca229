/*
 * Translates the conditions and column definitions a user types into expressions over the list's
 * fields, and checks or compiles them. Typed text is trimmed, put in upper case and has its tokens
 * replaced by field names before the expression library sees it. Filters must give a logical value
 * and custom columns a number. The check and compile functions share the translation, the names
 * and the options, so a text is judged by the rules it is later compiled with.
 */
#include "upcoming/highlight/filtertext.h"

#include <algorithm>

#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

// All 58 places must be filled: a missing entry would be an empty token, which `find` meets
// everywhere, and the loop in `translateFilter` would not end. No token here is part of another,
// so their order is free. A shorter one such as "ODDO" placed before "ODDO1" would break that,
// leaving a stray "1" behind its replacement.
constexpr std::array<FilterToken, 58> kTokens = {{
    {"COLH1", "home_val"},      {"COLH2", "home_val_2"},      {"COLH3", "home_val_3"},
    {"COLH4", "home_val_4"},    {"COLH5", "home_val_5"},      {"COLA1", "away_val"},
    {"COLA2", "away_val_2"},    {"COLA3", "away_val_3"},      {"COLA4", "away_val_4"},
    {"COLA5", "away_val_5"},    {"FORM1", "formah"},          {"FORM2", "formaa"},
    {"ELO1", "elohomeo"},       {"ELO2", "eloawayo"},         {"ODD1", "cotaa"},
    {"ODDX", "cotae"},          {"ODD2", "cotad"},            {"ODDO0", "cotao0"},
    {"ODDO1", "cotao1"},        {"ODDO2", "cotao"},           {"ODDO3", "cotao3"},
    {"ODDO4", "cotao4"},        {"ODDU0", "cotau0"},          {"ODDU1", "cotau1"},
    {"ODDU2", "cotau"},         {"ODDU3", "cotau3"},          {"ODDU4", "cotau4"},
    {"ODDGG", "gg"},            {"ODDNG", "ng"},              {"SWONH", "val(swinh)"},
    {"SDRAWH", "val(sdrawh)"},  {"SLOSTH", "val(slosth)"},    {"SSCOH", "val(sscoreh)"},
    {"SCONH", "val(sreceiveh)"}, {"SOVERH", "val(soverh)"},   {"SUNDERH", "val(sunderh)"},
    {"SWONA", "val(swina)"},    {"SDRAWA", "val(sdrawa)"},    {"SLOSTA", "val(slosta)"},
    {"SSCOA", "val(sscorea)"},  {"SCONA", "val(sreceivea)"},  {"SOVERA", "val(sovera)"},
    {"SUNDERA", "val(sundera)"}, {"PLACEHT", "val(place1)"},  {"PLACEHH", "val(place1a)"},
    {"PLACEAT", "val(place2)"}, {"PLACEAA", "val(place2d)"},  {"GOALSHF", "scor1"},
    {"GOALSHH", "scorp1"},      {"GOALSAF", "scor2"},         {"GOALSAH", "scorp2"},
    {"SHOTSH", "suth"},         {"SHOTSTH", "sutht"},         {"SHOTSA", "suta"},
    {"SHOTSTA", "sutat"},       {"CUSTOM1", "customh"},       {"CUSTOM2", "customa"},
    {"GAMESEL", "lineselect"},
}};

// The list's fields but the four custom columns, for a custom column's
// definition (a column defined by itself or by another custom column
// would depend on the order of filling).
class CustomColumnNames : public expr::Names {
 public:
  explicit CustomColumnNames(const Schema& list) : fields_(list) {}
  std::optional<expr::Variable> find(std::string_view name) const override {
    // The comparison ignores case because typed text arrives in upper case: "customh" comes as
    // "CUSTOMH", while the token "CUSTOM1" has already become "customh". Both must be refused.
    for (std::string_view own : {"customh", "customa", "custom3", "custom4"})
      if (text::equalsIgnoreCase(name, own)) return std::nullopt;
    return fields_.find(name);
  }

 private:
  expr::TableNames fields_;
};

expr::Options dialect() {
  expr::Options o;
  o.ignoreCase = true;
  return o;
}

}  // namespace

const std::array<FilterToken, 58>& filterTokens() { return kTokens; }

// "colh1>50 and odd1<2" becomes "COLH1>50 AND ODD1<2" and then "home_val>50 AND cotaa<2". The
// whole text is put in upper case, quoted parts included.
std::string translateFilter(std::string_view typed) {
  std::string s = text::upper(typed);
  // Replacements are lower case and every token is upper case, so no
  // token is ever found in (or across into) a replacement.
  for (const FilterToken& t : kTokens) {
    size_t at = s.find(t.token);
    while (at != std::string::npos) {
      s.replace(at, t.token.size(), t.replacement);
      // The search goes on behind the replacement, whose length differs from the token's: after
      // "COLH1" at 0 became "home_val", it resumes at 8.
      at = s.find(t.token, at + t.replacement.size());
    }
  }
  return s;
}

bool hasConditionLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    switch (text::upperAscii(c)) {
      case 'H': case 'A': case 'F': case 'E': case 'O': case 'G': case 'T': case 'P': return true;
      default: return false;
    }
  });
}

expr::Compiled compileFilter(std::string_view typed, const Schema& list) {
  const std::string_view trimmed = text::trim(typed);
  // An empty filter compiles to the constant true, so it lets every row pass.
  const std::string translated = trimmed.empty() ? std::string(".T.") : translateFilter(trimmed);
  return expr::compile(translated, expr::TableNames(list), expr::Type::Logical, dialect());
}

expr::Compiled compileCustomColumn(std::string_view typed, const Schema& list) {
  // An empty definition gets no default here, unlike an empty filter, and goes to `expr::compile`
  // as it is.
  return expr::compile(translateFilter(text::trim(typed)), CustomColumnNames(list), expr::Type::Number, dialect());
}

// Returns 0 for a text that is accepted and 1 for one that is refused, as does
// `checkCustomColumn`.
int checkFilter(std::string_view typed, const Schema& list) {
  const std::string_view trimmed = text::trim(typed);
  if (trimmed.empty()) return 0;
  // The letters are looked for in the text as typed, before translation. "1=1" has none of them
  // and is refused here, although `compileFilter` makes no such test.
  if (!hasConditionLetter(trimmed)) return 1;
  const std::string translated = translateFilter(trimmed);
  return expr::check(translated, expr::TableNames(list), expr::Type::Logical, dialect()) ? 1 : 0;
}

int checkCustomColumn(std::string_view typed, const Schema& list) {
  const std::string_view trimmed = text::trim(typed);
  if (trimmed.empty()) return 0;  // no definition: the column stays 0
  return expr::check(translateFilter(trimmed), CustomColumnNames(list), expr::Type::Number, dialect()) ? 1 : 0;
}

}  // namespace zelkor::upcoming
