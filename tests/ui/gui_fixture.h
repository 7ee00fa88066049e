#pragma once
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <gtest/gtest.h>
#include <memory>

#include "render/board_painter.h"
#include "ui/board_view.h"
#include "ui/move_list_accessible.h"
#include "ui/move_list_box.h"
#include "ui/main_window.h"
#include "support/test_app.h"

namespace hanoi::test {

inline QString text(const QLabel* l) { return l->text(); }

// A shown, activated main window in a temporary working directory (the move
// list file lands there).
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    oldDir_ = QDir::currentPath();
    ASSERT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
    w_ = std::make_unique<MainWindow>();
    w_->setPumpInterval(std::chrono::microseconds(0));
    w_->show();
    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }
  void TearDown() override {
    w_.reset();
    QDir::setCurrent(oldDir_);
  }

  MainWindow& w() { return *w_; }
  // A control of the window by its objectName, as a user's tools find it.
  template <class T = QWidget>
  T* named(const char* objectName) {
    T* found = w_->findChild<T*>(QString::fromLatin1(objectName));
    EXPECT_NE(found, nullptr) << objectName;
    return found;
  }
  PuzzleState& s() { return w_->state(); }
  QStringList entries() const {
    QStringList out;
    for (std::size_t i = 0; i < w_->moveEntries().size(); ++i)
      out << QString::fromStdString(w_->moveEntries().text(i));
    return out;
  }
  // Types n into the disk field and presses the reset button.
  void setDisks(int n) {
    w_->diskCountEdit->setText(QString::number(n));
    QTest::mouseClick(w_->resetButton, Qt::LeftButton);
    ASSERT_EQ(s().DiskCount, n);
  }
  // A click on the board at x (y anywhere).
  void boardClick(int x, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w_->boardView, b, {}, QPoint(x, 300)); }
  QRgb screenPixel(int x, int y) { return w_->boardView->screen().pixel(x, y) & 0xFFFFFF; }
  QString filePath() const { return dir_.filePath(QStringLiteral("xxx.xxx")); }

  QTemporaryDir dir_;
  QString oldDir_;
  std::unique_ptr<MainWindow> w_;
};

}  // namespace hanoi::test
