// The export and auto-save controls of the live panel `cntmeciurilive`:
// the format `optexport` ("csv", "xls"), "Export to ...", "Save", and
// "Auto save every  .... minutes" with its minutes (0 to 30, disabled until
// the box is checked), and under them the caption of what the last timed
// save had to do otherwise. What they do is livesaving.h's.

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "live/ui/livecontrols.h"
#include "ui/fitwidth.h"
#include "ui/optiongroup.h"
#include "ui/spinbox.h"

namespace zelkor::live::ui {

QWidget* LiveControls::saveGroup() {
  auto* g = new QWidget;
  g->setObjectName("cntexport");
  // Two lines under the highlight controls: the format and the two
  // buttons, then the auto-save box and its minutes.
  auto* col = new QVBoxLayout(g);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(2);
  auto* l = new QHBoxLayout;
  l->setSpacing(4);
  QWidget* format = nullptr;
  optexport = zelkor::ui::optionGroup(format, "optexport", {"csv", "xls"}, 1);
  l->addWidget(format);
  cmdexport = new QPushButton("Export to ...");
  cmdexport->setObjectName("cmdexport");
  cmdinstantsave = new QPushButton("Save");
  cmdinstantsave->setObjectName("cmdinstantsave");
  chkautosave = new QCheckBox("Auto save every  .... minutes");
  chkautosave->setObjectName("chkautosave");
  spnautosave = zelkor::ui::namedSpinBox(nullptr, "spnautosave", 0, 30, 1, 0);
  spnautosave->setEnabled(false);
  // As wide as their captions: the panel fits 1366 pixels.
  zelkor::ui::fitToCaptions(*cmdexport);
  zelkor::ui::fitToCaptions(*cmdinstantsave);
  l->addWidget(cmdexport);
  l->addWidget(cmdinstantsave);
  l->addStretch();
  lbltimedsave = new QLabel;
  lbltimedsave->setObjectName("lbltimedsave");
  lbltimedsave->setWordWrap(true);
  lbltimedsave->hide();  // shown only while it has something to say
  auto* autoSave = new QHBoxLayout;
  autoSave->addWidget(chkautosave);
  autoSave->addWidget(spnautosave);
  autoSave->addStretch();
  col->addLayout(l);
  col->addLayout(autoSave);
  col->addWidget(lbltimedsave);
  return g;
}

}  // namespace zelkor::live::ui
