/*
 * Compiles rule texts and counts the games they pass without running the rule on every game.
 * compileGameRule notes which fields a text reads; tupleIndex groups the records with equal values
 * in those fields; GameRuleCounter runs the program once per group and keeps both results for
 * later calls. attach has to come before the other counter methods, and a rebuilt group index
 * takes its verdicts with it. The counts are then sums over the groups that pass.
 */
#include "advancedgoals/gamerules.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "advancedgoals/tables.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

// The names of `goalspage3`, the fields a text names recorded as it
// compiles. The event form knows only the five window values, read from
// their stored fields.
class RecordingNames : public expr::Names {
 public:
  RecordingNames(RuleForm form) : form_(form), table_(goalspage3Schema()) {}
  std::optional<expr::Variable> find(std::string_view name) const override {
    std::optional<expr::Variable> v;
    if (form_ == RuleForm::Event) {
      // The text says `vlscor1e` and the field is `scor1e`: the first two characters are dropped
      // for the lookup. A name outside this list stays unknown.
      static const char* kValues[] = {"vlscor1e", "vlscor2e", "vlmgolhe", "vlmgolae", "vlsequencee"};
      for (const char* value : kValues)
        if (sameName(name, value)) v = table_.find(std::string_view(value).substr(2));
    } else {
      v = table_.find(name);
    }
    if (v && v->index >= 0) read_.push_back(v->index);
    return v;
  }
  std::vector<int> read() const {
    // Sorted and without repeats, so that texts reading the same fields in another order share one
    // group index in the counter.
    std::vector<int> out = read_;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

 private:
  RuleForm form_;
  expr::TableNames table_;
  mutable std::vector<int> read_;
};

}  // namespace

GameRule compileGameRule(std::string_view text, RuleForm form) {
  GameRule rule;
  const std::string_view trimmed = text::trim(text);
  // The form is in the key because the same text can resolve its names differently in the two
  // forms. It is set before the early returns, so an empty or failing rule has a key as well.
  rule.key = (form == RuleForm::Event ? "e:" : "g:") + std::string(trimmed);
  if (trimmed.empty()) return rule;
  RecordingNames names(form);
  expr::Compiled c = expr::compile(trimmed, names, expr::Type::Logical);
  if (!c) {
    rule.error = c.error.text();
    return rule;
  }
  rule.program = std::move(*c.program);
  rule.fields = names.read();
  return rule;
}

// Groups are numbered as they first appear: rows (1,0), (2,1), (1,0) get ids 0, 1, 0, sizes 2 and
// 1, and first records 1 and 2.
TupleIndex tupleIndex(const Table& games, std::vector<int> fields) {
  TupleIndex out;
  out.fields = std::move(fields);
  const int n = games.recordCount();
  out.id.assign(size_t(n), 0);
  if (out.fields.empty()) {
    // A rule that reads no field: one group of every game.
    if (n > 0) {
      out.size.push_back(n);
      out.first.push_back(1);
    }
    return out;
  }
  // Read in place whatever the storage (no wide copy of a narrow number,
  // no fixed copy of a compact text).
  struct Part {
    NumberColumn number;
    TextColumn chars;
    Field field;
  };
  std::vector<Part> parts;
  bool small = true;  // every field a number: whole values 0-255 pack into a word
  for (int index : out.fields) {
    Part p;
    p.field = Field{index};
    const FieldDef& d = games.def(p.field);
    const char type = char(d.type);
    if (type == 'C') {
      p.chars = games.textColumn(p.field);
      small = false;
    } else if (type == 'N' || type == 'F' || type == 'I' || type == 'B' || type == 'Y') {
      p.number = games.numberColumn(p.field);
    } else {
      small = false;
    }
    parts.push_back(p);
  }
  // Eight values of 8 bits fill the 64-bit word; a ninth would push the first one out.
  if (parts.size() > 8) small = false;
  auto add = [&](int row, auto& map, auto key) {
    auto [at, fresh] = map.try_emplace(key, uint32_t(out.size.size()));
    if (fresh) {
      out.size.push_back(0);
      out.first.push_back(row);
    }
    out.id[size_t(row - 1)] = at->second;
    ++out.size[at->second];
  };
  if (small) {
    // Numbers only: a packed word while every value is a small whole one.
    std::unordered_map<uint64_t, uint32_t> words;
    bool fits = true;
    for (int r = 1; r <= n && fits; ++r)
      for (const Part& p : parts) {
        const double v = p.number[r - 1];
        // The range test comes before the cast to int, which keeps the cast defined, and the
        // negated form also turns away NaN.
        if (!(v >= 0 && v <= 255 && v == double(int(v)))) {
          fits = false;
          break;
        }
      }
    if (fits) {
      for (int r = 1; r <= n; ++r) {
        uint64_t key = 0;
        // Values 2 and 1 pack to 2 * 256 + 1 = 513.
        for (const Part& p : parts) key = key << 8 | uint64_t(p.number[r - 1]);  // bare cast: checked whole, 0-255, above
        add(r, words, key);
      }
      return out;
    }
  }
  std::unordered_map<std::string, uint32_t> keys;
  keys.reserve(1024);
  std::string key;
  for (int r = 1; r <= n; ++r) {
    key.clear();
    for (const Part& p : parts) {
      if (p.number) {
        const double v = p.number[r - 1];
        key.append(reinterpret_cast<const char*>(&v), sizeof v);
      } else if (p.chars) {
        key.append(p.chars[r - 1]);
      } else {
        // The separator keeps "ab", "c" apart from "a", "bc".
        key += games.text(p.field, r);
        key += '\x1f';
      }
    }
    add(r, keys, key);
  }
  return out;
}

void GameRuleCounter::attach(const Table& games) {
  // This sees only another table or another record count; changed values are found later by the
  // versions in `entry`.
  if (games_ != &games || records_ != games.recordCount()) {
    indexes_.clear();
    games_ = &games;
    records_ = games.recordCount();
  }
}

GameRuleCounter::IndexEntry& GameRuleCounter::entry(const std::vector<int>& fields) {
  std::vector<uint64_t> versions;
  for (int f : fields) versions.push_back(games_->fieldVersion(Field{f}));
  auto& slot = indexes_[fields];
  // A changed field version replaces the whole entry, so pointers from earlier verdicts for these
  // fields are no longer valid.
  if (!slot || slot->versions != versions) {
    slot = std::make_unique<IndexEntry>();
    slot->index = tupleIndex(*games_, fields);
    slot->versions = std::move(versions);
  }
  return *slot;
}

GameRuleCounter::Verdicts GameRuleCounter::verdicts(const GameRule& rule) {
  IndexEntry& e = entry(rule.fields);
  auto [at, fresh] = e.verdicts.try_emplace(rule.key);
  if (fresh) {
    std::vector<uint8_t>& pass = at->second;
    pass.assign(size_t(e.index.groups()), 0);
    // The group's first record speaks for all, as they agree in every field the rule reads.
    // Without a program every group stays 0.
    if (rule.program)
      for (int g = 0; g < e.index.groups(); ++g) pass[size_t(g)] = rule.program->passes(*games_, e.index.first[size_t(g)]);
  }
  return {&e.index, &at->second};
}

bool GameRuleCounter::passes(const GameRule& rule, int row) {
  if (rule.selectsNone()) return false;
  const Verdicts v = verdicts(rule);
  return (*v.pass)[v.index->id[size_t(row - 1)]] != 0;
}

int GameRuleCounter::count(const GameRule& rule) {
  if (rule.selectsNone()) return 0;
  const Verdicts v = verdicts(rule);
  int c = 0;
  for (int g = 0; g < v.index->groups(); ++g)
    if ((*v.pass)[size_t(g)]) c += v.index->size[size_t(g)];
  return c;
}

int GameRuleCounter::countMarked(const GameRule& rule, const std::vector<uint8_t>& mark) {
  return countMarked(std::vector<const GameRule*>{&rule}, mark)[0];
}

std::vector<int> GameRuleCounter::countMarked(const std::vector<const GameRule*>& rules,
                                              const std::vector<uint8_t>& mark) {
  std::vector<int> out(rules.size(), 0);
  // Rules over the same fields get the same index address, so the marks are summed once per index
  // and reused.
  std::map<const TupleIndex*, std::vector<int>> sums;  // marked games per group
  for (size_t k = 0; k < rules.size(); ++k) {
    const GameRule& rule = *rules[k];
    if (rule.selectsNone()) continue;
    const Verdicts v = verdicts(rule);
    auto [at, fresh] = sums.try_emplace(v.index);
    if (fresh) {
      at->second.assign(size_t(v.index->groups()), 0);
      // Games past the end of a short `mark` count as unmarked.
      const size_t n = std::min(mark.size(), v.index->id.size());
      for (size_t i = 0; i < n; ++i)
        if (mark[i]) ++at->second[v.index->id[i]];
    }
    int c = 0;
    for (int g = 0; g < v.index->groups(); ++g)
      if ((*v.pass)[size_t(g)]) c += at->second[size_t(g)];
    out[k] = c;
  }
  return out;
}

}  // namespace zelkor::advancedgoals
