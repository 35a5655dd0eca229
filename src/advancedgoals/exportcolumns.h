#pragma once
// The fields the advanced goals window's "Export" writes for each view
// (`vptabletype`): the games view's 36 fields of `goalspage3`, the
// goal-sequence view's 53 of `nappel`; the per-minute and the breakdown
// views write every field of their tables.

#include <span>
#include <string>
#include <vector>

namespace zelkor::advancedgoals {

std::span<const char* const> gamesExportFields();     // 36
std::span<const char* const> sequenceExportFields();  // 53

}  // namespace zelkor::advancedgoals
