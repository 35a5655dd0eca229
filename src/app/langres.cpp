/*
 * Looks a caption up by its English text in the translations table and falls back to that text
 * when nothing usable is found.
 */
#include "app/langres.h"

#include "data/context.h"
#include "platform/text.h"

namespace zelkor::app {

namespace {

using text::trim;

}  // namespace

std::string zz_langres(TableStore& tables, std::string_view text, std::string_view lang) {
  const Table* t = tables.find(kLangresSlot);
  if (!t) return {};
  const auto eng = t->findField("eng");
  // The language code is used directly as a column name, so a further language needs a column and
  // no change here.
  const auto column = t->findField(trim(lang));
  if (!eng || !column) return {};
  const std::string_view wanted = trim(text);
  const int rec = t->locate([&](int r) { return t->str(*eng, r).starts_with(wanted); });
  if (!rec) return {};
  return std::string(trim(t->str(*column, rec)));
}

std::string translatedCaption(Context& ctx, std::string_view caption) {
  const std::string& lang = ctx.state().options.vplangres;
  if (lang == "eng") return std::string(caption);
  std::string t = zz_langres(ctx.tables(), caption, lang);
  // A row whose translation is blank also comes back empty, so it too keeps the English caption.
  return t.empty() ? std::string(caption) : t;
}

}  // namespace zelkor::app
