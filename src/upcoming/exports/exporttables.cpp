/*
 * Declares the layouts of the export tables, words the refusal of an overlong list and opens a
 * table by name. Registration has to come first, since a table whose file is missing can be
 * created only from a registered layout.
 */
#include "upcoming/exports/exporttables.h"

#include "data/coretables.h"
#include "data/shippedtables.h"
#include "platform/failure.h"

namespace zelkor::upcoming {

void registerExportTableLayouts(LayoutRegistry& registry) {
  registry.add(Layout{"poisson", poissonSchema(), freeFormat(), false});
  registry.add(Layout{"kuvret", kuvretSchema(), freeFormat(), false});
  registry.add(Layout{"imbrekexport", imbrekexportSchema(), freeFormat(), false});
}

std::string tooManyGamesMessage(int games) {
  return "The list holds " + std::to_string(games) +
         " games; an Excel 5 sheet holds at most 16,383. Narrow the list and export again.";
}

Table openExportTable(TableStore& store, std::string_view name) {
  if (const std::optional<Path> file = store.locate(name)) return Table::open(store.files(), *file);
  const Layout* layout = store.layouts().find(name);
  // Reached only when no file was located: an existing table opens without a layout lookup.
  if (!layout) throw Failure(err::NotFound, "The table " + std::string(name) + " has no layout.");
  return Table::create(store.files(), store.pathFor(name), layout->schema, layout->format);
}

}  // namespace zelkor::upcoming
