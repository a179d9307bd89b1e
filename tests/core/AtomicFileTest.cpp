// Writing a file whole: the bytes arrive complete or the target stays as it was, and no
// temporary file is left behind either way.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "support/TempFolder.h"

namespace orvelta {
namespace {

namespace fs = std::filesystem;

using AtomicFileTest = testing_support::TempFolder;

TEST_F(AtomicFileTest, NewFileHoldsExactlyTheBytes) {
  const std::string bytes("chart\0with a zero byte\n", 23);
  EXPECT_EQ(WriteFileWhole(Path("chart.svg"), bytes), "");
  EXPECT_EQ(Read(Path("chart.svg")), bytes);
  EXPECT_EQ(Names(), std::vector<std::string>{"chart.svg"});
}

TEST_F(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
  Write(Path("data.csv"), "an older and longer content");
  ASSERT_EQ(::chmod(Path("data.csv").c_str(), 0640), 0);
  EXPECT_EQ(WriteFileWhole(Path("data.csv"), "new"), "");
  EXPECT_EQ(Read(Path("data.csv")), "new");
  EXPECT_EQ(fs::status(Path("data.csv")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(AtomicFileTest, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  fs::create_directory(folder_ / "real");
  Write(Path("real/out.png"), "old");
  fs::create_symlink("real/out.png", folder_ / "link.png");
  EXPECT_EQ(WriteFileWhole(Path("link.png"), "new"), "");
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.png"));
  EXPECT_EQ(Read(Path("real/out.png")), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.png", "real"}));
}

// A device is written in place: replacing /dev/null by a regular file would break the machine.
TEST_F(AtomicFileTest, DeviceIsWrittenInPlace) {
  fs::create_symlink("/dev/null", folder_ / "sink.svg");
  EXPECT_EQ(WriteFileWhole(Path("sink.svg"), "bytes"), "");
  EXPECT_EQ(WriteFileWhole("/dev/null", "bytes"), "");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A pipe nobody reads must not hang the writer.
TEST_F(AtomicFileTest, PipeWithoutReaderFailsAtOnce) {
  ASSERT_EQ(::mkfifo(Path("pipe.svg").c_str(), 0600), 0);
  EXPECT_EQ(WriteFileWhole(Path("pipe.svg"), "bytes"), "No such device or address");
  EXPECT_TRUE(fs::is_fifo(folder_ / "pipe.svg"));
}

struct FailureCase {
  const char* why;
  const char* target;  // relative to the test's folder
  const char* reason;
};

class AtomicFileFailureTest : public AtomicFileTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AtomicFileFailureTest, NamesTheReasonAndLeavesNothingBehind) {
  // A full disk, a folder where the file should be, a missing folder, a file as the folder.
  fs::create_symlink("/dev/full", folder_ / "full.svg");
  fs::create_directory(folder_ / "folder.png");
  Write(Path("plain"), "kept");
  const std::vector<std::string> before = Names();

  EXPECT_EQ(WriteFileWhole(Path(GetParam().target), "some bytes"), GetParam().reason);
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(Read(Path("plain")), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtomicFileFailureTest,
    ::testing::Values(FailureCase{"DiskFull", "full.svg", "No space left on device"},
                      FailureCase{"TargetIsAFolder", "folder.png", "Is a directory"},
                      FailureCase{"MissingFolder", "missing/out.csv", "No such file or directory"},
                      FailureCase{"FileAsFolder", "plain/out.csv", "Not a directory"}),
    [](const auto& info) { return std::string(info.param.why); });

// A write that fails half-way (here at the file size limit, which binds root as well) must not
// leave the old file truncated nor the partial temporary file behind.
TEST_F(AtomicFileTest, FailureHalfWayKeepsTheOldFile) {
  Write(Path("chart.png"), "old chart");
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  limited.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const std::string reason = WriteFileWhole(Path("chart.png"), std::string(100000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(reason, "File too large");
  EXPECT_EQ(Read(Path("chart.png")), "old chart");
  EXPECT_EQ(Names(), std::vector<std::string>{"chart.png"});
}

// The temporary name once passed 255 bytes beside a long target name, so the save failed.
TEST_F(AtomicFileTest, LongestNamesCanBeWritten) {
  std::string cyrillic;
  for (int i = 0; i < 127; ++i) cyrillic += "ж";  // 254 bytes
  for (const std::string& name :
       {std::string(240, 'a') + ".svg", std::string(255, 'b'), cyrillic}) {
    EXPECT_EQ(WriteFileWhole(Path(name), "bytes"), "") << name.size() << " bytes";
    EXPECT_EQ(Read(Path(name)), "bytes");
    const std::string temporary = TemporaryName(name, 4000000000u);
    EXPECT_LE(temporary.size(), 255u);
    EXPECT_NE(static_cast<unsigned char>(temporary[temporary.find(".tmp-") - 1]) & 0xC0, 0xC0)
        << "cut inside a character";
  }
}

// A signal that ends the program during a write: its handler removes the temporary file. Here
// the signal is the file size limit's, which arrives in the middle of the write.
void RemoveAndLeave(int) {
  RemovePendingTemporaries();
  ::_exit(7);
}

TEST_F(AtomicFileTest, SignalDuringTheWriteLeavesNoTemporary) {
  Write(Path("lab.qnd"), "old");
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, RemoveAndLeave);
        struct rlimit limited {};
        ::getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        WriteFileWhole(Path("lab.qnd"), std::string(100000, 'x'));
        ::_exit(0);
      },
      ::testing::ExitedWithCode(7), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"lab.qnd"});
  EXPECT_EQ(Read(Path("lab.qnd")), "old");
}

}  // namespace
}  // namespace orvelta
