// End-to-end figures of the real window: a fast solve run (moves per second,
// list off and on), the cost of one animated move, how soon a stop click
// takes effect, and saving a long move list. Runs on whatever platform Qt
// picks (bench/run_benchmarks.sh starts an X server for it).
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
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

#include "core/tower.h"
#include "ui/main_window.h"
#include "ui/move_list_accessible.h"
#include "app/physical_pixels.h"
#include "ui/spin_button.h"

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

void configure(int disks, int delay, bool list, bool animate) {
  hanoi::MainWindow* w = window();
  w->diskCountEdit->setText(QString::number(disks));
  w->delayEdit->setText(QString::number(delay));
  w->showListCheck->setChecked(list);
  w->animateCheck->setChecked(animate);
  w->reset();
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
void bareRecursion(hanoi::PuzzleState& s, int from, int to, int via, int n) {
  if (n > 1) bareRecursion(s, from, via, to, n - 1);
  hanoi::moveTopDisk(s, from, to, hanoi::VacatedSlot::Keep);
  if (n > 1) bareRecursion(s, via, to, from, n - 1);
}

double bareMovesPerSecond(int disks) {
  hanoi::PuzzleState s;
  hanoi::placeTower(s, 3, disks);
  QElapsedTimer clock;
  clock.start();
  bareRecursion(s, 1, 3, 2, disks);
  benchmark::DoNotOptimize(s.PegTable);
  return (std::ldexp(1.0, disks) - 1.0) / (static_cast<double>(clock.nsecsElapsed()) * 1e-9);
}

// A whole three-peg run without animation and with no delay, end to end in
// the real window, beside the bare recursion of the same tower measured in
// the same run: "ratio" is the run's speed as a share of the bare one.
void BM_FastRun(benchmark::State& state) {
  const int disks = static_cast<int>(state.range(0));
  const bool list = state.range(1) != 0;
  const bool reader = state.range(2) != 0;
  configure(disks, 0, list, false);
  ScreenReader screenReader(reader);
  std::int64_t moves = 0;
  double bare = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bare = std::max(bare, bareMovesPerSecond(disks));
    state.ResumeTiming();
    window()->solveOrStop();
    moves += window()->state().MoveCount;
  }
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["bare_moves/s"] = bare;
  state.counters["ratio"] = benchmark::Counter(static_cast<double>(moves) / bare, benchmark::Counter::kIsRate);
  if (reader) state.counters["reader_events"] = static_cast<double>(ScreenReader::events) / static_cast<double>(state.iterations());
}
// args: disks, list on, a screen reader listening (accessibility active)
BENCHMARK(BM_FastRun)
    ->ArgNames({"disks", "list", "reader"})
    ->Args({18, 0, 0})
    ->Args({18, 1, 0})
    ->Args({18, 1, 1})
    ->Args({22, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FastRun)->ArgNames({"disks", "list", "reader"})->Args({24, 0, 0})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One animated move on the stock board: the 16th move of a five-disk run,
// the bottom disk from A to C, 629 whole-board frames. Timed from the message
// pass before it to the one that ends it; the run is then stopped.
void BM_AnimatedMove(benchmark::State& state) {
  configure(5, 0, false, true);
  hanoi::MainWindow* w = window();
  w->setPumpInterval(std::chrono::microseconds(0));
  double seconds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    qint64 before = -1, after = -1;
    w->setPumpHook([&] {
      const auto moves = w->state().MoveCount;
      if (moves == 15) before = clock.nsecsElapsed();
      if (moves == 16 && after < 0) {
        after = clock.nsecsElapsed();
        w->state().Run.requestStop();
      }
    });
    clock.start();
    w->solveOrStop();
    seconds += static_cast<double>(after - before) * 1e-9;
  }
  w->setPumpHook({});
  w->setPumpInterval(std::chrono::microseconds(5000));
  state.counters["ms_per_move"] = seconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = seconds * 1e6 / 629.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AnimatedMove)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// From a click on "Стоп" posted 100 ms into a 24-disk run to the run's end.
void BM_StopLatency(benchmark::State& state) {
  configure(24, 0, false, false);
  double worst = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    QTimer::singleShot(100, [&] {
      clickedAt = clock.elapsed();
      QTest::mouseClick(window()->solveButton, Qt::LeftButton);
    });
    clock.start();
    window()->solveOrStop();
    const qint64 end = clock.elapsed();
    worst = std::max(worst, static_cast<double>(end - clickedAt));
  }
  state.counters["stop_ms_worst"] = worst;
}
BENCHMARK(BM_StopLatency)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Saving the 262,143 lines of a listed 18-disk run. The file is removed
// before each save, or the saver would find it as it left it and write
// nothing (bench_save measures that).
void BM_SaveLongList(benchmark::State& state) {
  configure(18, 0, true, false);
  window()->solveOrStop();
  QTemporaryDir dir;
  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path());
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(QStringLiteral("xxx.xxx"));
    state.ResumeTiming();
    window()->saveMoveList();
  }
  QDir::setCurrent(old);
  state.counters["lines"] = static_cast<double>(window()->moveEntries().size());
}
BENCHMARK(BM_SaveLongList)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  hanoi::usePhysicalPixels();
  QApplication app(argc, argv);
  hanoi::installAccessibility();
  std::setlocale(LC_ALL, "");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
