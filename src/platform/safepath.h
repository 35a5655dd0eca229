#pragma once
// Names that come from outside (a server manifest, an archive's entries)
// decide where the program writes. They are accepted only as a plain file
// name or as a relative path that stays inside a given folder; anything
// else is refused with a Failure (err::InvalidArgument) that quotes the name.
//
// A backslash counts as a folder separator, as it does in the manifests of
// the server ("baze\meciuri.dbf"). Refused: an empty name or segment, "."
// and "..", a leading separator, a drive or stream colon, control
// characters, the characters <>"|?* and segments ending in a dot or a blank
// (which Windows would silently strip, turning "..." into "..").

#include <string>
#include <string_view>

#include "platform/files.h"

namespace zelkor {

// The name as a relative path with "/" separators; Failure when unsafe.
std::string safeRelativePath(std::string_view name);
// The name when it is a plain file name (no folder part); Failure otherwise.
std::string safePlainName(std::string_view name);
// folder / name, for a name that safeRelativePath accepts.
Path safePathInside(const Path& folder, std::string_view name);

// The same tests without a Failure: empty when safe, else the reason.
std::string unsafeReason(std::string_view name, bool plainOnly = false);

// The name with control characters shown as '?', for messages.
std::string printableName(std::string_view name);

}  // namespace zelkor
