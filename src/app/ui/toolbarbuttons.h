#pragma once
// The page and window buttons of the toolbar `cnttoolbar` (the exit button
// is the toolbar's own), with their pictures and status-line hints, and the
// pointer effects that reach beyond a button: over Home the tutorial link
// hides, over More the More popup shows, over Export, Update or Exit it
// hides again.

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

namespace zelkor::app {

class PictureButton;
class Toolbar;

struct ToolbarButton {
  const char* name;  // cmdHome ...
  const char* stem;  // picture stem
  const char* hint;  // status-line hint
};
// The buttons in their order on the toolbar, left of Exit.
const std::vector<ToolbarButton>& toolbarButtons();

class ToolbarButtons : public QObject {
  Q_OBJECT

 public:
  // Adds the buttons to `toolbar`, whose pictures come from `imagini`.
  ToolbarButtons(Toolbar& toolbar, const QString& imagini);

  PictureButton* button(const QString& name) const;
  const std::vector<PictureButton*>& all() const { return buttons_; }

 signals:
  void clicked(const QString& name);
  void hideTutorialLink();  // the pointer came over Home
  void showMore();          // ... over More
  void hideMore();          // ... over Export, Update or Exit
  void hinted(const QString& text);  // outside the buttons: " "

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Toolbar& toolbar_;
  std::vector<PictureButton*> buttons_;
};

}  // namespace zelkor::app
