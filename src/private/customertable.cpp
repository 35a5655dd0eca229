/*
 * Gathers rows in a memory table and hands it over whole; putInto moves that table out, so it must
 * be the last call.
 */
#include "private/customertable.h"

#include "private/exportskeleton.h"

namespace zelkor::privatescreens {

CustomerRows::CustomerRows(const Table& layout) : rows_(layout.emptyCopy(layout.name())) {}

void CustomerRows::setPercent(Field f, int row, int count, int games) { rows_.setNum(f, row, percentOf(count, games)); }

void CustomerRows::putInto(Table& customer) { customer.replaceContent(std::move(rows_)); }

}  // namespace zelkor::privatescreens
