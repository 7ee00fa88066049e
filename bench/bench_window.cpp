// End-to-end figures of the real window: a fast solve run (moves per second,
// list off and on), the cost of one animated move, how soon a stop click
// takes effect, and saving a long move list. Runs on whatever platform Qt
// picks (bench/run_benchmarks.sh starts an X server for it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <clocale>

#include "ui/tfhano.h"

namespace {

hanoi::Tfhano* window() {
  static hanoi::Tfhano* w = [] {
    auto* t = new hanoi::Tfhano;
    t->show();
    if (!QTest::qWaitForWindowExposed(t)) qFatal("window not shown");
    return t;
  }();
  return w;
}

void configure(int disks, int delay, bool list, bool animate) {
  hanoi::Tfhano* w = window();
  w->Edit1->setText(QString::number(disks));
  w->Edit2->setText(QString::number(delay));
  w->c12->setChecked(list);
  w->CB1->setChecked(animate);
  w->D1Click();
}

// A whole three-peg run without animation and with no delay.
void BM_FastRun(benchmark::State& state) {
  const int disks = static_cast<int>(state.range(0));
  const bool list = state.range(1) != 0;
  configure(disks, 0, list, false);
  std::int64_t moves = 0;
  for (auto _ : state) {
    window()->D2Click();
    moves += window()->state().MoveCount;
  }
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FastRun)->Args({18, 0})->Args({18, 1})->Args({22, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FastRun)->Args({24, 0})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One animated move on the stock board: the 16th move of a five-disk run
// (629 frames) is typical; measured as a whole 3-disk animated run per move.
void BM_AnimatedMove(benchmark::State& state) {
  configure(3, 0, false, true);
  std::int64_t moves = 0;
  for (auto _ : state) {
    window()->D2Click();
    moves += window()->state().MoveCount;
  }
  // Seconds per move (printed with an SI prefix: 28m means 28 ms).
  state.counters["s_per_move"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatedMove)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// From a click on "Стоп" posted 100 ms into a 24-disk run to the run's end.
void BM_StopLatency(benchmark::State& state) {
  configure(24, 0, false, false);
  double worst = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    QTimer::singleShot(100, [&] {
      clickedAt = clock.elapsed();
      QTest::mouseClick(window()->Button2, Qt::LeftButton);
    });
    clock.start();
    window()->D2Click();
    const qint64 end = clock.elapsed();
    worst = std::max(worst, static_cast<double>(end - clickedAt));
  }
  state.counters["stop_ms_worst"] = worst;
}
BENCHMARK(BM_StopLatency)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Saving the 262,143 lines of a listed 18-disk run.
void BM_SaveLongList(benchmark::State& state) {
  configure(18, 0, true, false);
  window()->D2Click();
  QTemporaryDir dir;
  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path());
  for (auto _ : state) window()->lb2Click();
  QDir::setCurrent(old);
  state.counters["lines"] = static_cast<double>(window()->moveEntries().size());
}
BENCHMARK(BM_SaveLongList)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  std::setlocale(LC_ALL, "");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
