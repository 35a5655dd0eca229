#pragma once
// The option tabs of the Settings page: "Connection settings", "Settings 1"
// and "Settings 2". Each control is bound to its row of the options table
// (settings/options.h) by its name; one routine sets every control from
// its row, and one handler stores a change and runs its further effect
// (the toolbar pictures, the upcoming page's REFRESH! and average
// headers).

#include <QObject>

#include <map>
#include <string>

#include "data/context.h"
#include "settings/options.h"
#include "settings/ui/settingspage.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::settings::ui {

class OptionTabs : public QObject {
  Q_OBJECT

 public:
  OptionTabs(Context& ctx, const SettingsPageHost& host, QObject* parent = nullptr);

  QWidget* connectionTab();  // `pagconnections`
  QWidget* generalTab();     // `pagGeneral`, "Settings 1"
  QWidget* settings2Tab();   // "Settings 2"

  // Every control from its row, handlers not run; the optavg set-up also
  // takes `vplavgoption` and the average headers from its row.
  void init();

  // The control bound to an option row, for tests and the page.
  QWidget* control(std::string_view name) const;

 signals:
  void teamNamesClicked();  // `cmdnewteamsname`

 private:
  struct Binding {
    const OptionRow* row = nullptr;
    QButtonGroup* group = nullptr;
    QComboBox* combo = nullptr;
    zelkor::ui::SpinBox* spin = nullptr;
    QCheckBox* check = nullptr;
    QWidget* widget = nullptr;
  };
  // Controls of a row, made and bound.
  QWidget* optionGroup(const char* control, std::initializer_list<const char*> captions, bool vertical = true);
  QCheckBox* checkBox(const char* control, const char* caption);
  zelkor::ui::SpinBox* spinner(const char* control);
  QComboBox* combo(const char* control, const QStringList& entries);

  void show(const Binding& b, int value);
  void changed(const Binding& b, int value);
  void furtherEffect(const OptionRow& row, int value);
  void averageHeaders(int option);

  Context& ctx_;
  const SettingsPageHost& host_;
  std::map<std::string, Binding, std::less<>> bindings_;
  QLineEdit* username_ = nullptr;
  QLineEdit* password_ = nullptr;
};

}  // namespace zelkor::settings::ui
