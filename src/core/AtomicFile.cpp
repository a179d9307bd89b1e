#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <string>
#include <system_error>
#include <vector>

namespace orvelta {

namespace {

std::string Reason(int error) {
  return std::generic_category().message(error);
}

// Writes every byte, going on after a partial write or a signal; false with errno set otherwise.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path finally names: symbolic links are followed, so writing through a link
// replaces the file it points to and keeps the link. A dangling link is replaced itself.
int ResolveLinks(std::string& path, struct stat& info, bool& exists) {
  for (int hops = 0; hops < 40; ++hops) {
    if (::lstat(path.c_str(), &info) != 0) {
      exists = false;
      return errno == ENOENT ? 0 : errno;
    }
    exists = true;
    if (!S_ISLNK(info.st_mode)) return 0;
    std::vector<char> target(static_cast<std::size_t>(PATH_MAX) + 1);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
    if (length < 0) return errno;
    std::string next(target.data(), static_cast<std::size_t>(length));
    if (next.empty() || next.front() != '/') next = Folder(path) + '/' + next;
    struct stat pointed;
    if (::stat(next.c_str(), &pointed) != 0 && errno == ENOENT) return 0;  // dangling
    path = std::move(next);
  }
  return ELOOP;
}

// A device, pipe or socket cannot be replaced by a rename; it gets the bytes directly. A pipe
// that nobody reads would block the open for ever; opened without blocking it fails at once
// (ENXIO), and the writes then block as usual while a reader drains it.
int WriteDirect(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  if (const int flags = ::fcntl(fd, F_GETFL);
      flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  const bool written = WriteAll(fd, bytes);
  const int error = errno;
  if (::close(fd) != 0 && written) return errno;
  return written ? 0 : error;
}

// The temporary files being written, for RemovePendingTemporaries: a slot is claimed (Busy),
// its path copied, then published (Ready); a signal handler reads only Ready slots. Fixed
// buffers, since a handler may neither allocate nor lock.
constexpr int kFree = 0, kBusy = 1, kReady = 2;
struct TPendingSlot {
  std::atomic<int> State{kFree};
  char Path[PATH_MAX + 1];
};
TPendingSlot gPending[8];

// Claims a slot for path; nullptr when every slot is taken (the write goes on unregistered).
TPendingSlot* Register(const std::string& path) {
  if (path.size() > PATH_MAX) return nullptr;
  for (TPendingSlot& slot : gPending) {
    int expected = kFree;
    if (!slot.State.compare_exchange_strong(expected, kBusy)) continue;
    path.copy(slot.Path, path.size());
    slot.Path[path.size()] = '\0';
    slot.State.store(kReady);
    return &slot;
  }
  return nullptr;
}

void Release(TPendingSlot* slot) {
  if (slot) slot->State.store(kFree);
}

// Name bytes kept of the target in its temporary's name, cut at a whole UTF-8 character:
// together with ".", ".tmp-", the pid and the serial they stay far below 255.
constexpr std::size_t kKeptNameBytes = 160;

}  // namespace

static_assert(std::atomic<int>::is_always_lock_free);

void RemovePendingTemporaries() noexcept {
  for (TPendingSlot& slot : gPending)
    if (slot.State.load() == kReady) ::unlink(slot.Path);
}

std::string TemporaryName(const std::string& name, unsigned serial) {
  std::size_t kept = std::min(name.size(), kKeptNameBytes);
  while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
    --kept;
  std::string temporary(1, '.');
  temporary.append(name, 0, kept);
  temporary += ".tmp-";
  temporary += std::to_string(::getpid());
  temporary += '-';
  temporary += std::to_string(serial);
  return temporary;
}

int WriteFileWholeError(const std::string& path, std::string_view bytes) {
  if (path.empty()) return ENOENT;
  std::string target = path;
  struct stat info {};
  bool exists = false;
  if (const int error = ResolveLinks(target, info, exists)) return error;
  if (exists && S_ISDIR(info.st_mode)) return EISDIR;
  if (exists && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return WriteDirect(target, bytes);

  // A hidden name beside the target, unique per process and call; O_EXCL never reuses a file.
  static std::atomic<unsigned> serial{0};
  const std::string folder = Folder(target);
  const std::size_t slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temporary;
  int fd = -1;
  TPendingSlot* pending = nullptr;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = folder + '/' + TemporaryName(name, serial.fetch_add(1));
    // Registered before it exists: a signal between the two removes nothing, which is harmless.
    pending = Register(temporary);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      Release(pending);
      if (errno != EEXIST) return errno;
    }
  }
  if (fd < 0) return EEXIST;

  // Every step must succeed before the rename; the first failure names the reason.
  bool ok = !exists || !S_ISREG(info.st_mode) || ::fchmod(fd, info.st_mode & 07777) == 0;
  ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) ::unlink(temporary.c_str());
  Release(pending);
  if (!ok) return error;
  // The rename itself reaches the disk with the folder; a folder that cannot be synced (some
  // file systems refuse) does not make the written file any less whole.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

std::string WriteFileWhole(const std::string& path, std::string_view bytes) {
  const int error = WriteFileWholeError(path, bytes);
  return error == 0 ? std::string() : Reason(error);
}

}  // namespace orvelta
