#include "app/ui/updatespage.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui/updatepanel.h"
#include "settings/updateapply.h"

namespace zelkor::app {

namespace {
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

UpdatesPage::UpdatesPage(QWidget* parent) : Page(Refresh::FirstVisitOnly, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(12);
  panel_ = new UpdatePanel(this);
  column->addWidget(panel_);

  auto* manual = new QFrame(this);
  manual->setObjectName("cntmanualupdate");
  manual->setFrameShape(QFrame::StyledPanel);
  auto* lines = new QVBoxLayout(manual);
  namespace t = settings::applytext;
  auto* heading = new QLabel(qs(t::manualNote), manual);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  heading->setWordWrap(true);
  lines->addWidget(heading);
  for (std::string_view step : {t::manualStep1, t::manualStep2, t::manualStep3}) {
    auto* l = new QLabel(qs(step), manual);
    l->setWordWrap(true);
    lines->addWidget(l);
  }
  manual_ = new QPushButton(qs(t::manualButton), manual);
  manual_->setObjectName("cmdmanualupdate");
  manual_->setMinimumHeight(32);
  lines->addWidget(manual_, 0, Qt::AlignLeft);
  column->addWidget(manual);
  column->addStretch(1);

  connect(manual_, &QPushButton::clicked, this, &UpdatesPage::manualUpdateClicked);
}

}  // namespace zelkor::app
