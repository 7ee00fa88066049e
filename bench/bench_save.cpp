// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Holding a key down in the move list of a listed 18-disk run: 300
// selections of its 262,143 entries, each one a save of the list. Time per
// selection and bytes written (and read back to compare), with the saver
// (which writes only what changed) and, for comparison, the plain way: the
// whole list written at every selection.
//
// The files go to a fresh folder in the working directory, so run it from a
// folder on the disk whose speed is of interest (the build folder by default).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "control/controller.h"
#include "core/move_list.h"
#include "core/puzzle_state.h"
#include "platform/move_list_file.h"
#include "platform/move_list_saver.h"
#include "quiet_host.h"

namespace {

using namespace hanoi;

constexpr int kDisks = 18;
constexpr int kSelections = 300;
constexpr const char* kCodeset = "UTF-8";

const MoveList& listedRun() {
  static const MoveList list = [] {
    PuzzleState s;
    bench::QuietHost host;
    host.disks = kDisks;
    host.list = true;
    Controller<bench::QuietHost> controller(s, host);
    controller.solveOrStop();
    return host.lines;
  }();
  return list;
}

// A fresh folder for one benchmark, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = "bench_save.XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = std::filesystem::absolute(pattern).string();
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  bool ok() const { return !path_.empty(); }
  std::string file() const { return path_ + "/" + kMoveListFileName; }

 private:
  std::string path_;
};

void report(benchmark::State& state, std::uint64_t writes, std::uint64_t bytesWritten, std::uint64_t bytesRead) {
  state.counters["writes"] = static_cast<double>(writes);
  state.counters["MB_written"] = static_cast<double>(bytesWritten) / 1e6;
  state.counters["MB_read"] = static_cast<double>(bytesRead) / 1e6;
  state.counters["entries"] = static_cast<double>(listedRun().size());
}

// The plain way, at every selection: the list's texts, encoded, written, synced, renamed.
void BM_SelectionsWritingEveryTime(benchmark::State& state) {
  const MoveList& list = listedRun();
  BenchFolder folder;
  if (!folder.ok()) return state.SkipWithError("no folder");
  std::uint64_t writes = 0, bytes = 0;
  for (auto _ : state) {
    if (!writeMoveListFile(folder.file(), encodeMoveList(list.texts(), kCodeset)).error.empty())
      return state.SkipWithError("save failed");
    ++writes;
    bytes += std::filesystem::file_size(folder.file());
  }
  report(state, writes, bytes, 0);
}
BENCHMARK(BM_SelectionsWritingEveryTime)->Iterations(kSelections)->Unit(benchmark::kMillisecond)->UseRealTime();

// With the saver, as the window saves now: the first selection writes, the
// next ones find the file as it was left (reading it back to compare while
// its times are too recent to tell: one tick of the file system's clock).
void BM_SelectionsWithTheSaver(benchmark::State& state) {
  const MoveList& list = listedRun();
  BenchFolder folder;
  if (!folder.ok()) return state.SkipWithError("no folder");
  MoveListSaver saver(list, folder.file());
  for (auto _ : state) {
    if (!saver.save(kCodeset).empty()) return state.SkipWithError("save failed");
  }
  report(state, saver.writes(), saver.bytesWritten(), saver.bytesRead());
}
BENCHMARK(BM_SelectionsWithTheSaver)->Iterations(kSelections)->Unit(benchmark::kMillisecond)->UseRealTime();

// The selections after the first alone: what each step of a held key costs.
void BM_SelectionsAfterTheFirst(benchmark::State& state) {
  const MoveList& list = listedRun();
  BenchFolder folder;
  if (!folder.ok()) return state.SkipWithError("no folder");
  MoveListSaver saver(list, folder.file());
  if (!saver.save(kCodeset).empty()) return state.SkipWithError("save failed");
  const std::uint64_t writesBefore = saver.writes(), writtenBefore = saver.bytesWritten();
  for (auto _ : state) {
    if (!saver.save(kCodeset).empty()) return state.SkipWithError("save failed");
  }
  report(state, saver.writes() - writesBefore, saver.bytesWritten() - writtenBefore, saver.bytesRead());
}
BENCHMARK(BM_SelectionsAfterTheFirst)->Iterations(kSelections)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
