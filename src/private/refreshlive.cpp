/*
 * Rethrows a stored exception to read its message; no exception gives empty text, one of another
 * type a general sentence.
 */
#include "private/refreshlive.h"

namespace zelkor::privatescreens {

std::string failureText(std::exception_ptr failure) {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "The download failed.";
}

}  // namespace zelkor::privatescreens
