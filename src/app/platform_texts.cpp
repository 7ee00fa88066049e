// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/platform_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace hanoi {

// Loads and installs Qt's Russian texts from one folder; a given folder without them does not fall
// back to Qt's own.
QTranslator* loadRussianPlatformTexts(QCoreApplication& app, const QString& folder) {
  const QString dir = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  auto* translator = new QTranslator(&app);
  // Installing is tried only after a successful load; either failure deletes the translator now
  // instead of leaving it to app's destruction.
  if (!translator->load(QStringLiteral("qtbase_ru"), dir) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace hanoi
