#pragma once
// The program's Prompter: message boxes, a text input dialog and the save
// and open dialogs over the active window. Texts are shown as plain text,
// so a team name with "<" in it is never read as markup.

#include <QPointer>

#include "platform/services.h"

class QWidget;

namespace zelkor::ui {

class QtPrompter : public Prompter {
 public:
  // Boxes are centred on `parent` (the main window), or on the active
  // window when there is none.
  explicit QtPrompter(QWidget* parent = nullptr);

  void setParent(QWidget* parent) { parent_ = parent; }

  void tell(Icon icon, std::string_view title, std::string_view text) override;
  bool ask(std::string_view title, std::string_view text, Icon icon = Icon::Question) override;
  std::optional<std::string> input(std::string_view title, std::string_view label,
                                   std::string_view initial = {}) override;
  std::optional<std::string> saveFile(std::string_view prompt, std::string_view proposedName,
                                      std::string_view extension) override;
  bool okCancel(std::string_view title, std::string_view text, Icon icon = Icon::Warning) override;
  Answer yesNoCancel(std::string_view title, std::string_view text, Icon icon = Icon::Question) override;
  // The system colour dialog.
  std::optional<Rgb> chooseColour(std::string_view title, const Rgb& initial) override;
  // The system's open dialog.
  std::optional<std::string> openFile(std::string_view prompt, std::string_view button, std::string_view title,
                                      std::string_view extension) override;
  // A message box with a timer that closes it.
  void tellFor(Icon icon, std::string_view title, std::string_view text, int seconds) override;

 private:
  QWidget* owner() const;
  QPointer<QWidget> parent_;
};

}  // namespace zelkor::ui
