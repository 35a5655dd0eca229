#pragma once
// The settings store (placeholder until the data model fills it in).

namespace zelkor {

class TableStore;

class SettingsStore {
 public:
  explicit SettingsStore(TableStore& tables) : tables_(tables) {}

 private:
  TableStore& tables_;
};

}  // namespace zelkor
