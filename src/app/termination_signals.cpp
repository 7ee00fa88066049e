// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "app/termination_signals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "app/close_to_end.h"

namespace hanoi {

namespace {

constexpr std::size_t kCount = TerminationSignals::kSignals.size();

// What the handler may touch: plain data set before it is installed, and
// lock-free atomics.
int writeEnd = -1;
std::array<std::atomic_flag, kCount> received;  // this kind came before
std::array<struct sigaction, kCount> previous{};
std::array<bool, kCount> installed{};

int indexOf(int signal) {
  for (std::size_t i = 0; i < kCount; ++i)
    if (TerminationSignals::kSignals[i] == signal) return static_cast<int>(i);
  return -1;
}

// Async-signal-safe calls only; it may run on any of the program's threads.
void onSignal(int signal) {
  const int savedErrno = errno;
  const int i = indexOf(signal);
  if (i >= 0 && received[static_cast<std::size_t>(i)].test_and_set()) {
    // The same signal again while its close is under way: end now, killed by
    // it. The signal is blocked inside its handler, so it arrives as this
    // handler returns, under the default disposition.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
  } else {
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
  }
  errno = savedErrno;
}

bool ignoredAtStart(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  // Without the pipe the signals keep their default effect.
  if (pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    pipe_ = {-1, -1};
    return;
  }
  writeEnd = pipe_[1];
  struct sigaction action {};
  action.sa_handler = onSignal;
  action.sa_flags = SA_RESTART;  // a save's system calls go on undisturbed
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) sigaddset(&action.sa_mask, s);
  for (std::size_t i = 0; i < kCount; ++i) {
    received[i].clear();
    installed[i] = false;
    if (sigaction(kSignals[i], nullptr, &previous[i]) != 0 || ignoredAtStart(previous[i])) continue;
    installed[i] = sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

TerminationSignals::~TerminationSignals() {
  for (std::size_t i = 0; i < kCount; ++i) {
    if (installed[i]) sigaction(kSignals[i], &previous[i], nullptr);
    installed[i] = false;
  }
  delete notifier_;
  writeEnd = -1;
  for (int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

bool TerminationSignals::catches(int signal) const {
  const int i = indexOf(signal);
  return i >= 0 && installed[static_cast<std::size_t>(i)];
}

void TerminationSignals::closes(QWidget* window) {
  window_ = window;
  if (pipe_[0] < 0 || window == nullptr) return;
  delete notifier_;
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, window);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::takeUp);
}

void TerminationSignals::takeUp() {
  unsigned char bytes[16];
  ssize_t n;
  do {
    n = ::read(pipe_[0], bytes, sizeof bytes);
  } while (n > 0 || (n < 0 && errno == EINTR));
  closeToEnd(window_);
}

}  // namespace hanoi
