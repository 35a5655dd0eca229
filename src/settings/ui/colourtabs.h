#pragma once
// The "Colours" and "Language" tabs of the Settings page. A colour is
// chosen through the prompter's colour question (the system dialog in the
// program), stored blank-padded under its key, and the grids take it at
// once through the colour reset of the main window.

#include <QWidget>

#include <map>
#include <string>

#include "data/context.h"
#include "settings/ui/settingspage.h"

class QComboBox;
class QFrame;
class QLabel;

namespace zelkor::settings::ui {

class ColoursTab : public QWidget {
  Q_OBJECT

 public:
  ColoursTab(Context& ctx, const SettingsPageHost& host, QWidget* parent = nullptr);
  // The samples painted with the colours in force.
  void init();
  // A "Change" button (`cmdcolourwon` ...): the question, then the change.
  void changeColour(const std::string& button);
  // `cmddefault`: every colour back to its default, without a question.
  void resetAll();

 private:
  void paint();

  Context& ctx_;
  const SettingsPageHost& host_;
  std::map<std::string, QFrame*> samples_;  // by button
  QLabel* fontSample_ = nullptr;            // "123.56"
};

class LanguageTab : public QWidget {
  Q_OBJECT

 public:
  explicit LanguageTab(Context& ctx, QWidget* parent = nullptr);
  void init();
  QComboBox* list() const { return cmblanguage_; }

 private:
  Context& ctx_;
  QComboBox* cmblanguage_ = nullptr;
};

}  // namespace zelkor::settings::ui
