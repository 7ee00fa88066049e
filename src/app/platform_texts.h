// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <QString>

class QCoreApplication;
class QTranslator;

namespace hanoi {

// The window is Russian whatever the user's locale, so Qt's own texts (the
// context menus of edit fields, standard buttons such as OK) are made Russian
// too, from Qt's Russian translation (qtbase_ru.qm) in `folder` — by default
// Qt's translations folder.
//
// Returns the installed translator (owned by app), or nullptr when the file is
// missing or unreadable: the program then runs on with Qt's English texts.
QTranslator* loadRussianPlatformTexts(QCoreApplication& app, const QString& folder = {});

}  // namespace hanoi
