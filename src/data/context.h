#pragma once
// The context: everything the program calls program-wide, in one object
// that the main window owns and every window and computation receives.
// There are no globals: a test builds a context over a temporary folder
// with a fake clock and a scripted prompter.

#include <memory>

#include "data/programstate.h"
#include "data/settings.h"
#include "data/store.h"
#include "platform/files.h"
#include "platform/services.h"

namespace zelkor {

class Transfer;
class Archiver;

// The program folder and its sub-folders.
struct Folders {
  Path work;       // the folder the program was started in
  Path baze;       // data tables and their container
  Path bazeBak;    // copy of baze made at exit
  Path erori;      // error log
  Path updates;    // downloads
  Path imagini;    // pictures
  Path flags;      // country flags, by country code
  Path exports;    // live statistics saves ("Export")
  static Folders under(const Path& work);
};

// The services a context hands out. Not owned: whoever builds the context
// keeps them alive longer than it.
struct Services {
  Files* files = nullptr;
  Clock* clock = nullptr;
  Prompter* prompter = nullptr;
  Progress* progress = nullptr;
  Sound* sound = nullptr;
  UrlOpener* urls = nullptr;
  Secrets* secrets = nullptr;
  Transfer* transfer = nullptr;
  Archiver* archiver = nullptr;
};

class Context {
 public:
  Context(Folders folders, Services services);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const Folders& folders() const { return folders_; }

  // Services; a missing one is a Failure naming it.
  Files& files() const;
  Clock& clock() const;
  Prompter& prompter() const;
  Progress& progress() const;
  Sound& sound() const;
  UrlOpener& urls() const;
  Secrets& secrets() const;
  Transfer& transfer() const;
  Archiver& archiver() const;
  Services& services() { return services_; }

  // Layouts that the tables' owners declare; filled before the store opens
  // any table.
  LayoutRegistry& layouts() { return layouts_; }
  TableStore& tables() { return *tables_; }
  SettingsStore& settings() { return *settings_; }
  ProgramState& state() { return *state_; }
  const ProgramState& state() const { return *state_; }

 private:
  Folders folders_;
  Services services_;
  LayoutRegistry layouts_;
  std::unique_ptr<TableStore> tables_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<ProgramState> state_;
};

}  // namespace zelkor
