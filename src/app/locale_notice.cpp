// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/locale_notice.h"

#include <QRegularExpression>

namespace hanoi {

// Matches a warning's whole text against one fixed wording in which just the three quoted names
// may vary.
bool isUtf8SwitchNotice(QtMsgType type, const QString& text) {
  if (type != QtWarningMsg) return false;
  // Built once, on the first warning; \A and \z pin both ends, so even a trailing newline makes
  // the match fail.
  static const QRegularExpression notice(
      QStringLiteral(R"(\ADetected locale "[^"\n]*" with character encoding "[^"\n]*", which is not UTF-8\.\n)"
                     R"(Qt depends on a UTF-8 locale, and has switched to "[^"\n]*" instead\.\n)"
                     R"(If this causes problems, reconfigure your locale\. See the locale\(1\) manual\n)"
                     R"(for more information\.\z)"));
  return notice.match(text).hasMatch();
}

}  // namespace hanoi
