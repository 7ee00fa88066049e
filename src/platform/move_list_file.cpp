// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "platform/move_list_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/codeset.h"

namespace hanoi {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
// The longest entry, «262143\tA до C», is 15 bytes.
constexpr std::size_t kTypicalLine = 16 + kLineEnd.size();

constexpr const char* kCreateHead = "Не удаётся создать файл \"";
constexpr const char* kWriteHead = "Ошибка записи в файл \"";
constexpr const char* kLockedReason = "Файл открыт и заблокирован другой программой";
constexpr const char* kLinkReason = "Это символическая ссылка, а не обычный файл";
constexpr const char* kNotRegularReason = "Это не обычный файл";
constexpr const char* kHardLinkReason =
    "У файла есть другие имена (жёсткие ссылки), а папка не даёт заменить его новым";
constexpr const char* kNameChangedReason = "Файл подменён другой программой во время сохранения";
constexpr const char* kNoMemoryFallback = "Не удаётся создать файл.";

std::string encodeText(const std::string& text, const std::string& codeset) {
  if (text.empty()) return {};
  if (!isUtf8Codeset(codeset)) return fromUtf8(text, codeset);
  std::string out;
  out.reserve(kUtf8Bom.size() + text.size());
  out.append(kUtf8Bom);
  out.append(text);
  return out;
}

// strerror_r has a GNU and an XSI form; accepting both keeps the build
// independent of feature macros.
[[maybe_unused]] const char* strerrorText(int rc, const char* buf) { return rc == 0 ? buf : nullptr; }
[[maybe_unused]] const char* strerrorText(const char* msg, const char*) { return msg; }

// The C library's text for err, in the user's language, as UTF-8 whatever the
// locale's character set.
std::string systemReason(int err) {
  char buf[256] = {};
  const char* text = strerrorText(strerror_r(err, buf, sizeof buf), buf);
  const std::string raw = text ? std::string(text) : "errno " + std::to_string(err);
  return toUtf8(raw, localeCodeset());
}

// The reasons the system has no text of its own for.
std::string reasonText(const ReplaceOutcome& outcome) {
  switch (outcome.cause) {
    case ReplaceCause::LockedByOther:
      return kLockedReason;
    case ReplaceCause::SymbolicLink:
      return kLinkReason;
    case ReplaceCause::NotRegularFile:
      return kNotRegularReason;
    case ReplaceCause::HardLink:
      return kHardLinkReason;
    case ReplaceCause::NameChanged:
      return kNameChangedReason;
    case ReplaceCause::System:
      break;
  }
  return systemReason(outcome.err);
}

// The name as the user knows the file: from the root, "." and ".." taken out.
std::string fullPath(const std::string& fileName) {
  std::filesystem::path p(fileName);
  if (p.is_relative()) {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (!ec) p = cwd / p;
  }
  return p.lexically_normal().string();
}

std::string failureMessage(ReplaceFailure what, const std::string& fileName, const std::string& reason) {
  return std::string(what == ReplaceFailure::Write ? kWriteHead : kCreateHead) + fullPath(fileName) + "\".\n" + reason;
}

}  // namespace

std::string encodeMoveList(const std::vector<std::string>& entries, const std::string& codeset) {
  std::string text;
  for (const std::string& entry : entries) {
    text += entry;
    text += kLineEnd;
  }
  return encodeText(text, codeset);
}

std::string encodeMoveList(const MoveList& list, const std::string& codeset) {
  std::string text;
  text.reserve(list.size() * kTypicalLine);
  for (std::size_t i = 0; i < list.size(); ++i) {
    text += entryText(list[i]);
    text += kLineEnd;
  }
  return encodeText(text, codeset);
}

ListFileWrite writeMoveListFile(const std::string& fileName, std::string_view bytes, ReplaceOptions options) {
  // The system calls would stop at an embedded NUL and reach some other file.
  if (fileName.find('\0') != std::string::npos)
    return {failureMessage(ReplaceFailure::Create, fileName, systemReason(EINVAL)), std::nullopt};
  const ReplaceOutcome outcome = replaceFile(fileName, bytes, options);
  if (outcome.ok()) return {{}, outcome.written};
  return {failureMessage(outcome.failure, fileName, reasonText(outcome)), std::nullopt};
}

std::string outOfMemoryMessage(const std::string& fileName) {
  try {
    return failureMessage(ReplaceFailure::Create, fileName, systemReason(ENOMEM));
  } catch (...) {
    return kNoMemoryFallback;
  }
}

}  // namespace hanoi
