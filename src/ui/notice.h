#pragma once
// The three notice windows: modal, on top, centred, without minimise and
// maximise buttons. The program itself opens none of them; they are here
// for whoever registers them.
//
// The survey and season notices hand back "0" when "Do not show this
// again." is ticked and "1" otherwise, through `store` (which writes the
// settings key `Mesaj15` or `Mesaj7` and its program-wide variable) and as
// the window's close value.

#include <QDialog>
#include <QPixmap>

#include <functional>
#include <string>

#include "platform/services.h"

namespace zelkor::ui {

using StoreValue = std::function<void(const std::string& value)>;

// `frmmessagesurvey`, "Support the project!": the survey link opens
// `surveyUrl` through `urls`.
QDialog* makeSurveyNotice(QWidget* parent, UrlOpener& urls, std::string surveyUrl,
                          const QPixmap& logo, StoreValue store);
// `frmmessageseason`, "Important !".
QDialog* makeSeasonNotice(QWidget* parent, StoreValue store);
// `frmmessagefilter`, "Support the project!".
QDialog* makeFilterNotice(QWidget* parent, const QPixmap& logo);

}  // namespace zelkor::ui
