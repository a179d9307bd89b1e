#pragma once
// Whole-file writes that a crash or a full disk cannot leave half done: the contents go to a
// temporary file beside the target, are flushed to the disk, and the temporary is renamed over
// the target. A reader sees either the old file or the complete new one.
#include <string>
#include <string_view>
#include <system_error>

namespace orvelta {

// Writes contents to path. On failure the target is as it was, the temporary is removed and
// the system's error is returned; an empty error code means success.
std::error_code WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace orvelta
