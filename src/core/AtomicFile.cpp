#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace orvelta {

namespace {

std::error_code LastError() {
  return {errno, std::generic_category()};
}

// Writes all of contents, going on after a short write or an interrupted call.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A fresh name beside the target: hidden, so a folder listing does not show it while it exists,
// and unique within the process and across processes by the pid and a counter.
std::string TemporaryName(const std::filesystem::path& target, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path folder = target.parent_path();
  std::string name = ".";
  name.append(target.filename().string());
  for (const unsigned part : {static_cast<unsigned>(::getpid()), counter++, attempt})
    name.append(".").append(std::to_string(part));
  name.append(".tmp");
  return (folder.empty() ? std::filesystem::path(name) : folder / name).string();
}

}  // namespace

std::error_code WriteFileAtomically(const std::string& given, std::string_view contents) {
  // A link to the file stays a link: the file it names is the one replaced.
  std::filesystem::path target(given);
  std::error_code ignored;
  if (std::filesystem::is_symlink(target, ignored)) {
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ignored);
    if (!ignored) target = resolved;
  }
  const std::string path = target.string();
  if (target.filename().empty()) return std::make_error_code(std::errc::is_a_directory);
  std::string temporary;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = TemporaryName(target, attempt);
    // 0666 less the umask, as for any new file; an existing target lends its own mode below.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return LastError();
  }
  if (fd < 0) return std::make_error_code(std::errc::file_exists);

  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    ::fchmod(fd, existing.st_mode & 07777);
  std::error_code error;
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  // The rename itself reaches the disk with the folder's entry; a failure here loses nothing
  // that a reader could see, so it is not reported.
  const std::filesystem::path folder = target.parent_path();
  const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return {};
}

}  // namespace orvelta
