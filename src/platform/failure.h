#pragma once
// The one exception type of the program. Engine code throws it; a handler
// that has its own message catches it, anything else reaches the error
// handler, which logs the number, message, statement and procedure.

#include <stdexcept>
#include <string>

namespace zelkor {

// Error numbers that the error report's advice and the handlers depend on.
namespace err {
constexpr int FileMissing = 1;        // a file that must exist does not
constexpr int FileInUse = 3;          // a file is locked by someone else
constexpr int DataTypeMismatch = 9;
constexpr int DiskFull = 56;          // no space left on the disk of a file
constexpr int InvalidArgument = 11;
constexpr int NotFound = 12;          // a field or variable name unknown
constexpr int NotATable = 15;         // a malformed or unknown table header
constexpr int NumericOverflow = 39;   // a number too wide for its field
constexpr int NoTable = 52;           // an empty table slot was used
constexpr int Cancelled = 1098;       // the user stopped a long run
constexpr int General = 1098;
constexpr int AccessDenied = 1705;
constexpr int TextTooLong = 1903;     // a text too wide for its field
constexpr int TableCorrupted = 2091;  // header and file disagree
constexpr int Network = 1429;         // a transfer failed
}  // namespace err

class Failure : public std::runtime_error {
 public:
  Failure(int number, std::string message, std::string statement = {}, std::string procedure = {})
      : std::runtime_error(message),
        number_(number),
        message_(std::move(message)),
        statement_(std::move(statement)),
        procedure_(std::move(procedure)) {}

  int number() const { return number_; }
  const std::string& message() const { return message_; }
  const std::string& statement() const { return statement_; }
  const std::string& procedure() const { return procedure_; }

  // The same failure, told where it happened (kept when already set).
  Failure in(std::string procedure) const {
    Failure f = *this;
    if (f.procedure_.empty()) f.procedure_ = std::move(procedure);
    return f;
  }

 private:
  int number_;
  std::string message_;
  std::string statement_;
  std::string procedure_;
};

}  // namespace zelkor
