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

// Removes the temporary files of the writes under way. Async-signal-safe: a handler of SIGINT or
// SIGTERM calls it before the program ends, so that no hidden file stays beside the target.
void RemovePendingTemporaries() noexcept;

// The name of the temporary file beside a target named name (no folder): hidden, unique for the
// process and serial, and within the 255 bytes a name may have however long name is.
std::string TemporaryName(const std::string& name, unsigned serial);

}  // namespace orvelta
