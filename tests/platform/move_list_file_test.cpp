#include "platform/move_list_file.h"

#include "support/file_faults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::string_literals;

namespace hanoi {
namespace {

// The list from the window's own example: a made move and a refused one (the
// "O" of "Oшибка" is a Latin capital).
const std::vector<std::string> kTwoEntries = {"1\tA до C", "O" "шибка: A до A"};

// Their bytes, worked out from the code tables: UTF-8 д=D0 B4, о=D0 BE,
// ш=D1 88, и=D0 B8, б=D0 B1, к=D0 BA, а=D0 B0; CP1251 puts А..я at C0..FF.
const std::string kTwoEntriesUtf8 =
    "\xEF\xBB\xBF"
    "1\tA \xD0\xB4\xD0\xBE C\r\n"
    "O\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0: A \xD0\xB4\xD0\xBE A\r\n";
const std::string kTwoEntriesCp1251 =
    "1\tA \xE4\xEE C\r\n"
    "O\xF8\xE8\xE1\xEA\xE0: A \xE4\xEE A\r\n";
// A set without Cyrillic: one "?" per letter, not per UTF-8 byte.
const std::string kTwoEntriesNoCyrillic = "1\tA ?? C\r\nO?????: A ?? A\r\n";

std::string bytes(const QByteArray& a) { return std::string(a.constData(), static_cast<size_t>(a.size())); }

std::string readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return bytes(f.readAll());
}

void writeFile(const QString& path, const std::string& content) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(content.data(), static_cast<qint64>(content.size())), static_cast<qint64>(content.size()));
}

// Switches this thread to a locale for the given categories (the rest stay
// "C"), found among the ones the build compiles (HANOI_LOCALE_DIR), and back.
class LocaleScope {
 public:
  LocaleScope(int mask, const char* name) {
    const char* dir = std::getenv("HANOI_LOCALE_DIR");
    if (dir == nullptr) dir = HANOI_TEST_LOCALE_DIR;
    const char* oldPath = std::getenv("LOCPATH");
    const std::string saved = oldPath ? oldPath : "";
    if (dir && *dir) setenv("LOCPATH", dir, 1);
    locale_ = newlocale(mask, name, static_cast<locale_t>(nullptr));
    if (oldPath) setenv("LOCPATH", saved.c_str(), 1);
    else unsetenv("LOCPATH");
    if (locale_) previous_ = uselocale(locale_);
  }
  ~LocaleScope() {
    if (locale_) {
      uselocale(previous_);
      freelocale(locale_);
    }
  }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;
  bool ok() const { return locale_ != nullptr; }

 private:
  locale_t locale_ = nullptr;
  locale_t previous_ = nullptr;
};

class CwdScope {
 public:
  explicit CwdScope(const QString& dir) : previous_(QDir::currentPath()) { ok_ = QDir::setCurrent(dir); }
  ~CwdScope() { QDir::setCurrent(previous_); }
  CwdScope(const CwdScope&) = delete;
  CwdScope& operator=(const CwdScope&) = delete;
  bool ok() const { return ok_; }

 private:
  QString previous_;
  bool ok_ = false;
};

class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
  ~UmaskScope() { ::umask(previous_); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;

 private:
  mode_t previous_;
};

QString createFailure(const QString& absPath, int err) {
  return QStringLiteral("Не удаётся создать файл \"") + absPath + QStringLiteral("\".\n") +
         QString::fromLocal8Bit(std::strerror(err));
}

constexpr const char* kCreate = "Не удаётся создать файл \"";
constexpr const char* kWrite = "Ошибка записи в файл \"";

QString failure(const char* head, const QString& absPath, const QString& reason) {
  return QString::fromUtf8(head) + absPath + QStringLiteral("\".\n") + reason;
}

// ---------------------------------------------------------------- encoding

struct EncodingCase {
  const char* what;
  std::string codeset;
  std::vector<std::string> entries;
  std::string expected;
};

TEST(MoveListEncoding, EveryEntryEndsWithCrLfInTheGivenSet) {
  const std::string mixed = "\u00e9\u20ac\U0001F600\u0436";  // é € 😀 ж
  const std::vector<EncodingCase> cases = {
      {"UTF-8 gets the mark", "UTF-8", kTwoEntries, kTwoEntriesUtf8},
      {"UTF-8 named in lower case", "utf-8", kTwoEntries, kTwoEntriesUtf8},
      {"UTF-8 named without dash", "utf8", kTwoEntries, kTwoEntriesUtf8},
      {"8-bit Cyrillic", "CP1251", kTwoEntries, kTwoEntriesCp1251},
      {"Western European", "ISO-8859-1", kTwoEntries, kTwoEntriesNoCyrillic},
      {"the C locale's set", "ANSI_X3.4-1968", kTwoEntries, kTwoEntriesNoCyrillic},
      {"a set iconv does not know falls back to ASCII", "NO-SUCH-SET-42", kTwoEntries, kTwoEntriesNoCyrillic},
      {"empty list under UTF-8", "UTF-8", {}, ""},
      {"empty list under CP1251", "CP1251", {}, ""},
      {"empty list under an unknown set", "NO-SUCH-SET-42", {}, ""},
      {"one empty entry still ends its line", "CP1251", {""}, "\r\n"},
      {"one empty entry under UTF-8", "UTF-8", {""}, "\xEF\xBB\xBF\r\n"},
      // é is Latin-1 E9; € is CP1251 88; the emoji (4 UTF-8 bytes) is in neither.
      {"Latin-1 keeps what it holds", "ISO-8859-1", {mixed}, "\xE9???\r\n"},
      {"CP1251 keeps what it holds", "CP1251", {mixed}, "?\x88?\xE6\r\n"},
      {"ASCII fallback, one ? per character", "NO-SUCH-SET-42", {mixed}, "????\r\n"},
      {"a stray byte is one character", "CP1251", {"a\xFF" "b"}, "a?b\r\n"},
      // UCS-2 has no room for the emoji; the "?" must be in UCS-2 too.
      {"a wide set gets its own ?", "UCS-2LE", {"A\U0001F600"}, "A\0?\0\r\0\n\0"s},
      // Four bytes a character: more output than the converter is first given room for.
      {"a set wider than the text", "UTF-32LE", {"1\tA до C"},
       "1\0\0\0\t\0\0\0A\0\0\0 \0\0\0\x34\x04\0\0\x3E\x04\0\0 \0\0\0C\0\0\0\r\0\0\0\n\0\0\0"s},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bytes(encodeMoveList(c.entries, c.codeset)), c.expected);
  }
}

TEST(MoveListEncoding, LongListIsConvertedWhole) {
  std::vector<std::string> entries;
  std::string expectedCp1251;
  std::string expectedLatin1;
  for (int i = 1; i <= 5000; ++i) {
    entries.push_back(std::to_string(i) + "\tA до C");
    expectedCp1251 += std::to_string(i) + "\tA \xE4\xEE C\r\n";
    expectedLatin1 += std::to_string(i) + "\tA ?? C\r\n";
  }
  EXPECT_EQ(bytes(encodeMoveList(entries, "CP1251")), expectedCp1251);
  EXPECT_EQ(bytes(encodeMoveList(entries, "ISO-8859-1")), expectedLatin1);
}

TEST(MoveListCodeset, IsTheSetOfTheCurrentLocale) {
  const struct {
    const char* locale;
    const char* codeset;
  } cases[] = {
      {"C", "ANSI_X3.4-1968"},
      {"ru_RU.UTF-8", "UTF-8"},
      {"ru_RU.CP1251", "CP1251"},
      {"de_DE.ISO-8859-1", "ISO-8859-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    LocaleScope scope(LC_CTYPE_MASK, c.locale);
    if (!scope.ok()) continue;  // not compiled on this machine
    EXPECT_EQ(localeCodeset(), c.codeset);
  }
}

// ---------------------------------------------------------------- saving

class MoveListSave : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
  QTemporaryDir dir_;
};

TEST_F(MoveListSave, FileHoldsTheEncodedListExactly) {
  const struct {
    const char* codeset;
    const std::string& expected;
  } cases[] = {
      {"UTF-8", kTwoEntriesUtf8},
      {"CP1251", kTwoEntriesCp1251},
      {"ISO-8859-1", kTwoEntriesNoCyrillic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codeset);
    const QString file = path(QStringLiteral("list.txt"));
    EXPECT_EQ(saveMoveList(kTwoEntries, file, c.codeset), QString());
    EXPECT_EQ(readFile(file), c.expected);
  }
}

TEST_F(MoveListSave, DefaultNameInWorkingDirectoryInLocaleSet) {
  const struct {
    const char* locale;
    const std::string& expected;
  } cases[] = {
      {"C", kTwoEntriesNoCyrillic},
      {"ru_RU.UTF-8", kTwoEntriesUtf8},
      {"ru_RU.CP1251", kTwoEntriesCp1251},
      {"de_DE.ISO-8859-1", kTwoEntriesNoCyrillic},
  };
  CwdScope cwd(dir_.path());
  ASSERT_TRUE(cwd.ok());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    LocaleScope scope(LC_CTYPE_MASK, c.locale);
    if (!scope.ok()) continue;  // not compiled on this machine
    QFile::remove(path(QStringLiteral("xxx.xxx")));
    EXPECT_EQ(saveMoveList(kTwoEntries), QString());
    EXPECT_EQ(readFile(path(QStringLiteral("xxx.xxx"))), c.expected);
  }
}

TEST_F(MoveListSave, RewriteReplacesLongerFileCompletely) {
  const QString file = path(QStringLiteral("xxx.xxx"));
  writeFile(file, std::string(10000, 'x'));
  ASSERT_EQ(saveMoveList(kTwoEntries, file, "CP1251"), QString());
  EXPECT_EQ(readFile(file), kTwoEntriesCp1251);
  // Selecting again writes the same file again.
  ASSERT_EQ(saveMoveList(kTwoEntries, file, "CP1251"), QString());
  EXPECT_EQ(readFile(file), kTwoEntriesCp1251);
}

TEST_F(MoveListSave, EmptyListLeavesEmptyFile) {
  const QString fresh = path(QStringLiteral("fresh"));
  EXPECT_EQ(saveMoveList({}, fresh, "UTF-8"), QString());
  EXPECT_TRUE(QFileInfo::exists(fresh));
  EXPECT_EQ(readFile(fresh), "");

  const QString old = path(QStringLiteral("old"));
  writeFile(old, "1\tA B\r\n");
  EXPECT_EQ(saveMoveList({}, old, "UTF-8"), QString());
  EXPECT_EQ(readFile(old), "");
}

TEST_F(MoveListSave, NewFileIsReadableAndWritableByAllLessUmask) {
  const struct {
    mode_t umask;
    mode_t mode;
  } cases[] = {{0000, 0666}, {0022, 0644}, {0077, 0600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.umask);
    const QString file = path(QStringLiteral("mode%1").arg(c.umask));
    {
      UmaskScope mask(c.umask);
      ASSERT_EQ(saveMoveList(kTwoEntries, file, "UTF-8"), QString());
    }
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
  }
}

TEST_F(MoveListSave, ReplacingKeepsTheModeAndLeavesNoOtherFile) {
  const QString file = path(QStringLiteral("xxx.xxx"));
  for (const mode_t mode : {mode_t{0640}, mode_t{0604}, mode_t{0600}}) {
    SCOPED_TRACE(mode);
    writeFile(file, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
    {
      UmaskScope mask(0077);
      ASSERT_EQ(saveMoveList(kTwoEntries, file, "CP1251"), QString());
    }
    EXPECT_EQ(readFile(file), kTwoEntriesCp1251);
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    EXPECT_EQ(test::folderNames(dir_.path()), QStringList{QStringLiteral("xxx.xxx")});
  }
}

// ---------------------------------------------------------------- failures

class MoveListSaveFailure : public MoveListSave {
 protected:
  // System texts in English, so the expected reasons come from plain strerror.
  LocaleScope cLocale_{LC_ALL_MASK, "C"};
};

TEST_F(MoveListSaveFailure, PathNoOneCanCreateNamesFullPathAndReason) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
  writeFile(path(QStringLiteral("plain")), "data");
  const QString canonical = QFileInfo(dir_.path()).canonicalFilePath();
  CwdScope cwd(dir_.path());
  ASSERT_TRUE(cwd.ok());

  const struct {
    const char* what;
    QString name;
    QString fullPath;
    int err;
  } cases[] = {
      {"folder that does not exist", path(QStringLiteral("missing/xxx.xxx")), path(QStringLiteral("missing/xxx.xxx")),
       ENOENT},
      {"parent is a regular file", path(QStringLiteral("plain/xxx.xxx")), path(QStringLiteral("plain/xxx.xxx")),
       ENOTDIR},
      {"name is a folder", path(QStringLiteral("folder")), path(QStringLiteral("folder")), EISDIR},
      {"relative name is shown in full", QStringLiteral("missing/xxx.xxx"), canonical + QStringLiteral("/missing/xxx.xxx"),
       ENOENT},
      {"name with a NUL", path(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"),
       path(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"), EINVAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(saveMoveList(kTwoEntries, c.name, "UTF-8"), createFailure(c.fullPath, c.err));
  }
  EXPECT_EQ(readFile(path(QStringLiteral("plain"))), "data");
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("a"))));
}

TEST_F(MoveListSaveFailure, PermissionDeniedNamesFullPathAndReason) {
  const QString locked = path(QStringLiteral("locked"));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("locked")));
  const QByteArray lockedName = QFile::encodeName(locked);
  ASSERT_EQ(::chmod(lockedName.constData(), 0555), 0);
  // Root writes regardless of permission bits; then there is nothing to test here.
  const QString probe = locked + QStringLiteral("/probe");
  const int fd = ::open(QFile::encodeName(probe).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(QFile::encodeName(probe).constData());
    ::chmod(lockedName.constData(), 0755);
    GTEST_SKIP() << "permission bits do not apply to this user";
  }

  const QString readOnly = path(QStringLiteral("readonly"));
  writeFile(readOnly, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);

  const QString inLocked = locked + QStringLiteral("/xxx.xxx");
  EXPECT_EQ(saveMoveList(kTwoEntries, inLocked, "UTF-8"), createFailure(inLocked, EACCES));
  EXPECT_FALSE(QFileInfo::exists(inLocked));
  EXPECT_EQ(saveMoveList(kTwoEntries, readOnly, "UTF-8"), createFailure(readOnly, EACCES));
  EXPECT_EQ(readFile(readOnly), "old");

  ::chmod(lockedName.constData(), 0755);  // so the temporary folder can go
}

TEST_F(MoveListSaveFailure, AFileAnotherProcessLocksIsRefusedAtOnceAndKeptWhole) {
  const QString file = path(QStringLiteral("xxx.xxx"));
  writeFile(file, "old content\r\n");
  test::LockHolder other(file);
  ASSERT_TRUE(other.ok());
  const QString result = saveMoveList(kTwoEntries, file, "UTF-8");
  // Returned while the other process still holds its lock: no waiting for it.
  EXPECT_TRUE(other.stillHolding());
  EXPECT_EQ(result, failure(kCreate, file, QStringLiteral("Файл открыт и заблокирован другой программой")));
  EXPECT_EQ(readFile(file), "old content\r\n");
  EXPECT_EQ(test::folderNames(dir_.path()), QStringList{QStringLiteral("xxx.xxx")});
}

TEST_F(MoveListSaveFailure, APipeSocketOrDeviceIsRefusedWithoutWaitingOrWriting) {
  const QString notRegular = QStringLiteral("Это не обычный файл");
  {
    SCOPED_TRACE("a pipe nobody reads");
    const QString fifo = path(QStringLiteral("fifo"));
    test::FifoWatchdog watchdog(fifo);
    ASSERT_TRUE(watchdog.ok());
    EXPECT_EQ(saveMoveList(kTwoEntries, fifo, "UTF-8"), failure(kCreate, fifo, notRegular));
    EXPECT_FALSE(watchdog.hadToUnblock());
  }
  {
    SCOPED_TRACE("a pipe with a reader gets nothing");
    const QString fifo = path(QStringLiteral("read-fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(saveMoveList(kTwoEntries, fifo, "UTF-8"), failure(kCreate, fifo, notRegular));
    char c;
    EXPECT_EQ(::read(reader, &c, 1), 0);  // no writer ever opened it
    ::close(reader);
  }
  {
    SCOPED_TRACE("a socket");
    const QString socketPath = path(QStringLiteral("socket"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    ASSERT_LT(static_cast<size_t>(name.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, name.constData(), static_cast<size_t>(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(saveMoveList(kTwoEntries, socketPath, "UTF-8"), failure(kCreate, socketPath, notRegular));
    ::close(fd);
  }
  for (const char* device : {"/dev/null", "/dev/full"}) {
    SCOPED_TRACE(device);
    if (!QFileInfo::exists(QString::fromLatin1(device))) continue;
    EXPECT_EQ(saveMoveList(kTwoEntries, QString::fromLatin1(device), "UTF-8"),
              failure(kCreate, QString::fromLatin1(device), notRegular));
  }
  EXPECT_EQ(test::folderNames(dir_.path()),
            (QStringList{QStringLiteral("fifo"), QStringLiteral("read-fifo"), QStringLiteral("socket")}));
}

TEST_F(MoveListSaveFailure, ASymbolicLinkIsRefusedAndNotFollowed) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const QString target = elsewhere.filePath(QStringLiteral("target"));
  writeFile(target, "someone else's\n");
  const QString missing = elsewhere.filePath(QStringLiteral("missing"));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));

  const QString link = QStringLiteral("Это символическая ссылка, а не обычный файл");
  const struct {
    const char* what;
    QString pointsTo;
  } cases[] = {
      {"to a file outside the folder", target},
      {"dangling", missing},
      {"to a folder", path(QStringLiteral("folder"))},
      {"to a device", QStringLiteral("/dev/null")},
      {"to itself", path(QStringLiteral("xxx.xxx"))},
  };
  const QString file = path(QStringLiteral("xxx.xxx"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(file);
    ASSERT_EQ(::symlink(QFile::encodeName(c.pointsTo).constData(), QFile::encodeName(file).constData()), 0);
    EXPECT_EQ(saveMoveList(kTwoEntries, file, "UTF-8"), failure(kCreate, file, link));
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), QFileInfo(c.pointsTo).absoluteFilePath());
  }
  EXPECT_EQ(readFile(target), "someone else's\n");
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_EQ(test::folderNames(elsewhere.path()), QStringList{QStringLiteral("target")});
  EXPECT_EQ(test::folderNames(path(QStringLiteral("folder"))), QStringList{});
  EXPECT_EQ(test::folderNames(dir_.path()), (QStringList{QStringLiteral("folder"), QStringLiteral("xxx.xxx")}));
}

TEST_F(MoveListSaveFailure, AWriteFailingPartWayKeepsTheOldFileWhole) {
  const QString old = path(QStringLiteral("xxx.xxx"));
  const std::string oldContent = std::string(100, 'x') + "\r\n";
  writeFile(old, oldContent);
  const QString fresh = path(QStringLiteral("fresh"));
  const QString tooBig = failure(kWrite, old, QString::fromLocal8Bit(std::strerror(EFBIG)));
  {
    // Room for the first few bytes of the new content only.
    test::FileSizeLimit limit(16);
    ASSERT_TRUE(limit.ok());
    EXPECT_EQ(saveMoveList(kTwoEntries, old, "UTF-8"), tooBig);
    EXPECT_EQ(saveMoveList(kTwoEntries, fresh, "UTF-8"),
              failure(kWrite, fresh, QString::fromLocal8Bit(std::strerror(EFBIG))));
    // What fits is written in full.
    EXPECT_EQ(saveMoveList({"1\tA B"}, path(QStringLiteral("small")), "ANSI_X3.4-1968"), QString());
  }
  EXPECT_EQ(readFile(old), oldContent);
  EXPECT_EQ(readFile(path(QStringLiteral("small"))), "1\tA B\r\n");
  EXPECT_EQ(test::folderNames(dir_.path()), (QStringList{QStringLiteral("small"), QStringLiteral("xxx.xxx")}));
  // With room again the same save succeeds.
  EXPECT_EQ(saveMoveList(kTwoEntries, old, "UTF-8"), QString());
  EXPECT_EQ(readFile(old), kTwoEntriesUtf8);
}

TEST_F(MoveListSave, ReasonIsInUserLanguageWhateverItsSet) {
  // The reference text: the same reason taken in the UTF-8 variant of the locale.
  QString reference;
  {
    LocaleScope utf8(LC_ALL_MASK, "ru_RU.UTF-8");
    if (!utf8.ok()) GTEST_SKIP() << "ru_RU.UTF-8 not compiled";
    reference = QString::fromUtf8(std::strerror(ENOENT));
  }
  if (reference == QString::fromLatin1(std::strerror(ENOENT))) GTEST_SKIP() << "no Russian system messages";
  LocaleScope cp1251(LC_ALL_MASK, "ru_RU.CP1251");
  if (!cp1251.ok()) GTEST_SKIP() << "ru_RU.CP1251 not compiled";
  const QString file = path(QStringLiteral("missing/xxx.xxx"));
  EXPECT_EQ(saveMoveList(kTwoEntries, file, "CP1251"),
            QStringLiteral("Не удаётся создать файл \"") + file + QStringLiteral("\".\n") + reference);
}

}  // namespace
}  // namespace hanoi
