#pragma once
// The five statistics of the games list's summary rows ("Minimum",
// "Maximum", "Average", "Standard dev.", "Variance") over a set of values,
// the combination of a home set and an away set, and the four-character
// text they are written in.

#include <array>
#include <string>
#include <vector>

namespace zelkor::tables {

// Indexed as the summary rows follow each other.
enum SummaryRow { Minimum = 0, Maximum, Average, StandardDev, Variance };
using SummaryValues = std::array<double, 5>;

// Over the values as given; all 0 for no value. Variance and standard
// deviation are the population ones (divided by the number of values).
SummaryValues summarise(const std::vector<double>& values);

// A home set H and an away set A described together: minimum of the
// minima, maximum of the maxima, the mean of the two means, the sum of the
// two variances and its square root. When only one set has values it is
// described alone; when neither has, all 0.
SummaryValues combine(const std::vector<double>& home, const std::vector<double>& away);

// Four characters, right-aligned, one decimal (" 3.5", "50.0"); from 99.95
// on, where one decimal no longer fits, the whole number (" 100").
std::string summaryText(double v);

}  // namespace zelkor::tables
