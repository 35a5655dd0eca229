#pragma once
// The pictures of the program folder, drawn here: the flags of every
// country code (and of the cups, the groups and "all"), the arrow that
// stands in for a flag, the toolbar's and the More popup's buttons in their
// three variants, the logos, the window icon and the home page's pictures.

#include <string>
#include <vector>

#include "platform/files.h"

namespace zelkor::demodata {

// Draws every picture into `imagini` (flags into its `flags` folder);
// returns how many files it wrote. Needs no display: without a running
// application it starts one on the off-screen platform.
int drawPictures(const Path& imagini);

// The stems of the toolbar's buttons and of the More popup's buttons.
const std::vector<std::string>& toolbarStems();
const std::vector<std::string>& morePopupStems();
// The flag codes drawn: "01" to "45" and the reserved ones.
std::vector<std::string> flagCodes();

}  // namespace zelkor::demodata
