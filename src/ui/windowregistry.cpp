/*
 * Keeps one entry per lower-cased name and turns a name into a shown window. open() answers at
 * once for the kinds that have no window; otherwise it calls the entry's factory and either leaves
 * the window standing or runs it in a nested event loop. The entry's list of guarded pointers is
 * the shared state: open() fills it, prune() thins it, and the lookups, close() and the handover
 * read it. Since a closed window may still exist for a while, visibility decides whether a copy
 * counts.
 */
#include "ui/windowregistry.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QEvent>

#include <algorithm>
#include <cctype>

#include "platform/failure.h"

namespace zelkor::ui {

namespace {

using text::lower;

}  // namespace

WindowRegistry::WindowRegistry(Prompter& prompter, QWidget* parent)
    : prompter_(prompter), parent_(parent) {}

WindowRegistry::~WindowRegistry() = default;

void WindowRegistry::add(std::string name, WindowFactory make, WindowOptions options) {
  // Registering a name again reuses its entry: kind, factory and options are replaced, while the
  // list of open copies stays, so windows already standing are still found and closed.
  Entry& e = entries_[lower(name)];
  e.kind = Kind::Built;
  e.make = std::move(make);
  e.options = options;
}

void WindowRegistry::addOutside(std::string name, std::string caption) {
  Entry& e = entries_[lower(name)];
  e.kind = Kind::Outside;
  e.caption = std::move(caption);
}

void WindowRegistry::addNotBuilt(std::string name, std::string caption) {
  Entry& e = entries_[lower(name)];
  e.kind = Kind::NotBuilt;
  e.caption = std::move(caption);
}

bool WindowRegistry::knows(std::string_view name) const { return entry(name) != nullptr; }

WindowRegistry::Kind WindowRegistry::kindOf(std::string_view name) const {
  const Entry* e = entry(name);
  return e ? e->kind : Kind::Unknown;
}

WindowRegistry::Entry* WindowRegistry::entry(std::string_view name) {
  auto it = entries_.find(lower(name));
  return it == entries_.end() ? nullptr : &it->second;
}

const WindowRegistry::Entry* WindowRegistry::entry(std::string_view name) const {
  auto it = entries_.find(lower(name));
  return it == entries_.end() ? nullptr : &it->second;
}

// A copy counts as open while it stands on the screen; a closed one may
// wait for its deferred deletion.
void WindowRegistry::prune(Entry& e) const {
  std::erase_if(e.open, [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); });
}

OpenResult WindowRegistry::open(std::string_view name, const WindowArgs& args, QWidget* owner) {
  // The entry pointer stays good through the nested event loops below, since std::map does not
  // move its nodes and the registry never erases one.
  Entry* e = entry(name);
  if (!e) throw Failure(err::NotFound, "Unknown window: " + std::string(name), {}, "WindowRegistry::open");
  OpenResult result;
  if (e->kind == Kind::Outside) {
    prompter_.info(e->caption.empty() ? "This screen is not available in this program."
                                      : e->caption + " is not available in this program.");
    result.status = OpenResult::Status::NotAvailable;
    return result;
  }
  if (e->kind == Kind::NotBuilt) {
    prompter_.info(e->caption.empty() ? "This screen is not built yet."
                                      : e->caption + " is not built yet.");
    result.status = OpenResult::Status::NotBuilt;
    return result;
  }
  // Prune first: a closed copy still waiting for deletion would otherwise make a single-copy
  // window refuse to reopen. After it, front() is a live, visible widget.
  prune(*e);
  if (e->options.singleCopy && !e->open.empty()) {
    QWidget* w = e->open.front();
    w->show();
    w->raise();
    if (e->options.activate) w->activateWindow();
    result.status = OpenResult::Status::Refused;
    result.window = w;
    return result;
  }

  QWidget* w = e->make(owner ? owner : parent_.data(), args);
  if (!w) throw Failure(err::General, "The window " + std::string(name) + " could not be made", {}, "WindowRegistry::open");
  if (w->objectName().isEmpty()) w->setObjectName(QString::fromStdString(lower(name)));
  // A widget made with a parent is drawn inside it unless it carries the window flag, so a plain
  // widget gets the flag here, before its first show.
  if (w->parentWidget() && !w->isWindow()) w->setWindowFlag(Qt::Window, true);
  result.window = w;

  if (!e->options.modal) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (!e->options.activate) w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->show();
    e->open.emplace_back(w);
    w->raise();
    if (e->options.activate) w->activateWindow();
    if (e->options.paintAtOnce)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    if (owner) handOverWhenClosed(owner);
    result.status = OpenResult::Status::Opened;
    return result;
  }

  // A modal window: run it to its end, then take its close value.
  QPointer<QWidget> guard(w);
  int code = 0;
  e->open.emplace_back(w);  // counted while it runs
  if (auto* dialog = qobject_cast<QDialog*>(w)) {
    // The window must outlive exec(), because its closeValue property is read afterwards; open()
    // deletes it itself.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    code = dialog->exec();
  } else {
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // A window destroyed while it runs must end the loop too, or open() would not return.
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    struct HideWatch : QObject {
      QEventLoop* loop;
      explicit HideWatch(QEventLoop* l) : loop(l) {}
      bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::Hide) loop->quit();
        return false;
      }
    } watch(&loop);
    w->installEventFilter(&watch);
    w->show();
    w->raise();
    w->activateWindow();
    loop.exec(QEventLoop::DialogExec);
    if (guard) w->removeEventFilter(&watch);
  }
  result.status = OpenResult::Status::Closed;
  // The guard is null when the window was destroyed during its run, and then w must not be
  // touched. Otherwise a closeValue that was set wins over the code: a dialog accepted without one
  // gives 1, a plain widget 0. The delete also clears result.window, so a Closed result carries no
  // window.
  if (guard) {
    QVariant v = guard->property("closeValue");
    result.value = v.isValid() ? v : QVariant(code);
    delete guard.data();
  } else {
    result.value = code;
  }
  prune(*e);
  return result;
}

namespace {

// Watches an owner: a hide that is no minimising (its close, a modal
// screen's end) hands its owned windows over.
class OwnerWatch : public QObject {
 public:
  OwnerWatch(QWidget* owner, std::function<void()> handOver) : QObject(owner), handOver_(std::move(handOver)) {
    owner->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::Hide && !ev->spontaneous()) handOver_();
    return false;
  }

 private:
  std::function<void()> handOver_;
};

}  // namespace

void WindowRegistry::handOverWhenClosed(QWidget* owner) {
  // An owner that opens three windows gets one watch; the property on the widget remembers that.
  if (owner->property("zkOwnerWatched").toBool()) return;
  owner->setProperty("zkOwnerWatched", true);
  new OwnerWatch(owner, [this, o = QPointer<QWidget>(owner)] {
    if (o) handOver(o);
  });
}

// Runs at the owner's hide, while the owned windows still exist; deleting the owner would delete
// its children with it. setParent() hides a widget and resets its position, so the geometry is
// saved first, the window flags are passed along to keep it a window, and show() comes last.
void WindowRegistry::handOver(QWidget* owner) {
  for (auto& [name, e] : entries_)
    for (const QPointer<QWidget>& w : e.open) {
      if (!w || w->parentWidget() != owner || !w->isVisible()) continue;
      const QRect at = w->geometry();
      w->setParent(parent_, w->windowFlags());
      w->setGeometry(at);
      w->show();
    }
}

QWidget* WindowRegistry::find(std::string_view name) const {
  const Entry* e = entry(name);
  if (!e) return nullptr;
  for (const auto& w : e->open)
    if (w && w->isVisible()) return w;
  return nullptr;
}

int WindowRegistry::openCount(std::string_view name) const {
  const Entry* e = entry(name);
  if (!e) return 0;
  return int(std::count_if(e->open.begin(), e->open.end(), [](const auto& w) { return w && w->isVisible(); }));
}

void WindowRegistry::close(std::string_view name) {
  Entry* e = entry(name);
  if (!e) return;
  // Works on a copy, since closing a window can run code that opens or closes others and so
  // changes e->open. A window that refuses to close stays visible and remains listed.
  std::vector<QPointer<QWidget>> copies = e->open;
  for (auto& w : copies)
    if (w) w->close();
  prune(*e);
}

void WindowRegistry::closeAll() {
  for (auto& [name, e] : entries_) close(name);
}

}  // namespace zelkor::ui
