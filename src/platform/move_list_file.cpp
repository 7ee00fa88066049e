#include "platform/move_list_file.h"

#include "platform/file_replace.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <iconv.h>
#include <langinfo.h>

namespace hanoi {
namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool isUtf8Name(const std::string& codeset) {
  std::string lower = codeset;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower == "utf-8" || lower == "utf8";
}

// Bytes of the UTF-8 character starting at p (at most `left`). A malformed
// sequence counts as one character up to its first bad byte, so it becomes a
// single "?" like any other character the target cannot hold.
size_t utf8CharLength(const char* p, size_t left) {
  const auto lead = static_cast<unsigned char>(*p);
  size_t want = 1;
  if (lead >= 0xC2 && lead <= 0xDF) want = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) want = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) want = 4;
  size_t n = 1;
  while (n < want && n < left && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
  return n;
}

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Appends the conversion of [in, in + left) to out, advancing in/left past
  // what was taken. Returns 0 when everything was taken, otherwise the errno
  // of the character it stopped at (EILSEQ, EINVAL).
  int run(const char*& in, size_t& left, std::string& out) { return step(&in, &left, out); }

  // Appends what a stateful set needs to return to its initial shift state.
  void finish(std::string& out) { step(nullptr, nullptr, out); }

 private:
  int step(const char** in, size_t* left, std::string& out) {
    size_t chunk = std::max<size_t>(left ? *left * 2 : 0, 32);
    for (;;) {
      const size_t used = out.size();
      out.resize(used + chunk);
      char* dst = out.data() + used;
      size_t room = chunk;
      // POSIX declares the input as char** although iconv never writes through it.
      char* src = in ? const_cast<char*>(*in) : nullptr;
      const size_t r = iconv(cd_, in ? &src : nullptr, left, &dst, &room);
      const int err = r == static_cast<size_t>(-1) ? errno : 0;
      if (in) *in = src;
      out.resize(out.size() - room);
      if (err != E2BIG) return err;
      chunk *= 2;
    }
  }

  iconv_t cd_;
};

// Used when the system has no converter for the set: ASCII is the part every
// locale's set shares.
QByteArray asciiOnly(const std::string& text) {
  QByteArray out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out.append(text[i]);
      ++i;
    } else {
      out.append('?');
      i += utf8CharLength(text.data() + i, text.size() - i);
    }
  }
  return out;
}

// strerror_r has a GNU and an XSI form; accepting both keeps the build
// independent of feature macros.
[[maybe_unused]] const char* strerrorText(int rc, const char* buf) { return rc == 0 ? buf : nullptr; }
[[maybe_unused]] const char* strerrorText(const char* msg, const char*) { return msg; }

// The C library's text for err, in the user's language and character set,
// turned into a QString (Qt assumes UTF-8 for local 8-bit text on Unix, which
// is wrong for an 8-bit locale).
QString systemReason(int err) {
  char buf[256] = {};
  const char* text = strerrorText(strerror_r(err, buf, sizeof buf), buf);
  const std::string raw = text ? std::string(text) : "errno " + std::to_string(err);
  const std::string codeset = localeCodeset();
  if (isUtf8Name(codeset)) return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
  Converter cv("UTF-8", codeset.c_str());
  if (!cv.ok()) return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
  std::string utf8;
  const char* in = raw.data();
  size_t left = raw.size();
  while (left > 0 && cv.run(in, left, utf8) != 0) {
    utf8 += '?';
    ++in;
    --left;
  }
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString failureMessage(ReplaceFailure what, const QString& fileName, const QString& reason) {
  const QString head = what == ReplaceFailure::Create ? QStringLiteral("Не удаётся создать файл \"")
                                               : QStringLiteral("Ошибка записи в файл \"");
  return head + QFileInfo(fileName).absoluteFilePath() + QStringLiteral("\".\n") + reason;
}

QString failureMessage(ReplaceFailure what, const QString& fileName, int err) {
  return failureMessage(what, fileName, systemReason(err));
}

// The reasons the system has no text of its own for.
QString reasonText(const ReplaceOutcome& outcome) {
  switch (outcome.cause) {
    case ReplaceCause::LockedByOther:
      return QStringLiteral("Файл открыт и заблокирован другой программой");
    case ReplaceCause::SymbolicLink:
      return QStringLiteral("Это символическая ссылка, а не обычный файл");
    case ReplaceCause::NotRegularFile:
      return QStringLiteral("Это не обычный файл");
    case ReplaceCause::System:
      break;
  }
  return systemReason(outcome.err);
}

}  // namespace

QByteArray encodeMoveList(const std::vector<std::string>& entries, const std::string& codeset) {
  std::string text;
  for (const std::string& entry : entries) {
    text += entry;
    text += "\r\n";
  }
  if (text.empty()) return {};
  if (isUtf8Name(codeset)) {
    QByteArray out(kUtf8Bom);
    out.append(text.data(), static_cast<qsizetype>(text.size()));
    return out;
  }
  Converter cv(codeset.c_str(), "UTF-8");
  if (!cv.ok()) return asciiOnly(text);
  std::string out;
  const char* in = text.data();
  size_t left = text.size();
  while (left > 0 && cv.run(in, left, out) != 0) {
    // The converter stopped at a character the set cannot hold: one "?" for it,
    // sent through the converter so that it is in the set's own form.
    const size_t n = utf8CharLength(in, left);
    in += n;
    left -= n;
    const char* mark = "?";
    size_t markLeft = 1;
    if (cv.run(mark, markLeft, out) != 0) out += '?';
  }
  cv.finish(out);
  return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

std::string localeCodeset() {
  const char* codeset = nl_langinfo(CODESET);
  return (codeset && *codeset) ? std::string(codeset) : std::string("ANSI_X3.4-1968");
}

QString saveMoveList(const std::vector<std::string>& entries, const QString& fileName) {
  return saveMoveList(entries, fileName, localeCodeset());
}

QString saveMoveList(const std::vector<std::string>& entries, const QString& fileName,
                     const std::string& codeset) {
  try {
    const QByteArray bytes = encodeMoveList(entries, codeset);
    const QByteArray path = QFile::encodeName(fileName);
    // The system calls would stop at an embedded NUL and reach some other file.
    if (path.contains('\0')) return failureMessage(ReplaceFailure::Create, fileName, EINVAL);
    const ReplaceOutcome outcome =
        replaceFile(path.toStdString(), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (outcome.ok()) return {};
    return failureMessage(outcome.failure, fileName, reasonText(outcome));
  } catch (...) {
    // Only running out of memory can throw here; the files are closed and the
    // new one removed by then.
    try {
      return failureMessage(ReplaceFailure::Create, fileName, ENOMEM);
    } catch (...) {
      return QStringLiteral("Не удаётся создать файл.");
    }
  }
}

}  // namespace hanoi
