/*
 * Checks names from outside in one pass of rules and either hands back a usable relative path or
 * throws. unsafeReason turns backslashes into slashes, cuts the name at each slash and gives every
 * segment to segmentReason; the first complaint found becomes the answer, and an empty string
 * means none. The throwing functions are thin wrappers that pass this reason to refuse. Nothing
 * here touches the disk, so links inside the target folder are not looked at.
 */
#include "platform/safepath.h"

#include <cstring>

#include "platform/failure.h"

namespace zelkor {

namespace {

constexpr size_t maxSegment = 255;
constexpr size_t maxPath = 1024;

std::string segmentReason(std::string_view seg) {
  if (seg.empty()) return "it has an empty folder name";
  if (seg == "." || seg == "..") return "it points to a parent or current folder";
  if (seg.size() > maxSegment) return "a part of it is too long";
  for (char ch : seg) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return "it holds a control character";
    if (c == ':') return "it names a drive or a stream";
    // strchr would also match a zero byte, the end of its list, but the control character test
    // above has already returned for it.
    if (std::strchr("<>\"|?*", ch)) return "it holds a character a file name cannot have";
  }
  char last = seg.back();
  if (last == '.' || last == ' ') return "a part of it ends in a dot or a blank";
  return {};
}

}  // namespace

std::string unsafeReason(std::string_view name, bool plainOnly) {
  if (name.empty()) return "it is empty";
  if (name.size() > maxPath) return "it is too long";
  std::string norm(name);
  for (char& c : norm)
    if (c == '\\') c = '/';
  if (norm.front() == '/') return "it is an absolute path";
  if (plainOnly && norm.find('/') != std::string::npos) return "it names a folder";
  size_t pos = 0;
  for (;;) {
    // A trailing separator leaves an empty last segment, so "a/" is refused like "a//b".
    size_t slash = norm.find('/', pos);
    std::string_view seg = std::string_view(norm).substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    std::string why = segmentReason(seg);
    if (!why.empty()) return why;
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  return {};
}

std::string printableName(std::string_view name) {
  std::string out(name.substr(0, 200));
  for (char& ch : out) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) ch = '?';
  }
  return out;
}

namespace {
[[noreturn]] void refuse(std::string_view name, const std::string& why) {
  throw Failure(err::InvalidArgument, "The file name \"" + printableName(name) + "\" was refused: " + why + ".");
}
}  // namespace

std::string safeRelativePath(std::string_view name) {
  std::string why = unsafeReason(name, false);
  if (!why.empty()) refuse(name, why);
  std::string norm(name);
  for (char& c : norm)
    if (c == '\\') c = '/';
  return norm;
}

std::string safePlainName(std::string_view name) {
  std::string why = unsafeReason(name, true);
  if (!why.empty()) refuse(name, why);
  // No separator can be left in an accepted plain name, so it needs no conversion.
  return std::string(name);
}

Path safePathInside(const Path& folder, std::string_view name) {
  return folder / Path(safeRelativePath(name));
}

}  // namespace zelkor
