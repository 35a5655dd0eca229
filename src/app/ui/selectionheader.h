#pragma once
// The selection header above the pages: the country flag `imgFlagSelect`
// and the caption `lblLeagueSelect`, written by the league tree, the
// selector and the toolbar; to their right a row for the frame controls
// (the tree's hide button, the enlarge buttons, the tutorial link, the
// backup reminder and its button).

#include <QWidget>

#include "platform/files.h"

class QHBoxLayout;
class QLabel;

namespace zelkor::app {

class SelectionHeader : public QWidget {
  Q_OBJECT

 public:
  SelectionHeader(const Path& imagini, QWidget* parent = nullptr);

  void setCaption(const QString& text);
  QString caption() const;
  // The flag of a country code ("01", "90", ...) from imagini/flags, or a
  // picture of imagini/flags by its file name ("arrowleft.png").
  void setFlag(const QString& code);
  void setFlagPicture(const QString& fileName);
  QString flagPicture() const { return flagFile_; }

  QLabel* lblLeagueSelect() const { return caption_; }
  QLabel* imgFlagSelect() const { return flag_; }
  // The row of the frame controls; widgets added here stand right of the
  // caption.
  QHBoxLayout* controls() const { return controls_; }

 private:
  Path flags_;
  QLabel* flag_;
  QLabel* caption_;
  QHBoxLayout* controls_;
  QString flagFile_;
};

// The caption and flag at start.
inline constexpr const char* kFirstCaption = "In order to begin select a league  and a season ";
inline constexpr const char* kFirstFlag = "arrowleft.png";

}  // namespace zelkor::app
