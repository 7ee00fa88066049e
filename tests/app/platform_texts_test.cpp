// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Qt's own texts in Russian: the context menus of edit fields and the memo,
// and standard buttons.
#include "app/platform_texts.h"

#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "support/test_app.h"

namespace hanoi::test {
namespace {

// The menu's entries without their shortcuts (after the tab), separators left out.
template <class Edit>
QStringList menuTexts() {
  // Declared before the menu so that it is destroyed after it: Qt makes the edit the menu's
  // parent, and an edit destroyed first would delete the menu that the unique_ptr still owns.
  Edit edit;
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList out;
  // An entry such as "&Undo\tCtrl+Z" is kept as "&Undo", so the lists compared do not depend on
  // the platform's key bindings.
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) out << a->text().section(QLatin1Char('\t'), 0, 0);
  return out;
}

QString cancelButton() {
  // Built anew on each call, since the button takes its text from the translators installed when
  // it is created.
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

const QStringList kEnglishMenu = {QStringLiteral("&Undo"),     QStringLiteral("&Redo"),  QStringLiteral("Cu&t"),
                                  QStringLiteral("&Copy"),     QStringLiteral("&Paste"), QStringLiteral("Delete"),
                                  QStringLiteral("Select All")};

class PlatformTexts : public ::testing::Test {
 protected:
  // Widgets need the application object, so it is made before any test body runs.
  void SetUp() override { app(); }
  void TearDown() override {
    // Translators and the default locale belong to the whole process. Left in place, they would
    // reach the next test, which expects Qt's English texts.
    if (translator_) QCoreApplication::removeTranslator(translator_);
    delete translator_;
    QLocale::setDefault(QLocale::c());
  }
  // Held by the fixture, not the test, so that TearDown removes it even when an ASSERT leaves the
  // test early. Null means nothing was loaded, and deleting null does nothing.
  QTranslator* translator_ = nullptr;
};

TEST_F(PlatformTexts, EditMenusAndButtonsAreRussianWhateverTheLocale) {
  ASSERT_EQ(menuTexts<QLineEdit>(), kEnglishMenu);  // Qt's own texts before
  // A default locale that is neither English nor Russian shows that the texts do not follow it.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  translator_ = loadRussianPlatformTexts(app());
  ASSERT_NE(translator_, nullptr);
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Отменить действие"));
  const QStringList russian = {QStringLiteral("&Отменить действие"), QStringLiteral("&Повторить действие"),
                               QStringLiteral("&Вырезать"),          QStringLiteral("&Копировать"),
                               QStringLiteral("В&ставить"),          QStringLiteral("Удалить"),
                               QStringLiteral("Выделить всё")};
  EXPECT_EQ(menuTexts<QLineEdit>(), russian);
  EXPECT_EQ(menuTexts<QPlainTextEdit>(), russian);
  EXPECT_EQ(cancelButton(), QStringLiteral("Отмена"));
  // The error box's only button reads the same in Russian.
  QMessageBox error(QMessageBox::Critical, QStringLiteral("Ханойская башня"), QStringLiteral("x"), QMessageBox::Ok);
  EXPECT_EQ(error.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
  EXPECT_EQ(error.windowTitle(), QStringLiteral("Ханойская башня"));
}

TEST_F(PlatformTexts, MissingTranslationLeavesQtsEnglish) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // The second argument is the directory searched; an empty one yields null, and the checks below
  // show that the menus and the button keep their English texts.
  translator_ = loadRussianPlatformTexts(app(), empty.path());
  EXPECT_EQ(translator_, nullptr);
  EXPECT_EQ(menuTexts<QLineEdit>(), kEnglishMenu);
  EXPECT_EQ(menuTexts<QPlainTextEdit>(), kEnglishMenu);
  EXPECT_EQ(cancelButton(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace hanoi::test
