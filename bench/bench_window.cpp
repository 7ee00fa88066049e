// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// End-to-end figures of the real window, driven through its controls: a fast
// solve run (moves per second, list off and on), the cost of one animated
// move, how soon a stop click takes effect, a whole save of a long list.
// Runs on whatever platform Qt picks (bench/run_benchmarks.sh starts an X
// server for it).
#include <benchmark/benchmark.h>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cmath>
#include <ctime>

#include "app/desktop_scale.h"
#include "core/game.h"
#include "core/tower.h"
#include "ui/accessibility.h"
#include "ui/calls_window.h"
#include "ui/main_window.h"
#include "ui/move_list_box.h"

namespace {

hanoi::MainWindow* window() {
  static hanoi::MainWindow* w = [] {
    auto* t = new hanoi::MainWindow;
    t->show();
    if (!QTest::qWaitForWindowExposed(t)) qFatal("window not shown");
    return t;
  }();
  return w;
}

template <class T>
T* control(const char* name) {
  T* c = window()->findChild<T*>(QString::fromLatin1(name));
  if (c == nullptr) qFatal("no control %s", name);
  return c;
}

// The solve button. A click that starts a run returns after its first step;
// the event loop makes the rest.
void clickSolve() { QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton); }

// A whole run: the click, then the event loop, as the application's turns,
// until the run has ended (blocked while nothing is due, as a paused run is).
void solveToEnd() {
  clickSolve();
  while (window()->state().run.running())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void configure(int disks, int delay, bool list, bool animate) {
  control<QLineEdit>("Edit1")->setText(QString::number(disks));
  control<QLineEdit>("Edit2")->setText(QString::number(delay));
  control<QCheckBox>("c12")->setChecked(list);
  control<QCheckBox>("CB1")->setChecked(animate);
  QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
}

// Accessibility switched on as a screen reader's arrival does, with the events
// counted instead of sent anywhere.
class ScreenReader {
 public:
  static inline long long events = 0;
  explicit ScreenReader(bool on) : on_(on) {
    if (!on_) return;
    events = 0;
    QAccessible::installUpdateHandler([](QAccessibleEvent*) { ++events; });
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
  }
  ~ScreenReader() {
    if (!on_) return;
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
  }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

 private:
  bool on_;
};

// The floor a run is measured against: the classic recursion that only
// moves disks in the peg table, nothing shown, nothing listed.
void bareRecursion(hanoi::Game& g, int from, int to, int via, int n) {
  if (n > 1) bareRecursion(g, from, via, to, n - 1);
  hanoi::moveTopDisk(g, from, to, hanoi::VacatedSlot::Keep);
  if (n > 1) bareRecursion(g, via, to, from, n - 1);
}

// Seconds of processor time this thread has used: on a machine shared with
// other work, the run and the bare recursion are compared by this as well as
// by the clock on the wall.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds of processor time the whole program has used, every thread.
double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Speed {
  double wall = 0, cpu = 0;  // moves per second
};

Speed bareMovesPerSecond(int disks) {
  hanoi::Game g;
  hanoi::placeTower(g, 3, disks);
  const double moves = std::ldexp(1.0, disks) - 1.0;
  QElapsedTimer clock;
  const double cpu0 = threadSeconds();
  clock.start();
  bareRecursion(g, 1, 3, 2, disks);
  benchmark::DoNotOptimize(g.PegTable);
  const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  return {moves / wall, moves / (threadSeconds() - cpu0)};
}

// A whole three-peg run without animation and with no delay, end to end in
// the real window, beside the bare recursion of the same tower measured in
// the same run: "ratio" is the run's speed as a share of the bare one.
void BM_FastRun(benchmark::State& state) {
  const int disks = static_cast<int>(state.range(0));
  const bool list = state.range(1) != 0;
  const bool reader = state.range(2) != 0;
  const bool calls = state.range(3) != 0;
  configure(disks, 0, list, false);
  // The calls window open (R) or closed through the whole run.
  if (calls != window()->callsWindow()->isVisible()) QTest::keyClick(window(), Qt::Key_R);
  ScreenReader screenReader(reader);
  std::int64_t moves = 0;
  double runCpu = 0;
  Speed bare;
  for (auto _ : state) {
    state.PauseTiming();
    const Speed b = bareMovesPerSecond(disks);
    bare.wall = std::max(bare.wall, b.wall);
    bare.cpu = std::max(bare.cpu, b.cpu);
    state.ResumeTiming();
    const double cpu0 = threadSeconds();
    solveToEnd();
    runCpu += threadSeconds() - cpu0;
    moves += window()->state().game.MoveCount;
  }
  const auto m = static_cast<double>(moves);
  state.counters["moves/s"] = benchmark::Counter(m, benchmark::Counter::kIsRate);
  state.counters["bare_moves/s"] = bare.wall;
  state.counters["ratio"] = benchmark::Counter(m / bare.wall, benchmark::Counter::kIsRate);
  // The same by processor time: the run's own thread against the bare recursion's.
  state.counters["cpu_ratio"] = m / runCpu / bare.cpu;
  if (reader)
    state.counters["reader_events"] =
        static_cast<double>(ScreenReader::events) / static_cast<double>(state.iterations());
  if (calls) QTest::keyClick(window(), Qt::Key_R);
}
// args: disks, list on, a screen reader listening (accessibility active),
// the calls window open
BENCHMARK(BM_FastRun)
    ->ArgNames({"disks", "list", "reader", "calls"})
    ->Args({18, 0, 0, 0})
    ->Args({18, 1, 0, 0})
    ->Args({18, 1, 1, 0})
    ->Args({22, 0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FastRun)
    ->ArgNames({"disks", "list", "reader", "calls"})
    ->Args({24, 0, 0, 0})
    ->Args({24, 0, 0, 1})
    ->Args({25, 0, 0, 0})
    ->Args({25, 0, 0, 1})
    ->Args({26, 0, 0, 0})
    ->Args({26, 0, 0, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One animated move on the stock board: the 16th move of a five-disk run,
// the bottom disk from A to C, 629 whole-board frames. Timed from the last
// step that ends with 15 moves made to the step that makes it; the run is
// then stopped.
void BM_AnimatedMove(benchmark::State& state) {
  configure(5, 0, false, true);
  hanoi::MainWindow* w = window();
  w->setPassInterval(std::chrono::microseconds(0));
  double seconds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    qint64 before = -1, after = -1;
    w->setPassHook([&] {
      const auto moves = w->state().game.MoveCount;
      if (moves == 15) before = clock.nsecsElapsed();
      if (moves == 16 && after < 0) {
        after = clock.nsecsElapsed();
        clickSolve();  // "Стоп"
      }
    });
    clock.start();
    solveToEnd();
    seconds += static_cast<double>(after - before) * 1e-9;
  }
  w->setPassHook({});
  w->setPassInterval(std::chrono::microseconds(5000));
  state.counters["ms_per_move"] = seconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = seconds * 1e6 / 629.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AnimatedMove)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// From a click on "Стоп" posted 100 ms into a 28-disk run (about a second
// long) to the run's end.
void BM_StopLatency(benchmark::State& state) {
  configure(28, 0, false, false);
  double worst = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    QTimer::singleShot(100, window(), [&] {
      clickedAt = clock.elapsed();
      clickSolve();  // "Стоп"
    });
    clock.start();
    solveToEnd();
    const qint64 end = clock.elapsed();
    if (clickedAt < 0) return state.SkipWithError("the run ended before the stop click");
    worst = std::max(worst, static_cast<double>(end - clickedAt));
  }
  state.counters["stop_ms_worst"] = worst;
}
BENCHMARK(BM_StopLatency)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A paused run for 10 s: the processor time the whole program uses while it
// waits (P pressed after a step of a 28-disk run; resumed and stopped by a
// timer after 10 s).
void BM_PausedCpu(benchmark::State& state) {
  configure(28, 0, false, false);
  hanoi::MainWindow* w = window();
  double cpuMs = 0;
  for (auto _ : state) {
    bool paused = false;
    double cpu0 = 0;
    w->setPassHook([&] {
      if (paused || w->state().game.MoveCount < 1'000'000) return;
      paused = true;
      QTest::keyClick(control<QPushButton>("Button2"), Qt::Key_P);
      cpu0 = processSeconds();
      QTimer::singleShot(10'000, Qt::PreciseTimer, w, [&] {
        cpuMs += (processSeconds() - cpu0) * 1e3;
        QTest::keyClick(control<QPushButton>("Button2"), Qt::Key_P);
        clickSolve();  // "Стоп"
      });
    });
    solveToEnd();
    if (!paused) return state.SkipWithError("the run ended before the pause");
  }
  w->setPassHook({});
  state.counters["cpu_ms_per_10s_paused"] = cpuMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PausedCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Saving the 262,143 lines of a listed 18-disk run. The file is removed
// before each save, or the saver would find it as it left it and write
// nothing (bench_save measures that).
void BM_SaveLongList(benchmark::State& state) {
  configure(18, 0, true, false);
  solveToEnd();
  QTemporaryDir dir;
  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path());
  auto* list = control<hanoi::MoveListBox>("lb2");
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(QStringLiteral("xxx.xxx"));
    state.ResumeTiming();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(0).center());
  }
  QDir::setCurrent(old);
  state.counters["lines"] = static_cast<double>(window()->moveEntries().size());
}
BENCHMARK(BM_SaveLongList)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  hanoi::useDesktopScale();
  QApplication app(argc, argv);
  hanoi::installAccessibility();
  std::setlocale(LC_ALL, "");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
