// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "platform/file_digest.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fd.h"

namespace hanoi {

// FNV-1a over 8-byte words, then over the bytes left: about a millisecond for
// the largest list. Not proof against a forger, who could as well write the
// list itself; two different files agree by chance only.
std::uint64_t digestOf(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t h = 0xcbf29ce484222325ULL;
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    h = (h ^ word) * kPrime;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * kPrime;
  return (h ^ bytes.size()) * kPrime;
}

std::optional<std::uint64_t> fileDigest(int dir, const char* name, const FileStamp& stamp, std::uint64_t& bytesRead) {
  const Fd fd(openRetrying(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || !stamp.sameFile(st) || st.st_size != stamp.size)
    return std::nullopt;
  // One byte more than expected shows a file that grew meanwhile.
  std::string bytes(static_cast<std::size_t>(stamp.size) + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytesRead += got;
  if (got != static_cast<std::size_t>(stamp.size)) return std::nullopt;
  return digestOf(std::string_view(bytes.data(), got));
}

}  // namespace hanoi
