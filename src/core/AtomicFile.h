#pragma once
// Writing a file whole: a reader (or the user after a full disk or a crash) finds either the old
// file or the complete new one, never a truncated one. Shared by every writer of output files.
#include <string>
#include <string_view>

namespace orvelta {

// Writes bytes as the file at path. A regular file (new or existing, also through symbolic
// links) is written to a temporary file in the same folder, flushed to the disk and renamed
// over the target, keeping an existing file's permissions; any failure removes the temporary
// file and leaves the target as it was. A device or pipe (/dev/stdout) is written directly.
// Returns an empty text on success, otherwise the system's reason (e.g. "No space left on
// device").
std::string WriteFileWhole(const std::string& path, std::string_view bytes);
// The same, returning 0 or the errno of the failure, for callers that word the reason themselves.
int WriteFileWholeError(const std::string& path, std::string_view bytes);

}  // namespace orvelta
