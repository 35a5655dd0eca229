#pragma once
// The one exception type of the program. Engine code throws it; a handler
// that has its own message catches it, anything else reaches the error
// handler, which logs the number, message, statement and procedure.
//
// A failure is of one of two kinds. A fault is the program's or its files'
// (a table not open, a write that failed): the error handler logs it,
// reports it and may put the data folder back. A refusal is the engine
// declining input it cannot use, a damaged or planted stored value (a
// count outside its field's range, a leagues text too long) or a typed one
// (a condition that does not compile), before it changed anything: the
// window that started the run tells it in the engine's words and goes on
// (ui/refusals.h). Only a refusal is caught there, so a fault never hides
// from the handler.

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
  enum class Kind { Fault, Refusal };

  Failure(int number, std::string message, std::string statement = {}, std::string procedure = {},
          Kind kind = Kind::Fault)
      : std::runtime_error(message),
        number_(number),
        message_(std::move(message)),
        statement_(std::move(statement)),
        procedure_(std::move(procedure)),
        kind_(kind) {}

  // A refusal of input (see above): `throw Failure::refusal(err::..., "...", "where");`
  static Failure refusal(int number, std::string message, std::string procedure = {}) {
    return Failure(number, std::move(message), {}, std::move(procedure), Kind::Refusal);
  }

  int number() const { return number_; }
  const std::string& message() const { return message_; }
  const std::string& statement() const { return statement_; }
  const std::string& procedure() const { return procedure_; }
  Kind kind() const { return kind_; }
  bool isRefusal() const { return kind_ == Kind::Refusal; }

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
  Kind kind_;
};

}  // namespace zelkor
