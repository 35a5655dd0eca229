#pragma once
// Pictures of the widgets for a person to look at, kept only when a folder
// for them is named in the environment. Header only: the widget tests
// bring Qt, the support library does not.

#include <QPixmap>
#include <QString>

#include <cstdlib>
#include <string>

namespace zelkor::testing {

// Saves `picture` as `name` in the folder the environment variable
// `folder` names, when that is set.
inline void keepPicture(const QPixmap& picture, const std::string& name, const char* folder = "ZK_GRAB_DIR") {
  const char* dir = std::getenv(folder);
  if (dir && *dir) picture.save(QString::fromStdString(std::string(dir) + "/" + name));
}

}  // namespace zelkor::testing
