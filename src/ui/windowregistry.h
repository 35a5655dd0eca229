#pragma once
// Windows by their names. Each subsystem registers the windows it builds
// (a factory taking the window's arguments); every other window and page
// opens them by name, as the program's windows call each other. Names are
// matched whatever their letter case.
//
// - A modal window is run to its end: open() returns its close value, the
//   window's "closeValue" property when it set one, else the dialog's
//   result.
// - A single-copy window that is already open is brought to the front and
//   the second open() is refused.
// - A window outside the program says it is not available; a window whose
//   subsystem is not built yet says so. Neither is an error.
// - A window opened with an owner (another window) is made as the owner's
//   child: a modal owner does not block it, and it stands while the owner
//   does. When the owner closes, the copies still open pass to the
//   registry's parent (the main window) and stay.

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace zelkor::ui {

using WindowArgs = QVariantList;
// Makes the window; `parent` is the registry's (the main window).
using WindowFactory = std::function<QWidget*(QWidget* parent, const WindowArgs& args)>;

struct WindowOptions {
  bool modal = false;        // open() returns when the window closes
  bool singleCopy = false;   // a second copy is refused
  bool paintAtOnce = false;  // painted before open() returns (the wait window)
  bool activate = true;      // takes the focus when shown
};

struct OpenResult {
  enum class Status {
    Opened,        // a modeless window now stands
    Closed,        // a modal window ran and closed; `value` is its close value
    Refused,       // single copy, already open (it was brought to the front)
    NotAvailable,  // outside the program
    NotBuilt,      // its subsystem is not built yet
  };
  Status status = Status::Opened;
  QVariant value;
  QPointer<QWidget> window;  // the window opened, or the one already open

  bool shown() const { return status == Status::Opened || status == Status::Closed; }
};

class WindowRegistry {
 public:
  explicit WindowRegistry(Prompter& prompter, QWidget* parent = nullptr);
  ~WindowRegistry();
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  void setParent(QWidget* parent) { parent_ = parent; }

  // ---- registration ----
  void add(std::string name, WindowFactory make, WindowOptions options = {});
  // A window that the program opens but that is not part of it.
  void addOutside(std::string name, std::string caption = {});
  // A window of a subsystem that is not built yet.
  void addNotBuilt(std::string name, std::string caption = {});
  bool knows(std::string_view name) const;
  // What a name stands for: a window the program makes, one outside it, one
  // not built yet, or nothing (an open() of it is a Failure).
  enum class Kind { Unknown, Built, Outside, NotBuilt };
  Kind kindOf(std::string_view name) const;

  // ---- use ----
  // An unknown name is a Failure (err::NotFound): a window was registered
  // under another name, or not at all.
  OpenResult open(std::string_view name, const WindowArgs& args = {}, QWidget* owner = nullptr);
  QWidget* find(std::string_view name) const;  // an open copy, or null
  bool isOpen(std::string_view name) const { return find(name) != nullptr; }
  int openCount(std::string_view name) const;
  void close(std::string_view name);  // every open copy
  void closeAll();

 private:
  struct Entry {
    Kind kind = Kind::Built;
    std::string caption;
    WindowFactory make;
    WindowOptions options;
    std::vector<QPointer<QWidget>> open;
  };
  Entry* entry(std::string_view name);
  const Entry* entry(std::string_view name) const;
  void prune(Entry& e) const;
  // The owned windows still open pass to parent_ when `owner` hides.
  void handOverWhenClosed(QWidget* owner);
  void handOver(QWidget* owner);

  Prompter& prompter_;
  QPointer<QWidget> parent_;
  std::map<std::string, Entry> entries_;
};

}  // namespace zelkor::ui
