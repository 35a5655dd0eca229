/*
 * Builds the program's folder paths and the context object, which creates the table store, the
 * settings store and the program state and hands out the services it was given. Only the file
 * service is required at construction, since the table store is built on it; the others are
 * checked each time they are asked for.
 */
#include "data/context.h"

namespace zelkor {

// Only composes paths; nothing is created on disk here.
Folders Folders::under(const Path& work) {
  Folders f;
  f.work = work;
  f.baze = work / "baze";
  f.bazeBak = work / "baze_bak";
  f.erori = work / "erori";
  f.updates = work / "updates";
  f.imagini = work / "imagini";
  f.flags = work / "imagini" / "flags";
  f.exports = work / "Export";
  return f;
}

Context::Context(Folders folders, Services services)
    : folders_(std::move(folders)), services_(services) {
  if (!services_.files) throw Failure(err::InvalidArgument, "A context needs a file system");
  // Reads folders_, since the parameter has been moved from. The settings store is built on this
  // table store, so this line must come first. Layouts are still empty now and are registered
  // through layouts() before a table is opened.
  tables_ = std::make_unique<TableStore>(*services_.files, folders_.work, folders_.baze, layouts_);
  settings_ = std::make_unique<SettingsStore>(*tables_);
  state_ = std::make_unique<ProgramState>();
}

// Members are destroyed in reverse order of declaration, so the settings store goes before the
// table store it was built on.
Context::~Context() = default;

namespace {
// Turns a null service into a Failure that names it, such as "The program has no clock service".
template <class T>
T& need(T* p, const char* what) {
  if (!p) throw Failure(err::General, std::string("The program has no ") + what + " service");
  return *p;
}
}  // namespace

Files& Context::files() const { return need(services_.files, "file"); }
Clock& Context::clock() const { return need(services_.clock, "clock"); }
Prompter& Context::prompter() const { return need(services_.prompter, "prompter"); }
Progress& Context::progress() const { return need(services_.progress, "progress"); }
Sound& Context::sound() const { return need(services_.sound, "sound"); }
UrlOpener& Context::urls() const { return need(services_.urls, "link"); }
Secrets& Context::secrets() const { return need(services_.secrets, "secrets"); }
Transfer& Context::transfer() const { return need(services_.transfer, "transfer"); }
Archiver& Context::archiver() const { return need(services_.archiver, "archive"); }

}  // namespace zelkor
