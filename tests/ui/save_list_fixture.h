// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The window with two entries in its move list, selected by a user to save
// it to "xxx.xxx": what the list-saving tests share.
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "gui_fixture.h"
#include "ui/move_list_box.h"

namespace hanoi::test {

class SaveList : public WindowTest {
 protected:
  void twoEntries() {
    boardClick(200);
    boardClick(610);
    boardClick(200);
    boardClick(200);
    ASSERT_EQ(entries(), (QStringList{QStringLiteral("1\tA до C"), QStringLiteral("Oшибка: A до A")}));
  }
  QPoint rowPoint(int row) { return moveListBox()->rowRect(row).center(); }
  QByteArray fileBytes() {
    QFile f(filePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Runs `action`, answering the message box it opens; returns what the box said.
  struct Box {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon{};
  };
  Box answerBox(const std::function<void()>& action) {
    Box box;
    QTimer::singleShot(0, [&] {
      auto* mb = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!mb) return;
      box = {true, mb->windowTitle(), mb->text(), mb->icon()};
      mb->button(QMessageBox::Ok)->click();
    });
    action();
    return box;
  }
};

}  // namespace hanoi::test
