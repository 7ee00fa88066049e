#pragma once
#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace hanoi {

// Name of the move-list file, relative to the current working directory.
inline constexpr const char* kMoveListFileName = "xxx.xxx";

// The bytes of the move-list file for the given entries (UTF-8 text) in the
// character set `codeset` (as nl_langinfo(CODESET) names it): every entry
// followed by CR LF; UTF-8 gets the byte-order mark EF BB BF first; any other
// set gets no mark and "?" for each character it cannot hold.
QByteArray encodeMoveList(const std::vector<std::string>& entries, const std::string& codeset);

// The character set of the user's locale (LC_CTYPE as set by setlocale).
std::string localeCodeset();

// Writes the entries to `fileName` (created or replaced) in the locale's
// character set, in one piece, without ever waiting (see replaceFile): the old
// file stays whole until the new content is complete. Returns an empty string
// on success, otherwise the message for the user: the file's full path and the
// reason (the system's text, or one of ours where the system has none).
QString saveMoveList(const std::vector<std::string>& entries,
                     const QString& fileName = QString::fromLatin1(kMoveListFileName));

// The same with the character set given instead of taken from the locale.
QString saveMoveList(const std::vector<std::string>& entries, const QString& fileName,
                     const std::string& codeset);

}  // namespace hanoi
