// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The program, started as main starts it, in a real X server, receives a
// termination signal in a given situation. It must close as by the user: a
// run stops and its finish runs, an open message box is dismissed, a
// save under way completes, and the program ends with status 0. The same
// signal twice ends it at once, killed by that signal.
//
// Usage: signal_close SCENARIO SIGNAL     (SIGNAL: TERM, INT or HUP)
//   idle      the window shown, nothing under way
//   early     before the window exists
//   unlooped  the window made, the event loop not yet running
//   run       a solve run under way
//   box-idle  the error box of a failed save open, no run
//   box-run   the error box of a failed save open during a run
//   drag-run  text of the memo being dragged during a run (a drag holds
//             a loop of its own until the mouse button comes up)
//   drag-after  a drag of the memo's text that begins once the close is asked,
//             before the run has stopped (a text field starts one from a timer
//             of its own when it missed the button's release)
//   save      an 18-disk list (262,143 entries) being saved over an old xxx.xxx
//   twice     the signal twice during a run: the program ends at once, killed by
//             it (the driver runs the program in a child process to see that)
//   mixed     the signal and then another kind during a run: one close
//   lost-run  no signal: prints "running" once a run is under way and waits for
//             the X server to go away (SIGNAL is not used)
// Runs in the current folder (xxx.xxx is written there). Prints "closed: ..."
// and ends with status 0 when every check holds; otherwise prints what failed.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/start_up.h"

namespace {

int failures = 0;
bool dragReturned = false;

void expect(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "FAILED: %s\n", what.c_str());
  ++failures;
}

int signalNamed(const std::string& name) {
  if (name == "TERM") return SIGTERM;
  if (name == "INT") return SIGINT;
  if (name == "HUP") return SIGHUP;
  return 0;
}

// Sent to the process as another program would send it.
void sendSignal(int signal) { ::kill(::getpid(), signal); }

// Gives up on a program that does not end, with a message rather than a hang.
void startWatchdog() {
  std::thread([] {
    std::this_thread::sleep_for(std::chrono::seconds(120));
    std::fputs("FAILED: the program did not end within 120 s\n", stderr);
    std::_Exit(1);
  }).detach();
}

template <typename T>
T* control(QWidget& window, const char* name) {
  T* found = window.findChild<T*>(QLatin1String(name));
  if (found == nullptr) {
    std::fprintf(stderr, "FAILED: no control %s\n", name);
    std::_Exit(1);
  }
  return found;
}

QString textOf(QWidget& window, const char* label) { return control<QLabel>(window, label)->text(); }
long long numberIn(QWidget& window, const char* label) { return textOf(window, label).toLongLong(); }

// Types into an edit field as the user would: everything selected, then the text.
void typeInto(QWidget& window, const char* edit, const char* text) {
  auto* field = control<QLineEdit>(window, edit);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, QString::fromLatin1(text));
}

void click(QWidget* widget, QPoint at = {}) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// The settings of the next run, chosen with the controls.
void chooseRun(QWidget& window, const char* disks, const char* delay, bool listed, bool animated = false) {
  typeInto(window, "Edit1", disks);
  typeInto(window, "Edit2", delay);
  for (auto [name, on] : {std::pair{"c12", listed}, std::pair{"CB1", animated}}) {
    auto* box = control<QCheckBox>(window, name);
    if (box->isChecked() != on) click(box, QPoint(8, box->height() / 2));  // on its box
  }
  click(control<QPushButton>(window, "Button1"));  // «Сброс»
}

// The press on the first entry of the move list: the user's selection, which saves the list.
void selectFirstEntry(QWidget& window) {
  auto* list = control<QAbstractScrollArea>(window, "lb2");
  click(list->viewport(), QPoint(10, 5));
}

// Clicks «Решение» from the event loop. The click returns after the run's
// first step and the event loop makes the rest; `afterRun` is called from the
// event loop once the run has ended (the button reads «Решение» again).
void startRun(QWidget& window, std::function<void()> afterRun = {}) {
  QTimer::singleShot(0, &window, [&window, afterRun] {
    auto* solve = control<QPushButton>(window, "Button2");
    click(solve);
    if (!afterRun) return;
    auto* ended = new QTimer(&window);
    QObject::connect(ended, &QTimer::timeout, ended, [ended, solve, afterRun] {
      if (solve->text() != QStringLiteral("Решение")) return;
      ended->stop();  // before afterRun, which may open a box with a loop of its own
      afterRun();
    });
    ended->start(20);
  });
}

// Calls `tick` every 20 ms from the event loop until it returns true.
void every20ms(QWidget& window, std::function<bool()> tick) {
  auto* timer = new QTimer(&window);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, tick] {
    if (tick()) timer->stop();
  });
  timer->start(20);
}

bool shown(QWidget& window) { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); }

QMessageBox* openBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// Drags text of the memo until the drag ends; only a cancel ends it here, as
// the driver moves no mouse.
void dragMemoText(QWidget& window) {
  auto* memo = control<QWidget>(window, "Memo1");
  auto* drag = new QDrag(memo);
  auto* text = new QMimeData;
  text->setText(QStringLiteral("Ханойская башня"));
  drag->setMimeData(text);
  drag->exec(Qt::CopyAction | Qt::MoveAction);
  dragReturned = true;
}

// Begins a drag when the window is asked to close, before its close is handled.
class DragOnClose : public QObject {
 public:
  explicit DragOnClose(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Close && !dragged_) {
      dragged_ = true;
      dragMemoText(window_);
    }
    return false;
  }

 private:
  QWidget& window_;
  bool dragged_ = false;
};

// ---- the 18-disk save ----

constexpr int kSaveDisks = 18;
const QByteArray kOldContent = QByteArrayLiteral("old list\r\n");

// The file a complete save of the 18-disk list gives in a UTF-8 locale.
QByteArray newContent() {
  QByteArray out = QByteArrayLiteral("\xEF\xBB\xBF");
  long long number = 0;
  std::function<void(int, char, char, char)> move = [&](int n, char from, char to, char via) {
    if (n == 0) return;
    move(n - 1, from, via, to);
    out += QByteArray::number(++number) + '\t' + from + " до " + to + "\r\n";
    move(n - 1, via, to, from);
  };
  move(kSaveDisks, 'A', 'C', 'B');
  return out;
}

// Sends the signal to the thread that saves a few milliseconds after a save
// began (encoding and writing 4 MB takes tens of them), and tells whether the
// save was still under way when it was sent. The signal goes to the thread
// that saves, where a signal from outside may land: its system calls are the
// ones interrupted.
class SaveInterrupter {
 public:
  SaveInterrupter(int signal, pthread_t saver) : signal_(signal), saver_(saver) {}
  ~SaveInterrupter() {
    if (thread_.joinable()) thread_.join();
  }
  // Around the selection that saves, on the thread that saves.
  void saveBegins() {
    saving_ = true;
    thread_ = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      duringSave_ = saving_.load();
      if (duringSave_) pthread_kill(saver_, signal_);
      signalled_ = true;
    });
  }
  void saveEnded() { saving_ = false; }
  bool signalled() {
    if (thread_.joinable()) thread_.join();
    return signalled_;
  }
  bool duringSave() {
    if (thread_.joinable()) thread_.join();
    return duringSave_;
  }

 private:
  int signal_;
  pthread_t saver_;
  std::atomic<bool> saving_{false}, signalled_{false}, duringSave_{false};
  std::thread thread_;
};

bool tempFilesLeft() {
  return !QDir(QStringLiteral(".")).entryList({QStringLiteral(".xxx.xxx.*")}, QDir::Files | QDir::Hidden).isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || signalNamed(argv[2]) == 0) {
    std::fprintf(stderr, "usage: signal_close SCENARIO TERM|INT|HUP\n");
    return 2;
  }
  const std::string scenario = argv[1];
  const int signal = signalNamed(argv[2]);
  if (scenario == "twice") {
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child > 0) {
      int how = 0;
      if (waitpid(child, &how, 0) != child) return 2;
      if (WIFSIGNALED(how) && WTERMSIG(how) == signal) {
        std::printf("ended at once by the second SIG%s\n", argv[2]);
        return 0;
      }
      std::fprintf(stderr, "FAILED: the program ended with %s %d, want killed by SIG%s\n",
                   WIFSIGNALED(how) ? "signal" : "status", WIFSIGNALED(how) ? WTERMSIG(how) : WEXITSTATUS(how),
                   argv[2]);
      return 1;
    }
  }
  startWatchdog();

  const bool running = scenario == "run" || scenario == "box-run" || scenario == "drag-run" ||
                       scenario == "drag-after" || scenario == "twice" || scenario == "mixed" || scenario == "lost-run";
  const bool boxed = scenario == "box-idle" || scenario == "box-run";
  const bool saving = scenario == "save";
  bool boxSeen = false;
  std::unique_ptr<SaveInterrupter> saveWatcher;
  if (boxed && !QDir().mkdir(QStringLiteral("xxx.xxx"))) {  // a folder in its place: the save fails
    std::fputs("FAILED: cannot make the folder xxx.xxx\n", stderr);
    return 1;
  }

  hanoi::StartUpHooks hooks;
  hooks.applicationMade = [&] {
    if (scenario == "early") sendSignal(signal);
  };
  hooks.windowMade = [&](QWidget& window) {
    if (scenario == "unlooped") sendSignal(signal);
    if (scenario == "idle") {
      every20ms(window, [&window, signal] {
        if (!shown(window)) return false;
        sendSignal(signal);
        return true;
      });
    } else if (running) {
      // A run far too long to end by itself: 2^20 - 1 moves with a pause each.
      every20ms(window, [&window, signal, &scenario] {
        if (!shown(window)) return false;
        if (scenario == "lost-run") {
          chooseRun(window, "20", "0", false, true);  // animated: the most traffic to the X server
        } else {
          chooseRun(window, "20", "2", scenario == "box-run");
        }
        startRun(window);
        every20ms(window, [&window, signal, &scenario] {
          if (numberIn(window, "p2L5") < 3) return false;
          if (scenario == "lost-run") {
            std::puts("running");
            std::fflush(stdout);
          } else if (scenario == "box-run") {
            QTimer::singleShot(0, &window, [&window] { selectFirstEntry(window); });
          } else if (scenario == "drag-run") {
            QTimer::singleShot(0, &window, [&window, signal] {
              QTimer::singleShot(100, &window, [signal] { sendSignal(signal); });  // in the drag's own loop
              dragMemoText(window);
            });
          } else if (scenario == "drag-after") {
            new DragOnClose(window);
            sendSignal(signal);
          } else if (scenario == "twice") {
            std::raise(signal);  // handled before raise returns
            std::raise(signal);
            std::fputs("FAILED: the program lived on after the second signal\n", stderr);
          } else if (scenario == "mixed") {
            std::raise(signal);
            std::raise(signal == SIGTERM ? SIGINT : SIGTERM);
          } else {
            sendSignal(signal);
          }
          return true;
        });
        return true;
      });
    } else if (scenario == "box-idle") {
      every20ms(window, [&window] {
        if (!shown(window)) return false;
        chooseRun(window, "3", "0", true);
        startRun(window, [&window] { selectFirstEntry(window); });  // the box opens here
        return true;
      });
    } else if (saving) {
      every20ms(window, [&window, signal, &saveWatcher] {
        if (!shown(window)) return false;
        chooseRun(window, "18", "0", true);
        startRun(window, [&window, signal, &saveWatcher] {
          QFile old(QStringLiteral("xxx.xxx"));
          if (!old.open(QIODevice::WriteOnly) || old.write(kOldContent) != kOldContent.size()) {
            std::fputs("FAILED: cannot write the old xxx.xxx\n", stderr);
            std::_Exit(1);
          }
          old.close();
          saveWatcher = std::make_unique<SaveInterrupter>(signal, pthread_self());
          saveWatcher->saveBegins();
          selectFirstEntry(window);  // saves; the signal comes meanwhile
          saveWatcher->saveEnded();
        });
        return true;
      });
    }
    if (boxed) {
      every20ms(window, [&boxSeen, signal] {
        if (openBox() == nullptr || !openBox()->isVisible()) return false;
        boxSeen = true;
        sendSignal(signal);
        return true;
      });
    }
  };

  long long steps = -1, minSteps = -1;
  QString solveCaption;
  bool visibleAtEnd = true, boxAtEnd = true;
  hooks.loopEnded = [&](QWidget& window) {
    steps = numberIn(window, "p2L5");
    minSteps = numberIn(window, "L7");
    solveCaption = control<QPushButton>(window, "Button2")->text();
    visibleAtEnd = window.isVisible();
    boxAtEnd = openBox() != nullptr;
  };

  const int status = hanoi::runProgram(argc, argv, hooks);
  if (scenario == "twice") return 1;  // should have been killed

  expect(status == 0, "the program's status is " + std::to_string(status) + ", want 0");
  expect(steps >= 0, "the event loop ended");
  expect(!visibleAtEnd, "the window was closed");
  expect(!boxAtEnd, "no message box is left open");
  expect(solveCaption == QStringLiteral("Решение"), "the solve button reads «Решение»");
  if (running) {
    expect(steps >= 3 && steps < minSteps,
           "the run stopped: " + std::to_string(steps) + " of " + std::to_string(minSteps) + " moves");
  } else if (!saving && scenario != "box-idle") {
    expect(steps == 0, "no move was made");
  }
  if (boxed) expect(boxSeen, "the error box of the failed save was open when the signal came");
  if (scenario == "drag-run" || scenario == "drag-after") expect(dragReturned, "the drag was cancelled");
  if (saving) {
    const bool during = saveWatcher && saveWatcher->duringSave();
    expect(saveWatcher && saveWatcher->signalled(), "the signal was sent");
    saveWatcher.reset();
    QFile file(QStringLiteral("xxx.xxx"));
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const bool isOld = content == kOldContent, isNew = content == newContent();
    expect(isOld || isNew,
           "xxx.xxx is the old file or the whole new list (" + std::to_string(content.size()) + " bytes)");
    expect(!tempFilesLeft(), "no temporary file is left beside xxx.xxx");
    if (failures == 0 && !during) {
      // The save was over before the signal was sent: nothing was shown.
      std::printf("inconclusive: the save ended before the signal\n");
      return 3;
    }
    if (failures == 0) std::printf("saved %s file\n", isNew ? "the new" : "the old");
  }
  if (failures != 0) return 1;
  std::printf("closed: %s SIG%s, status 0 after %lld moves\n", scenario.c_str(), argv[2], steps);
  return 0;
}
