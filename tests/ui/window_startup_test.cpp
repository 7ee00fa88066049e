// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The window as it opens: geometry, captions, defaults, the first board, and
// its bitmaps from the first activation to a close.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "gui_fixture.h"
#include "ui/move_list_box.h"
#include "ui/spin_button.h"

namespace hanoi::test {
namespace {

// Checks the window against literal values, reading controls and game state through the accessors
// of WindowTest. The TEST_F cases start after the first reset, with five disks on the first peg
// and a minimum of 31 steps. The one plain TEST builds its own MainWindow to see the state before
// that reset. Later cases drive the window with clicks, Tab presses and activation events, then
// check what has moved, stayed or been released.
class Startup : public WindowTest {};

TEST_F(Startup, WindowIsFixedWithTitleAndClientSize) {
  EXPECT_EQ(w().size(), QSize(1008, 684));
  // Minimum and maximum both equal the current size, which is what keeps the user from resizing
  // the window.
  EXPECT_EQ(w().minimumSize(), QSize(1008, 684));
  EXPECT_EQ(w().maximumSize(), QSize(1008, 684));
  EXPECT_EQ(w().windowTitle(), QStringLiteral("Ханойская башня"));
  EXPECT_EQ(w().objectName(), QStringLiteral("fhano"));
  const Qt::WindowFlags f = w().windowFlags();
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(f & Qt::WindowSystemMenuHint);
}

TEST_F(Startup, LabelsAndCaptionsAfterTheFirstReset) {
  // Five disks on three pegs need 2^5 - 1 = 31 moves.
  EXPECT_EQ(minStepsLabel()->text(), QStringLiteral("31"));
  EXPECT_EQ(stepsLabel()->text(), QStringLiteral("0"));
  // Time and percentage are empty after a reset, not zero, unlike the step counter.
  EXPECT_EQ(timeLabel()->text(), QString());
  EXPECT_EQ(percentLabel()->text(), QString());
  EXPECT_EQ(solveButton()->text(), QStringLiteral("Решение"));
  EXPECT_EQ(resetButton()->text(), QStringLiteral("Сброс"));
  EXPECT_TRUE(threePegsRadio()->isChecked());
  EXPECT_FALSE(fourPegsRadio()->isChecked());
  EXPECT_EQ(threePegsRadio()->text(), QStringLiteral("3 "));
  EXPECT_EQ(fourPegsRadio()->text(), QStringLiteral("4 "));
  EXPECT_EQ(diskCountEdit()->text(), QStringLiteral("5"));
  EXPECT_EQ(delayEdit()->text(), QStringLiteral("2"));
  EXPECT_FALSE(animateCheck()->isChecked());
  EXPECT_FALSE(showListCheck()->isChecked());
  EXPECT_EQ(animateCheck()->text(), QStringLiteral("Анимация"));
  EXPECT_EQ(showListCheck()->text(), QStringLiteral("Показать список ходов"));
  // The spaces before the line breaks are part of the expected text, so trimming them here would
  // fail the comparison.
  EXPECT_EQ(memoEdit()->toPlainText(),
            QStringLiteral(
                "Чтобы преобразовать \nдиск нажмите то \nпервый столбец \nвыходного а затем на \nмишень колонка."));
  EXPECT_EQ(moveListBox()->rowCount(), 0);
  EXPECT_EQ(s().game.DiskCount, 5);
  // Pegs are counted from 1: count(1) is the peg that holds the whole tower at the start.
  EXPECT_EQ(s().game.count(1), 5);
  EXPECT_TRUE(s().SolverIdle());
  EXPECT_FALSE(s().selection.PegSelected);
}

TEST_F(Startup, FixedLabelsAndTheirPlaces) {
  struct Case {
    QLabel* label;
    QPoint at;
    const char* text;
  };
  const Case cases[] = {
      {settingsCaption(), {16, 16}, "Настройки программы"},
      {diskCountCaption(), {16, 44}, "Диски"},
      {pegCountCaption(), {16, 72}, "Прутки"},
      {minStepsCaption(), {16, 96}, "Мин. шаги"},
      {minStepsLabel(), {104, 96}, "31"},
      {stepsCaption(), {16, 118}, "Шаги"},
      {stepsLabel(), {104, 118}, "0"},
      {timeCaption(), {16, 140}, "Время"},
      {timeLabel(), {104, 140}, ""},
      {percentCaption(), {16, 162}, "Часть в %"},
      {percentLabel(), {104, 162}, ""},
      {delayCaption(), {16, 375}, "Коэффициент задержки"},
      {moveListCaption(), {16, 459}, "Список ходов"},
  };
  for (const Case& c : cases) {
    // The caption in the message tells which row of the table failed.
    EXPECT_EQ(c.label->pos(), c.at) << c.text;
    EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(c.label->parentWidget(), settingsPanel()) << c.text;
  }
  EXPECT_EQ(settingsCaption()->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
  EXPECT_EQ(moveListCaption()->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
}

TEST_F(Startup, ControlsSitWhereTheyBelong) {
  // Geometry is relative to the parent, so each row names the parent too: the same rectangle under
  // another parent would be another place on screen.
  struct Case {
    QWidget* widget;
    QWidget* parent;
    QRect geometry;
  };
  // The parts tile without gaps: 193 + 815 = 1008 across and 480 + 204 = 684 down. Each spin
  // button starts where its edit field ends, 104 + 41 = 145 for the disk count and 119 + 41 = 160
  // for the delay. A change to one width therefore usually moves its neighbour's row as well.
  const Case cases[] = {
      {rootPanel(), &w(), {0, 0, 1008, 684}},
      {boardView(), rootPanel(), {193, 0, 815, 684}},
      {settingsColumn(), rootPanel(), {0, 0, 193, 684}},
      {settingsPanel(), settingsColumn(), {0, 0, 193, 480}},
      {listPanel(), settingsColumn(), {0, 480, 193, 204}},
      {listMargin(), listPanel(), {0, 0, 12, 204}},
      {diskCountEdit(), settingsPanel(), {104, 40, 41, 22}},
      {diskCountSpin(), settingsPanel(), {145, 40, 17, 22}},
      {threePegsRadio(), settingsPanel(), {88, 72, 32, 17}},
      {fourPegsRadio(), settingsPanel(), {128, 72, 32, 17}},
      {resetButton(), settingsPanel(), {32, 192, 121, 25}},
      {memoEdit(), settingsPanel(), {16, 236, 160, 89}},
      {solveButton(), settingsPanel(), {32, 331, 121, 25}},
      {delayEdit(), settingsPanel(), {119, 395, 41, 22}},
      {delaySpin(), settingsPanel(), {160, 395, 16, 22}},
      {animateCheck(), settingsPanel(), {16, 416, 145, 17}},
      {showListCheck(), settingsPanel(), {16, 434, 171, 17}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.widget->geometry(), c.geometry) << c.widget->metaObject()->className();
    EXPECT_EQ(c.widget->parentWidget(), c.parent) << c.widget->metaObject()->className();
  }
  // The list fills Panel3 right of Panel4, its height cut to whole entries.
  const QRect lg = moveListBox()->geometry();
  EXPECT_EQ(lg.topLeft(), QPoint(12, 0));
  // What the 12-pixel margin leaves of the 193-pixel column.
  EXPECT_EQ(lg.width(), 181);
  const int row = moveListBox()->rowHeight();
  // Integer division drops the partial row: with rows 15 pixels high, 196 / 15 gives 13 rows and a
  // height of 195. The row height is read from the list, so the check does not depend on one
  // font's metrics.
  EXPECT_EQ(lg.height(), (196 / row) * row);
  EXPECT_EQ(moveListBox()->parentWidget(), listPanel());
}

TEST_F(Startup, FontsAndColours) {
  // pixelSize() returns -1 for a font set in points, so this also checks that the size was given
  // in pixels.
  EXPECT_EQ(rootPanel()->font().pixelSize(), 12);
  EXPECT_EQ(solveButton()->font().pixelSize(), 12);
  EXPECT_EQ(moveListBox()->font().pixelSize(), 12);
  EXPECT_EQ(rootPanel()->palette().color(QPalette::Window), QColor(Qt::white));
  for (QWidget* p : {settingsColumn(), settingsPanel(), listPanel(), listMargin()})
    EXPECT_EQ(p->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(moveListBox()->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
}

TEST_F(Startup, FirstBoardIsPaintedOnScreen) {
  // Three pegs, five disks on A, stock board: base, peg A's shaft, disk 1 in its colour.
  EXPECT_EQ(screenPixel(400, 570), 0xC0C080u);  // base platform
  EXPECT_EQ(screenPixel(203, 468), 0x80C0C0u);  // inside peg A above the tower
  EXPECT_EQ(screenPixel(199, 468), 0x000000u);  // its left edge
  EXPECT_EQ(screenPixel(150, 555), 0xDBDB24u);  // disk 1: (219, 219, 36)
  EXPECT_EQ(screenPixel(115, 555), 0x000000u);  // its outline
  // One pixel left of the outline is still background, which fixes the disk's left edge at x =
  // 115.
  EXPECT_EQ(screenPixel(114, 555), 0xFFFFFFu);
  EXPECT_EQ(screenPixel(10, 10), 0xFFFFFFu);
  // The widget shows exactly that picture.
  const QImage shown = boardView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // An RGB32 pixel reads back with 0xFF in its top byte; the mask leaves only the colour.
  EXPECT_EQ(shown.pixel(150, 555) & 0xFFFFFF, 0xDBDB24u);
}

TEST_F(Startup, SolveButtonHasTheFocusAndTabFollowsTheOrder) {
  // QApplication::focusWidget() is null unless a window of the program is active, and the key
  // clicks below need a widget to go to.
  activate();
  ASSERT_EQ(QApplication::focusWidget(), solveButton());
  auto tabs = [&] {
    QList<QWidget*> seen;
    // Ten presses go once round the whole chain, so the last widget seen must be the one it
    // started from.
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget();
    }
    return seen;
  };
  // Tab skips the spin buttons and the radio button that is not chosen; the
  // board follows the move list.
  EXPECT_EQ(tabs(), (QList<QWidget*>{showListCheck(), animateCheck(), threePegsRadio(), resetButton(), diskCountEdit(),
                                     delayEdit(), memoEdit(), moveListBox(), boardView(), solveButton()}));
  QTest::mouseClick(fourPegsRadio(), Qt::LeftButton);
  ASSERT_TRUE(fourPegsRadio()->isChecked());
  // Puts the focus back at the start of the chain, wherever the click left it, so that both lists
  // can be compared from the same point.
  solveButton()->setFocus();
  EXPECT_EQ(tabs(), (QList<QWidget*>{showListCheck(), animateCheck(), fourPegsRadio(), resetButton(), diskCountEdit(),
                                     delayEdit(), memoEdit(), moveListBox(), boardView(), solveButton()}));
}

TEST_F(Startup, ComingBackToTheWindowDoesNotReset) {
  boardClick(200);
  boardClick(610);
  // A move must be on the board first: a reset would empty the third peg, and only then does the
  // final count tell the two outcomes apart.
  ASSERT_EQ(s().game.count(3), 1);
  // sendEvent() delivers at once and does not take ownership, so the events can live on the stack.
  QEvent deact(QEvent::WindowDeactivate), act(QEvent::WindowActivate);
  QApplication::sendEvent(&w(), &deact);
  QApplication::sendEvent(&w(), &act);
  // Goes through a real hide and show as well, since the events sent above leave the window
  // visible.
  w().hide();
  w().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
  EXPECT_EQ(s().game.count(3), 1);
  EXPECT_EQ(entries().size(), 1);
}

TEST(StartupBeforeShown, MinimumStepsShowDotsUntilTheFirstActivation) {
  // A QApplication must exist before any widget is constructed.
  app();
  MainWindow w;
  EXPECT_EQ(control<QLabel>(w, "L7")->text(), QStringLiteral("..."));
  EXPECT_FALSE(w.bitmapsAlive());
  EXPECT_TRUE(w.state().SolverIdle());
  EXPECT_FALSE(w.state().selection.PegSelected);
  // Nothing drawn yet.
  EXPECT_EQ(control<BoardView>(w, "PB1")->screen().pixel(400, 570) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Startup, ClosingWhileIdleReleasesTheBitmapsAtOnce) {
  // Without bitmaps to begin with, the check after close() would prove nothing.
  ASSERT_TRUE(w().bitmapsAlive());
  EXPECT_TRUE(w().close());
  EXPECT_FALSE(w().bitmapsAlive());
  EXPECT_FALSE(w().isVisible());
  // Shown again, the platform asks for a repaint: there are no bitmaps to draw with.
  w().show();
  EXPECT_FALSE(w().bitmapsAlive());
  w().hide();
}

}  // namespace
}  // namespace hanoi::test
