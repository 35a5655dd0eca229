#pragma once
// What the settings tests start from: a table store over a temporary
// folder with the settings table opened (empty), and a settings store
// over it.

#include <gtest/gtest.h>

#include <memory>

#include "data/coretables.h"
#include "data/settings.h"
#include "data/store.h"
#include "support/tempdir.h"

namespace zelkor::testing {

struct SettingsStoreTest : ::testing::Test {
  TempDir dir;
  std::unique_ptr<Files> files = makeRealFiles();
  LayoutRegistry layouts;
  std::unique_ptr<TableStore> store;
  std::unique_ptr<SettingsStore> settings;

  void SetUp() override {
    files->createDirectories(dir / "baze");
    registerCoreLayouts(layouts);
    store = std::make_unique<TableStore>(*files, dir.path(), dir / "baze", layouts);
    store->open(slot::settings, "settings");
    settings = std::make_unique<SettingsStore>(*store);
  }
};

}  // namespace zelkor::testing
