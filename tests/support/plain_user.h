// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Runs part of a test in a child process as a user whom permission bits bind:
// this user, or nobody (65534) when the tests run as root, as they do in CI,
// where a folder's or a file's mode would otherwise refuse nothing. The child
// answers with a text, which the test compares; nothing of gtest runs there.
#include <cerrno>
#include <functional>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hanoi::test {

inline constexpr uid_t kNobodyUser = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

struct PlainUserRun {
  bool ran = false;    // false: this process cannot become a plain user
  std::string answer;  // what the work returned, or how the child failed
};

inline PlainUserRun runAsPlainUser(const std::function<std::string()>& work) {
  constexpr int kCannotDrop = 77;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {true, "no pipe"};
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return {true, "no child"};
  }
  if (pid == 0) {
    ::close(out[0]);
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobodyGroup) != 0 || ::setuid(kNobodyUser) != 0))
      ::_exit(kCannotDrop);
    if (::geteuid() == 0) ::_exit(kCannotDrop);
    std::string answer;
    try {
      answer = work();
    } catch (...) {
      answer = "the work threw";
    }
    for (std::size_t done = 0; done < answer.size();) {
      const ssize_t n = ::write(out[1], answer.data() + done, answer.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ::_exit(1);
      done += static_cast<std::size_t>(n);
    }
    // No exit handlers: they belong to the parent (and a leak check would
    // count what the parent holds).
    ::_exit(0);
  }
  ::close(out[1]);
  std::string answer;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buf, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) return {false, {}};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {true, "the child ended with status " + std::to_string(status) + " after: " + answer};
  return {true, answer};
}

}  // namespace hanoi::test
