#pragma once
// The translation lookup of the captions of the main window: the
// translations table `langres` (slot 600) holds one row per English text
// (`eng`) with a column per language code (`ita`, `esp`, `por`, `rou`).

#include <string>
#include <string_view>

namespace zelkor {
class Context;
class TableStore;
}

namespace zelkor::app {

inline constexpr int kLangresSlot = 600;

// The `lang` column, trimmed, of the first row in table order whose `eng`
// text begins with the trimmed `text` (so a row "Expand <>" also answers
// "Expand"); the comparison is case-sensitive. An empty text when no row
// matches, when the table is not open or when it has no such column.
std::string zz_langres(TableStore& tables, std::string_view text, std::string_view lang);

// A caption in the interface language `vplangres`: the caption itself in
// English, its translation otherwise. A caption the table does not know
// stays in English rather than going blank.
std::string translatedCaption(Context& ctx, std::string_view caption);

}  // namespace zelkor::app
