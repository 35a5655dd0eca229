// The strength-effect vectors: the load step's repairs of the settings
// rows, and the signed one-decimal text read and written field by field.
#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"

namespace zelkor::ratingmaker {
namespace {

// Ten fields of four characters each: sign, digit, point, digit. kMinus turns the sign of the
// non-zero fields only, since zero is written with a plus in both.
constexpr const char* kPlus = "-3.0+2.0+1.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0";
constexpr const char* kMinus = "+3.0-2.0-1.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0";
constexpr const char* kZeros = "+0.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0";

struct Rows {
  // t must stay declared before the fields: members are initialised in order of declaration, and
  // theirs call t.field.
  Table& t;
  Field nume = t.field("nume"), valoare = t.field("valoare");
  // Appends without looking for the key, which lets a test store two rows under one key.
  void add(const std::string& key, const std::string& value) {
    const int r = t.append();
    t.setStr(nume, r, key);
    t.setStr(valoare, r, value);
  }
  // Returns the values of all rows with the key in stored order, so comparing with a one-element
  // list also proves that no second row was added.
  std::vector<std::string> valuesOf(const std::string& key) const {
    std::vector<std::string> out;
    t.forEach([&](int r) {
      if (t.str(nume, r) == key) out.push_back(t.str(valoare, r));
    });
    return out;
  }
};

TEST(RatingMakerVectors, TheLoadStepRepairsOnlyWhatThePartNames) {
  struct Case {
    const char* name;
    const char* key;
    const char* stored;  // nullptr: no row
    const char* after;
  };
  const Case cases[] = {
      {"ten zeros take the default", "Ratinghdp", kZeros, kPlus},
      {"ten zeros under a minus key", "Ratingham", kZeros, kMinus},
      {"the minus form under Ratingadm", "Ratingadm", kMinus, kPlus},
      {"the same form under Ratingham stands", "Ratingham", kMinus, kMinus},
      {"the default of Ratingadp is the minus form", "Ratingadp", kZeros, kMinus},
      {"a user's vector stands", "Ratinghap", "-2.5+1.5+1.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0",
       "-2.5+1.5+1.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0"},
      {"garbage stands (only the two repairs write)", "Ratingaap", "junk", "junk"},
      {"a missing row is appended", "Ratingaap", nullptr, kPlus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps the row count at the end independent of the cases before
    // it.
    testing::Fixture fx;
    Rows rows{fx.ctx().tables().at(zelkor::slot::settings)};
    if (c.stored) rows.add(c.key, c.stored);
    // readVectors returns the texts and also repairs the table, so the result, the stored row and
    // the settings lookup are each checked.
    const auto v = readVectors(fx.ctx().settings());
    // The search has no end test, so a case's key must be one of vectorKeys().
    size_t at = 0;
    while (vectorKeys()[at].key != c.key) ++at;
    EXPECT_EQ(v[at], c.after);
    EXPECT_EQ(rows.valuesOf(c.key), std::vector<std::string>{c.after});
    EXPECT_EQ(fx.ctx().settings().settingsread(c.key).value, c.after);
    // Every other key was missing and got its default.
    EXPECT_EQ(fx.ctx().tables().at(zelkor::slot::settings).count(), 8);
  }
}

TEST(RatingMakerVectors, OfTwoRowsOfOneKeyTheFirstIsReadAndRepaired) {
  testing::Fixture fx;
  Rows rows{fx.ctx().tables().at(zelkor::slot::settings)};
  rows.add("Ratinghap", kZeros);
  rows.add("Ratinghap", "+9.0-9.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0");
  const auto v = readVectors(fx.ctx().settings());
  EXPECT_EQ(v[kHap], kPlus);
  // The second row keeps its text: the repair stops at the first row of the key and removes no
  // duplicate.
  EXPECT_EQ(rows.valuesOf("Ratinghap"),
            (std::vector<std::string>{kPlus, "+9.0-9.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0"}));
}

TEST(RatingMakerVectors, TextsReadFieldByFieldAndWriteASignAndOneDecimal) {
  struct Case {
    const char* name;
    const char* text;
    Tenths tenths;
  };
  // Fields are cut every four characters, whatever they hold. "+1.5abcd-2.0+x.1" splits into +1.5,
  // abcd, -2.0 and +x.1, giving 15, 0, -20, 0, so a bad field does not shift those after it.
  const Case reads[] = {
      {"the default", kPlus, {-30, 20, 10, 0, 0, 0, 0, 0, 0, 0}},
      {"a short text: the fields not reached read 0", "+1.5-0.5", {15, -5, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a field cut short reads 0", "+1.5-0.5+2.", {15, -5, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"garbage fields read 0, the others stand", "+1.5abcd-2.0+x.1", {15, 0, -20, 0, 0, 0, 0, 0, 0, 0}},
      {"an empty text", "", {}},
      {"a longer text reads its first ten fields", "+0.1+0.2+0.3+0.4+0.5+0.6+0.7+0.8+0.9+1.0+9.9",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : reads) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vectorTenths(c.text), c.tenths);
  }
  EXPECT_EQ(vectorText({-30, 20, 10, 0, 0, 0, 0, 0, 0, 0}), kPlus);
  EXPECT_EQ(vectorText({0, -5, 99, -99, 0, 0, 0, 0, 0, 0}), "+0.0-0.5+9.9-9.9+0.0+0.0+0.0+0.0+0.0+0.0");
  // 15.0 would need five characters and push the later fields out of place, so the writer stops at
  // 9.9 either way.
  EXPECT_EQ(vectorText({150, -150, 0, 0, 0, 0, 0, 0, 0, 0}).substr(0, 8), "+9.9-9.9");

  // -0.04 rounds to a tenth of 0, written with a plus.
  const std::array<double, 10> small = {-0.04, 0.04, -0.05, 0, 0, 0, 0, 0, 0, 0};
  // Twelve characters are the first three fields. -0.05 rounds away from zero to -0.1, while 0.04
  // either way becomes +0.0.
  EXPECT_EQ(vectorCodec().encode(small).value().substr(0, 12), "+0.0+0.0-0.1");
}

}  // namespace
}  // namespace zelkor::ratingmaker
