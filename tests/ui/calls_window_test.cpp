// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The calls window «Ход решения» with real key events: R opens and closes it
// from either window, Escape and its close box close only it, it takes no
// focus and never covers the board, and the main window stays as it was, to
// the pixel.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSet>

#include "gui_fixture.h"
#include "ui/calls_window.h"
#include "ui/window_layout.h"

namespace hanoi::test {
namespace {

class CallsWindowKeys : public WindowTest {
 protected:
  CallsWindow* calls() { return w().callsWindow(); }
  QListWidget* lines() { return calls()->findChild<QListWidget*>(QStringLiteral("callsLines")); }
  QString head() { return calls()->findChild<QLabel*>(QStringLiteral("callsHead"))->text(); }
  // A key as a user presses it, on whatever has the focus in `window`.
  void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* f = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(f, key, mods);
  }
  // Every control's place, by name and class.
  QStringList controlPlaces() {
    QStringList out;
    for (const QWidget* c : w().findChildren<QWidget*>()) {
      if (c->window() != &w()) continue;
      const QRect g = c->geometry();
      out << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                 .arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()))
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height())
                 .arg(c->isVisible());
    }
    return out;
  }
};

TEST_F(CallsWindowKeys, ROpensItBesideTheWindowWithoutTakingTheFocus) {
  activate();
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  press(&w(), Qt::Key_R);
  ASSERT_TRUE(calls()->isVisible());
  EXPECT_EQ(calls()->windowTitle(), QStringLiteral("Ход решения"));
  EXPECT_EQ(QApplication::focusWidget(), focused);
  EXPECT_TRUE(calls()->testAttribute(Qt::WA_ShowWithoutActivating));
  // Not over the main window (and so never over its board), and on the screen
  // as far as the screen has room beside it.
  EXPECT_FALSE(calls()->frameGeometry().intersects(w().frameGeometry()));
  const QRect board(boardView()->mapToGlobal(QPoint(0, 0)), boardView()->size());
  EXPECT_FALSE(calls()->frameGeometry().intersects(board));
  // It shows the start of the solution of the board's five disks.
  EXPECT_EQ(head(), QStringLiteral("Ход 0 из 31"));
  ASSERT_EQ(lines()->count(), 5);
  EXPECT_EQ(lines()->currentRow(), 4);  // the innermost call
  EXPECT_EQ(lines()->item(0)->text(),
            QStringLiteral("5 дисков: A → C через B · этап 1: верхние 4 диска на B · 0 из 31"));
  press(&w(), Qt::Key_R);
  EXPECT_FALSE(calls()->isVisible());
}

TEST_F(CallsWindowKeys, ItFollowsHandMovesAndTakeBacks) {
  activate();
  press(&w(), Qt::Key_R);
  QTest::keyClick(boardView(), Qt::Key_1);
  QTest::keyClick(boardView(), Qt::Key_3);
  EXPECT_EQ(head(), QStringLiteral("Ход 1 из 31"));
  QTest::keyClick(boardView(), Qt::Key_1);
  QTest::keyClick(boardView(), Qt::Key_3);  // refused: a wider disk onto a narrower one
  QTest::keyClick(boardView(), Qt::Key_1);
  QTest::keyClick(boardView(), Qt::Key_2);
  EXPECT_EQ(head(), QStringLiteral("Ход 2 из 31"));
  QTest::keyClick(boardView(), Qt::Key_3);
  QTest::keyClick(boardView(), Qt::Key_1);  // the narrowest back to A: off the solution
  EXPECT_EQ(head(), QStringLiteral("Позиция вне решения"));
  EXPECT_EQ(lines()->count(), 0);
  press(&w(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(head(), QStringLiteral("Ход 2 из 31"));
  press(&w(), Qt::Key_H);
  press(&w(), Qt::Key_H);
  EXPECT_EQ(head(), QStringLiteral("Ход 3 из 31"));
}

TEST_F(CallsWindowKeys, EscapeAndTheCloseBoxCloseOnlyIt) {
  activate();
  press(&w(), Qt::Key_R);
  ASSERT_TRUE(calls()->isVisible());
  press(calls(), Qt::Key_Escape);
  EXPECT_FALSE(calls()->isVisible());
  EXPECT_TRUE(w().isVisible());
  // R opens it again at once: the program knows it was closed.
  press(&w(), Qt::Key_R);
  ASSERT_TRUE(calls()->isVisible());
  calls()->close();  // its close box
  EXPECT_FALSE(calls()->isVisible());
  EXPECT_TRUE(w().isVisible());
  press(&w(), Qt::Key_R);
  EXPECT_TRUE(calls()->isVisible());
  // R in the calls window closes it as well.
  press(calls(), Qt::Key_R);
  EXPECT_FALSE(calls()->isVisible());
}

TEST_F(CallsWindowKeys, ClosingTheMainWindowClosesIt) {
  activate();
  press(&w(), Qt::Key_R);
  ASSERT_TRUE(calls()->isVisible());
  w().close();
  EXPECT_FALSE(calls()->isVisible());
}

TEST_F(CallsWindowKeys, TheWindowKeysWorkInIt) {
  activate();
  press(&w(), Qt::Key_R);
  press(calls(), Qt::Key_H);  // the hint chooses A
  press(calls(), Qt::Key_H);  // and moves its disk
  EXPECT_EQ(s().game.MoveCount, 1);
  EXPECT_EQ(head(), QStringLiteral("Ход 1 из 31"));
  press(calls(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(head(), QStringLiteral("Ход 0 из 31"));
}

TEST_F(CallsWindowKeys, ItsTextIsLargeAndZooms) {
  activate();
  press(&w(), Qt::Key_R);
  const QFont desktop = QApplication::font();
  const int shown = QFontInfo(calls()->font()).pixelSize();
  EXPECT_GE(shown, 2 * QFontInfo(desktop).pixelSize() - 1);
  EXPECT_GT(shown, kUiFontPixels);
  press(calls(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_GT(QFontInfo(calls()->font()).pixelSize(), shown);
  press(calls(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(QFontInfo(calls()->font()).pixelSize(), shown);
  press(calls(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_LT(QFontInfo(calls()->font()).pixelSize(), shown);
  EXPECT_TRUE(calls()->isVisible());
}

TEST_F(CallsWindowKeys, TheMainWindowDoesNotChangeByAPixel) {
  activate();
  setDisks(7);
  QTest::keyClick(boardView(), Qt::Key_1);
  QTest::keyClick(boardView(), Qt::Key_2);
  QCoreApplication::processEvents();
  const QImage closed = w().grab().toImage();
  const QStringList placesClosed = controlPlaces();
  const QRect frameClosed = w().frameGeometry();
  press(&w(), Qt::Key_R);
  ASSERT_TRUE(calls()->isVisible());
  QCoreApplication::processEvents();
  EXPECT_EQ(w().grab().toImage(), closed);
  EXPECT_EQ(controlPlaces(), placesClosed);
  EXPECT_EQ(w().frameGeometry(), frameClosed);
  press(&w(), Qt::Key_R);
  QCoreApplication::processEvents();
  EXPECT_EQ(w().grab().toImage(), closed);
}

// During a run with a pause per move it shows every move as the labels do,
// from the moment R was pressed.
TEST_F(CallsWindowKeys, ItFollowsARunFromItsMessagePasses) {
  activate();
  setDisks(5);
  delayEdit()->setText(QStringLiteral("1"));
  QStringList wrong;
  QSet<QString> seen;
  w().setPumpHook([&] {
    if (!calls()->isVisible() && s().game.MoveCount >= 6) press(&w(), Qt::Key_R);
    if (!calls()->isVisible()) return;
    const QString want = QStringLiteral("Ход %1 из 31").arg(s().game.MoveCount);
    if (head() != want) wrong << head() + QStringLiteral(" for ") + want;
    seen << head();
  });
  clickSolve();
  w().setPumpHook({});
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("; ")).toStdString();
  EXPECT_GE(seen.size(), 10);
  EXPECT_EQ(head(), QStringLiteral("Ход 31 из 31"));
  EXPECT_EQ(lines()->count(), 0);
}

}  // namespace
}  // namespace hanoi::test
