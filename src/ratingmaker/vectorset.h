#pragma once
// The strength-effect dialog's engine (`frmsetrating1`): the eight vectors
// as eight columns of ten whole tenths, in the order hap, ham, hdp, hdm,
// aap, aam, adp, adm (vectors.h), each with a flag that says whether its
// last check found a sum other than zero.
//
// Filling reads the state's texts field by field (a field short, garbled
// or not reached is 0, one beyond ±9 stands at ±9, where the spinners
// stop) and flags nothing. A check sums whole tenths, so a zero is exact.
// The save is allowed exactly while no column is flagged (`vpsave`); it
// writes all eight texts, in order, to their settings rows (a row that
// has gone missing is added) and to the state.

#include <array>
#include <string>
#include <string_view>

#include "data/settings.h"
#include "ratingmaker/state.h"
#include "ratingmaker/vectors.h"

namespace zelkor::ratingmaker {

inline constexpr int kVectorLimit = 90;  // ±9.0, in tenths

struct VectorColumn {
  std::string_view prefix;  // "hap": the spinners hap0 .. hap9, the sum label lblhap
  std::string_view group;   // "The home team attack strength"
  std::string_view caption; // "every +5% "
};
// In the dialog's fill and save order, which is the order of Vector.
const std::array<VectorColumn, kVectors>& vectorColumns();

class VectorSet {
 public:
  void fill(const RatingMakerState& state);

  int value(int column, int goals) const { return values_[size_t(column)][size_t(goals)]; }
  // A value as the spinner holds it, at most ±9.0.
  void set(int column, int goals, int tenths);
  const Tenths& column(int c) const { return values_[size_t(c)]; }

  // The column check: its sum in tenths; the flag and `vpsave` follow.
  int check(int column);
  bool flagged(int column) const { return flagged_[size_t(column)]; }
  bool vpsave() const { return vpsave_; }

  // False, writing nothing, while `vpsave` is false. A failed write is a
  // Failure; the rows written before it are put back and the state keeps
  // its vectors.
  bool save(SettingsStore& settings, RatingMakerState& state) const;

 private:
  std::array<Tenths, kVectors> values_{};
  std::array<bool, kVectors> flagged_{};
  bool vpsave_ = true;
};

}  // namespace zelkor::ratingmaker
