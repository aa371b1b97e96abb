// Files made to take the machine: a file far larger than any image, and small
// files that decode to huge images. Each is scanned by pelmaro-scan in a child
// process under hard limits on memory and CPU time, so a regression fails the
// test instead of taking the test runner down with it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixture_path.h"
#include "platform/sanitizer_build.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

namespace {

constexpr bool kSanitized = ambrel::kAddressSanitizer;

// Under AddressSanitizer the child reserves terabytes of shadow memory and
// runs several times slower: memory goes unlimited and unmeasured there, and
// CPU time gets more room.
constexpr int kCpuSeconds = kSanitized ? 300 : 30;

struct ChildRun {
  bool exited = false;  // ended by itself, not by a signal (SIGXCPU, SIGKILL)
  int exitCode = -1;
  int signal = 0;
  qint64 peakMb = 0;  // the child's largest resident size
  QList<QByteArray> lines;
};

// Runs pelmaro-scan on the files with its data segment capped at `dataMb` (0:
// no cap) and its CPU time at kCpuSeconds. A child that runs past twice that
// on the wall clock is killed.
ChildRun runLimited(const QStringList& files, qint64 dataMb) {
  std::vector<QByteArray> args{QByteArrayLiteral(PELMARO_SCAN_EXE)};
  for (const QString& f : files) args.push_back(QFile::encodeName(f));
  std::vector<char*> argv;
  for (QByteArray& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    if (dataMb > 0) {
      const rlimit data{rlim_t(dataMb) << 20, rlim_t(dataMb) << 20};
      setrlimit(RLIMIT_DATA, &data);
    }
    const rlimit cpu{rlim_t(kCpuSeconds), rlim_t(kCpuSeconds + 5)};
    setrlimit(RLIMIT_CPU, &cpu);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  ChildRun run;
  QByteArray output;
  const QDeadlineTimer deadline(std::chrono::seconds(2 * kCpuSeconds + 30));
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
    if (ready <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    char buffer[4096];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, n);
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.exited = WIFEXITED(status);
  run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  run.peakMb = usage.ru_maxrss / 1024;
  run.lines = output.trimmed().split('\n');
  return run;
}

// A file of a few gigabytes that takes no disk: its length is set, its
// content never written.
constexpr const char* kOversize = "oversize.png";
// Things in the file system that are not image files under an image's name,
// made for the suite: a FIFO nobody writes to, a link to /dev/zero, a link to
// itself, and an image at the end of a path near PATH_MAX. (A folder is no
// such thing: it stands for the images inside it.)
constexpr const char* kFifo = "fifo.png";
constexpr const char* kDevZero = "dev-zero.png";
constexpr const char* kLinkLoop = "loop.png";
constexpr const char* kLongPath = "long-path.png";

struct HostileCase {
  const char* name;
  QStringList files;     // fixtures, or kOversize
  QStringList outcomes;  // one per file: the kind or the error
  qint64 peakMb;         // the most resident memory the whole run may take
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileFile : public testing::TestWithParam<HostileCase> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    QFile big(dir_->filePath(kOversize));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(3LL << 30));
    const QByteArray dir = QFile::encodeName(dir_->path());
    ASSERT_EQ(mkfifo(dir + "/" + kFifo, 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", dir + "/" + kDevZero), 0);
    ASSERT_EQ(symlink(kLinkLoop, dir + "/" + kLinkLoop), 0);
    QByteArray deep = dir;
    while (deep.size() < 3800) {
      deep += "/" + QByteArray(200, 'd');
      ASSERT_EQ(mkdir(deep.constData(), 0700), 0) << deep.size();
    }
    ASSERT_TRUE(QFile::copy(fixture("hello.png"), QFile::decodeName(deep + "/" + kLongPath)));
    longPath_ = QFile::decodeName(deep + "/" + kLongPath);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static QString pathOf(const QString& name) {
    if (name == QLatin1String(kLongPath)) return longPath_;
    for (const char* made : {kOversize, kFifo, kDevZero, kLinkLoop}) {
      if (name == QLatin1String(made)) return dir_->filePath(name);
    }
    return fixture(qPrintable(name));
  }

  static QTemporaryDir* dir_;
  static QString longPath_;
};

QTemporaryDir* HostileFile::dir_ = nullptr;
QString HostileFile::longPath_;

// The memory cap keeps a regression from taking the machine; the bound on the
// peak is what the test holds the scanner to. The cap is twice the bound, and
// a thread stack per worker more, so that a scanner that would need far more
// still gets past the bound and is caught there: one that met the cap would
// only see some allocations fail, which the reader takes as nothing read.
TEST_P(HostileFile, EndsWithinItsLimitsAndItsOutcome) {
  const auto& c = GetParam();
  QStringList paths;
  for (const QString& f : c.files) paths.append(pathOf(f));
  const qint64 capMb = kSanitized ? 0 : 2 * c.peakMb + 16 * QThread::idealThreadCount();

  const ChildRun run = runLimited(paths, capMb);

  ASSERT_TRUE(run.exited) << "ended by signal " << run.signal;
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), paths.size());
  for (int i = 0; i < paths.size(); ++i) {
    const QList<QByteArray> fields = run.lines[i].split('\t');
    ASSERT_GE(fields.size(), 2) << run.lines[i].constData();
    EXPECT_EQ(QString::fromUtf8(fields[0]), paths[i]);
    EXPECT_EQ(QString::fromUtf8(fields[1]), c.outcomes[i]) << c.files[i].toStdString();
  }
  if (!kSanitized) {
    EXPECT_LE(run.peakMb, c.peakMb);
  }
}

const QString kFileTooLarge =
    "The file is too large to read as an image (3072 MB, more than 1024 MB)";

// Bounds: the decoded image and its grey copy side by side is the least a
// decode can hold (an 11000-pixel GIF canvas alone is 484 MB), plus about
// 100 MB of room; the scanner took 800 to 900 MB for each before the rescue
// worked on a shrunken copy, and a full copy of the oversize file before its
// size was checked.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileFile,
    testing::Values(
        HostileCase{"file_larger_than_any_image", {kOversize}, {kFileTooLarge}, 128},
        // None of these is a regular file: nothing is opened, nothing waits.
        HostileCase{"fifo_link_to_dev_zero_and_link_loop",
                    {kFifo, kDevZero, kLinkLoop},
                    {"missing", "missing", "missing"},
                    128},
        HostileCase{"image_at_the_end_of_a_path_near_path_max", {kLongPath}, {"url"}, 128},
        // Only the first frame or page is ever read.
        // Its text chunk claims 1.6 GB past the end of the file.
        HostileCase{
            "png_whose_text_chunk_claims_1_6_gb", {"text-chunk-1600mb.png"}, {"unsupported"}, 128},
        // Drawing its text needs fonts; the rest of the batch must go on.
        HostileCase{"svg_with_text_then_an_image", {"text.svg", "hello.png"}, {"noqr", "url"}, 256},
        HostileCase{"gif_of_10000_frames_and_tiff_of_5000_pages",
                    {"frames-10000.gif", "pages-5000.tif"},
                    {"noqr", "noqr"},
                    128},
        // Finder patterns beyond what a reader call is given: refused before
        // the reader's cubic pairing starts, as its own failure.
        HostileCase{"png_tiled_with_961_finder_patterns", {"finders-500.png"}, {"toolong"}, 128},
        // A long thin image: no rescue step's copy may grow with its length.
        HostileCase{"png_39226_by_58", {"thin-39226x58.png"}, {"noqr"}, 128},
        HostileCase{"gif_whose_screen_is_11000_square", {"screen-11000.gif"}, {"noqr"}, 720},
        HostileCase{"png_of_11500_square_in_30_kb", {"wide-11500.png"}, {"noqr"}, 448},
        HostileCase{"bilevel_tiff_of_11000_square", {"bilevel-11000.tif"}, {"noqr"}, 448},
        // Two such GIFs exceed the batch's budget together, so they take
        // turns however many cores there are: the pair costs what one does.
        // Pages are drawn by a child process held to a few seconds of CPU per
        // step and 512 MB: the page tree that lists itself never opens, the
        // forms that draw each other in a fan-out run out of time or memory,
        // and either is a damaged document. The next file is read all the same.
        HostileCase{"pdf_whose_page_tree_lists_itself_then_an_image",
                    {"page-tree-cycle.pdf", "hello.png"},
                    {"broken", "url"},
                    128},
        HostileCase{"pdf_whose_forms_draw_each_other_a_million_times",
                    {"form-fan-out.pdf"},
                    {"broken"},
                    600},
        HostileCase{"two_huge_gifs_in_one_batch",
                    {"screen-11000.gif", "screen-11000.gif"},
                    {"noqr", "noqr"},
                    720}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
