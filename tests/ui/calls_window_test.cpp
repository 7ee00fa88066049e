// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The calls window «Ход решения» with real key events: R opens and closes it
// from either window, Escape and its close box close only it, it takes no
// focus, it opens readable and wholly on the screen, hiding none of the
// board's disks where it can, its lines nest and zoom together, and the main
// window stays as it was, to the pixel.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSet>

#include "accessibility_recorder.h"
#include "core/board_geometry.h"
#include "gui_fixture.h"
#include "ui/calls_window.h"
#include "ui/window_layout.h"

namespace hanoi::test {
namespace {

class CallsWindowKeys : public WindowTest {
 protected:
  CallsWindow* calls() { return w().callsWindow(); }
  QListWidget* lines() { return calls()->findChild<QListWidget*>(QStringLiteral("callsLines")); }
  QLabel* headLabel() { return calls()->findChild<QLabel*>(QStringLiteral("callsHead")); }
  QLabel* nextLabel() { return calls()->findChild<QLabel*>(QStringLiteral("callsNext")); }
  QString head() { return headLabel()->text(); }
  // A label's text wrapped in its width is wholly inside it: no word cut, no line lost.
  static bool whole(const QLabel* l) {
    const QRect room = l->contentsRect();
    const QRect need =
        QFontMetrics(l->font()).boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, l->text());
    return need.width() <= room.width() && need.height() <= room.height();
  }
  // Where the board's disks are or can be carried, on the screen.
  QRect diskReach() {
    const Box b = BoardGeometry(s().metrics).diskReach(s().game.DiskCount);
    return QRect(QPoint(int(b.x1), int(b.y1)), QPoint(int(b.x2) - 1, int(b.y2) - 1))
        .intersected(boardView()->rect())
        .translated(boardView()->mapToGlobal(QPoint(0, 0)));
  }
  // The height of each line of the list, as laid out.
  std::vector<int> lineHeights() {
    std::vector<int> out;
    for (int i = 0; i < lines()->count(); ++i) out.push_back(lines()->visualItemRect(lines()->item(i)).height());
    return out;
  }
  // The left edge of the ink in each band of text rows of a line: where each
  // of its wrapped lines begins, against the line's own background.
  std::vector<int> inkStarts(const QImage& list, const QRect& line) {
    const QRgb ground = list.pixel(line.right() - 1, line.top() + 1);
    std::vector<int> starts;
    bool inBand = false;
    int bandLeft = 0;
    for (int y = line.top(); y <= line.bottom() + 1; ++y) {
      int left = -1;
      for (int x = line.left(); y <= line.bottom() && x < line.right() - 1 && left < 0; ++x) {
        const QRgb p = list.pixel(x, y);
        if (qAbs(qGray(p) - qGray(ground)) > 96) left = x;
      }
      if (left >= 0) {
        bandLeft = inBand ? std::min(bandLeft, left) : left;
        inBand = true;
      } else if (inBand) {
        starts.push_back(bandLeft);
        inBand = false;
      }
    }
    return starts;
  }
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
  // It shows the start of the solution of the board's five disks.
  EXPECT_EQ(head(), QStringLiteral("Ход 0 из 31"));
  ASSERT_EQ(lines()->count(), 5);
  EXPECT_EQ(lines()->currentRow(), 4);  // the innermost call
  EXPECT_EQ(lines()->item(0)->text(),
            QStringLiteral("5 дисков: A → C через B · этап 1: верхние 4 диска на B · 0 из 31"));
  press(&w(), Qt::Key_R);
  EXPECT_FALSE(calls()->isVisible());
}

// Each call one step further in than its caller; a call that wraps goes on
// under its own first word. A screen reader reads the text without the indent.
TEST_F(CallsWindowKeys, ItsLinesNestUnderTheirCallers) {
  activate();
  press(&w(), Qt::Key_R);
  calls()->resize(CallsWindow::kReadableWidth, 2 * CallsWindow::kReadableHeight);
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls()->width() == CallsWindow::kReadableWidth; })) << calls()->width();
  QCoreApplication::processEvents();
  ASSERT_EQ(lines()->count(), 5);
  const QImage list = lines()->viewport()->grab().toImage();
  int lastStart = -1;
  bool wrappedSeen = false;
  for (int i = 0; i < lines()->count(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<int> starts = inkStarts(list, lines()->visualItemRect(lines()->item(i)));
    ASSERT_FALSE(starts.empty());
    EXPECT_GT(starts[0], lastStart + 4);
    lastStart = starts[0];
    // Its wrapped lines start under its first (a glyph's own margin aside).
    for (std::size_t k = 1; k < starts.size(); ++k) EXPECT_NEAR(starts[k], starts[0], 3) << "wrapped line " << k;
    wrappedSeen = wrappedSeen || starts.size() > 1;
    const QString t = lines()->item(i)->text();
    EXPECT_EQ(lines()->item(i)->data(Qt::AccessibleTextRole).toString(), t);
    EXPECT_FALSE(t.startsWith(QLatin1Char(' ')));
  }
  EXPECT_TRUE(wrappedSeen);  // at this width the calls take more than one line
  EXPECT_EQ(lines()->currentRow(), 4);
}

// On every screen: at least the readable size, wholly on the screen, the head
// line and the next move whole; beside the main window where there is room,
// else over it without hiding the board's disks (five of them leave room).
// Run on Xvfb screens of 1024 x 768, 1366 x 768 and 1920 x 1080 under a
// window manager too.
TEST_F(CallsWindowKeys, ItOpensReadableAndWhollyOnTheScreen) {
  activate();
  QWidget* focused = QApplication::focusWidget();
  press(&w(), Qt::Key_R);
  ASSERT_TRUE(calls()->isVisible());
  const QRect screen = w().screen()->availableGeometry();
  SCOPED_TRACE(QStringLiteral("screen %1x%2").arg(screen.width()).arg(screen.height()).toStdString());
  const auto placed = [&] {
    const QRect f = calls()->frameGeometry();
    return screen.contains(f) && calls()->width() >= CallsWindow::kReadableWidth &&
           calls()->height() >= CallsWindow::kReadableHeight;
  };
  EXPECT_EQ(QApplication::focusWidget(), focused);
  EXPECT_TRUE(QTest::qWaitFor(placed, 10000));
  QTest::qWait(300);  // placed again once framed, where a window manager frames it
  ASSERT_TRUE(QTest::qWaitFor(placed)) << calls()->frameGeometry().x() << "," << calls()->frameGeometry().y() << " "
                                       << calls()->width() << "x" << calls()->height();
  EXPECT_TRUE(whole(headLabel())) << head().toStdString() << " in " << headLabel()->width();
  EXPECT_TRUE(whole(nextLabel())) << nextLabel()->text().toStdString();
  // A real window manager leaves the keys where they were (the offscreen
  // platform activates every window it shows).
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    EXPECT_EQ(QApplication::focusWidget(), focused);
  }
  const QRect main = w().frameGeometry();
  const bool roomBeside = screen.right() - main.right() >= CallsWindow::kReadableWidth + 20 ||
                          screen.bottom() - main.bottom() >= CallsWindow::kReadableHeight + 40;
  if (roomBeside)
    EXPECT_FALSE(calls()->frameGeometry().intersects(main));
  else
    EXPECT_FALSE(calls()->frameGeometry().intersects(diskReach()));
}

// Moved and resized by the user, it keeps its place and size when closed and
// opened again; however small, the head line and the next move stay whole.
TEST_F(CallsWindowKeys, ItKeepsThePlaceAndSizeTheUserGaveIt) {
  activate();
  press(&w(), Qt::Key_R);
  QTest::qWait(300);  // framed and placed, before the user takes it
  const QRect mine(calls()->geometry().topLeft() + QPoint(16, 24), QSize(530, 410));
  calls()->setGeometry(mine);
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls()->geometry() == mine; }))
      << calls()->x() << "," << calls()->y() << " " << calls()->width() << "x" << calls()->height();
  press(&w(), Qt::Key_R);
  ASSERT_FALSE(calls()->isVisible());
  press(&w(), Qt::Key_R);
  ASSERT_TRUE(calls()->isVisible());
  QTest::qWait(100);
  EXPECT_EQ(calls()->geometry(), mine);
  // Far smaller than the text: the window stops where the texts still fit.
  calls()->resize(40, 40);
  QTest::qWait(100);
  QCoreApplication::processEvents();
  EXPECT_TRUE(whole(headLabel())) << calls()->width() << "x" << calls()->height();
  EXPECT_TRUE(whole(nextLabel())) << nextLabel()->width() << "x" << nextLabel()->height() << " need "
                                  << nextLabel()->heightForWidth(nextLabel()->width()) << " window " << calls()->width()
                                  << "x" << calls()->height() << " head " << headLabel()->height() << " list "
                                  << lines()->height();
}

// Three disks built on C by hand with the keys, one move out of the way
// first: the head line says so with the steps, and a screen reader hears it
// once, also when R shows it again.
TEST_F(CallsWindowKeys, ATowerBuiltByHandIsSaidOnce) {
  AccessibilityRecorder recorder;
  activate();
  setDisks(3);
  press(&w(), Qt::Key_R);
  const std::vector<std::pair<Qt::Key, Qt::Key>> moves = {
      {Qt::Key_1, Qt::Key_2}, {Qt::Key_2, Qt::Key_1}, {Qt::Key_1, Qt::Key_3},
      {Qt::Key_1, Qt::Key_2}, {Qt::Key_3, Qt::Key_2}, {Qt::Key_1, Qt::Key_3},
      {Qt::Key_2, Qt::Key_1}, {Qt::Key_2, Qt::Key_3}, {Qt::Key_1, Qt::Key_3}};
  for (const auto& [from, to] : moves) {
    QTest::keyClick(boardView(), from);
    QTest::keyClick(boardView(), to);
  }
  const QString built = QStringLiteral("Башня собрана на C: 9 шагов, минимум 7");
  EXPECT_EQ(head(), built);
  EXPECT_FALSE(nextLabel()->isVisible());
  EXPECT_EQ(lines()->count(), 0);
  QWidget* announcer = w().findChild<QWidget*>(QStringLiteral("announcer"));
  ASSERT_NE(announcer, nullptr);
  EXPECT_EQ(announcer->accessibleName(), built);
  press(&w(), Qt::Key_R);
  press(&w(), Qt::Key_R);
  EXPECT_EQ(head(), built);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  const QAccessible::Event sayEvent = QAccessible::Announcement;
#else
  const QAccessible::Event sayEvent = QAccessible::ObjectShow;
#endif
  int said = 0;
  for (const auto& e : recorder.about(announcer)) said += e.type == sayEvent;
  EXPECT_EQ(said, 1);
}

// Built by the hint: its last move and the built tower come of one key, and
// a reader that reads the notification's words late (Orca 43) hears both.
TEST_F(CallsWindowKeys, ATowerBuiltByTheHintIsSaidWithItsLastMove) {
  AccessibilityRecorder recorder;
  activate();
  setDisks(3);
  press(&w(), Qt::Key_R);
  QWidget* announcer = w().findChild<QWidget*>(QStringLiteral("announcer"));
  ASSERT_NE(announcer, nullptr);
  for (int i = 0; i < 12; ++i) press(&w(), Qt::Key_H);
  EXPECT_EQ(announcer->accessibleName(), QStringLiteral("6\tB до C"));
  press(&w(), Qt::Key_H);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  const QAccessible::Event sayEvent = QAccessible::Announcement;
  const int wantSaid = 2;  // each text in its own announcement
#else
  const QAccessible::Event sayEvent = QAccessible::ObjectShow;
  const int wantSaid = 1;  // one showing, read with both texts
#endif
  const auto saidSoFar = [&] {
    int said = 0;
    for (const auto& e : recorder.about(announcer)) said += e.type == sayEvent;
    return said;
  };
  const int before = saidSoFar();
  press(&w(), Qt::Key_H);
  EXPECT_EQ(head(), QStringLiteral("Башня собрана на C: 7 шагов, минимум 7"));
  EXPECT_EQ(announcer->accessibleName(), QStringLiteral("7\tA до C. Башня собрана на C: 7 шагов, минимум 7"));
  EXPECT_EQ(saidSoFar() - before, wantSaid);
  // The next key says its own words alone.
  press(&w(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(announcer->accessibleName(), QStringLiteral("A: 1; B: пусто; C: 3 2"));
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

// Ctrl+Plus makes every line taller at once, not only the chosen one, and
// the head lines too; Ctrl+0 brings each back to its first height.
TEST_F(CallsWindowKeys, ZoomReachesEveryLineAtOnce) {
  activate();
  press(&w(), Qt::Key_R);
  calls()->resize(900, 700);
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls()->width() == 900; })) << calls()->width();
  QCoreApplication::processEvents();
  ASSERT_EQ(lines()->count(), 5);
  const std::vector<int> first = lineHeights();
  const int headFirst = headLabel()->sizeHint().height(), nextFirst = nextLabel()->sizeHint().height();
  press(calls(), Qt::Key_Plus, Qt::ControlModifier);
  QCoreApplication::processEvents();
  const std::vector<int> larger = lineHeights();
  ASSERT_EQ(larger.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_GT(larger[i], first[i]) << "line " << i;
  EXPECT_GT(headLabel()->sizeHint().height(), headFirst);
  EXPECT_GT(nextLabel()->sizeHint().height(), nextFirst);
  press(calls(), Qt::Key_0, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(lineHeights(), first);
  EXPECT_EQ(headLabel()->sizeHint().height(), headFirst);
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
  w().setPassHook([&] {
    if (!calls()->isVisible() && s().game.MoveCount >= 6) press(&w(), Qt::Key_R);
    if (!calls()->isVisible()) return;
    const QString want = QStringLiteral("Ход %1 из 31").arg(s().game.MoveCount);
    if (head() != want) wrong << head() + QStringLiteral(" for ") + want;
    seen << head();
  });
  solveToEnd();
  w().setPassHook({});
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("; ")).toStdString();
  EXPECT_GE(seen.size(), 10);
  EXPECT_EQ(head(), QStringLiteral("Ход 31 из 31"));
  EXPECT_EQ(lines()->count(), 0);
}

}  // namespace
}  // namespace hanoi::test
