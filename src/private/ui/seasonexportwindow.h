#pragma once
// `frmkuvret`, the date-range statistics export (zzfrmkuvret): a one-click
// export window (exportscreen.h) captioned "Hi !  This is your private
// feature! " with "League:" (All leagues, My leagues, every league by its
// record) and `date1`/`date2` "Games between" (today); Export fills
// `kuvret1` (private/seasonexport.h) with "Processing game no n out of
// m", then writes every field through the save dialog.

#include "football/matchindex.h"
#include "private/ui/exportscreen.h"

namespace zelkor::privatescreens::ui {

ExportWindow* makeKuvretWindow(Context& ctx, football::MatchIndex& index, QWidget* parent);

}  // namespace zelkor::privatescreens::ui
