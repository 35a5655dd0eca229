#pragma once
// Secrets (the FTP passwords) in the desktop's keychain. Where no keychain
// answers (a machine without one, a session without its service) they go
// to a file of the user's configuration folder that only the user can
// read: mode 0600 in a folder of mode 0700, outside the data folder, so no
// backup, error report or settings table ever holds them. Values are never
// logged.
//
// The keychain is asked with a time limit; once it fails to answer, this
// object uses the file for the rest of the session instead of waiting at
// every call.

#include <string>

#include "platform/files.h"
#include "platform/services.h"

namespace zelkor::ui {

struct SecretsOptions {
  std::string service = "zelkor";  // the keychain's service name
  Path fallbackFile;               // empty: defaultFallbackFile()
  int keychainTimeoutMs = 3000;
  bool useKeychain = true;
};

class QtSecrets : public Secrets {
 public:
  explicit QtSecrets(Files& files, SecretsOptions options = {});

  std::optional<std::string> get(std::string_view key) override;
  void set(std::string_view key, std::string_view value) override;
  void remove(std::string_view key) override;

  // Whether the keychain is still tried (false after it failed to answer).
  bool keychainInUse() const { return keychain_; }
  const Path& fallbackFile() const { return file_; }
  // <user configuration folder>/zelkor/secrets (~/.config/zelkor/secrets).
  static Path defaultFallbackFile();

 private:
  enum class Answer { Done, Missing, NoKeychain };
  Answer keychainRead(const std::string& key, std::string& value);
  Answer keychainWrite(const std::string& key, std::string_view value);
  Answer keychainRemove(const std::string& key);

  using Entries = std::vector<std::pair<std::string, std::string>>;
  Entries readFile();
  void writeFile(const Entries& entries);

  Files& files_;
  SecretsOptions options_;
  Path file_;
  bool keychain_;
};

}  // namespace zelkor::ui
