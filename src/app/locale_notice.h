// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QString>
#include <QtGlobal>

namespace hanoi {

// Whether a message is Qt's notice (Qt 6.8 and later, printed while the
// application object is built) that the locale's character set is not UTF-8
// and that Qt has switched LC_CTYPE to a UTF-8 locale. The program sets the
// user's locale again right after (for the decimal separator and the move-list
// file's character set), so the notice is not true of it and is not shown.
// Only that exact notice: Qt's word that it failed to switch, and every other
// message, are not it.
bool isUtf8SwitchNotice(QtMsgType type, const QString& text);

}  // namespace hanoi
