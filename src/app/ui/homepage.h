#pragma once
// The home page `pagHome`: the product banner, the link box of the maker's
// pages, the launcher buttons that open the separate windows, the side
// panel "Other Zelkor software" with the pictures of the live statistics,
// early alerts and advanced goals windows and the numbered example screens,
// and the notice labels of the update check. It computes nothing: every
// button is reported by its control's name through clicked(), except the
// links, which open their own address.

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

#include "ui/page.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace zelkor {
class Context;
}

namespace zelkor::app {

class HomePage : public ui::Page {
  Q_OBJECT

 public:
  explicit HomePage(Context& ctx, QWidget* parent = nullptr);

  // The captions that depend on the settings and the data release: the
  // banner's season and, in another interface language than English, the
  // translated captions. Run once the settings are read.
  void translate();

  // ">>" and "<<".
  void lblhidesoftClick();
  void lblshowsoftClick();
  bool sidePanelShown() const;

  // The launcher's and the side panel's buttons by name (cmdratingmaker,
  // cmdexport, cmdtoday, cmdPoisson, cmdPortfolio (two: the launcher's and
  // `Container1`'s), cmdlivestats, Command2, Command3, cmdcheckalerts,
  // Label12, cmdpeall, cmdpe01 .. cmdpe20).
  QWidget* control(const QString& name) const;
  std::vector<QPushButton*> launcherButtons() const;
  std::vector<QToolButton*> linkButtons() const;
  std::vector<QWidget*> sidePanel() const { return panel_; }
  QLabel* lblupdating() const { return updating_; }
  QLabel* lblsettings() const { return settings_; }
  QPushButton* cmdtoday() const;

 signals:
  void clicked(const QString& name);

 protected:
  void compute() override {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFrame* buildBanner();
  QFrame* buildLinks();
  QFrame* buildLauncher();
  QFrame* buildTrackerBox();
  // A frame of launcher buttons (name, caption) in a row.
  QFrame* launcherRow(const char* name, std::initializer_list<std::pair<const char*, const char*>> buttons);
  QPushButton* launcherButton(const char* name, const char* caption, QWidget* parent);
  QWidget* buildSidePanel();
  QString picture(const char* file) const;
  void report(QWidget* control);

  Context& ctx_;
  QLabel* maker_ = nullptr;
  QLabel* season_ = nullptr;
  QLabel* tagline_ = nullptr;
  QLabel* football_ = nullptr;
  QLabel* updating_ = nullptr;
  QLabel* settings_ = nullptr;
  QLabel* hideSoft_ = nullptr;
  QLabel* showSoft_ = nullptr;
  QWidget* discord_ = nullptr;
  QFrame* launcher_ = nullptr;
  QFrame* links_ = nullptr;
  std::vector<QWidget*> panel_;  // what the side panel's toggle hides
};

}  // namespace zelkor::app
