// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// What the platform tests share: a fresh folder per test, reading and writing
// whole files, and scopes that switch the working folder, the umask and (from
// tests/support) the locale and switch them back. POSIX and the C++ library only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <clocale>

#include "support/locale_scope.h"

namespace hanoi::test {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<unreadable>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out.flush());
}

inline bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// A folder of its own under the system's temporary folder, removed with
// everything in it (made writable again first) when the test ends.
class TempDir {
 public:
  TempDir() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "hanoi_platform.XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
    }
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  bool valid() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + '/' + name; }

 private:
  std::string path_;
};

class CwdScope {
 public:
  explicit CwdScope(const std::string& dir) {
    std::error_code ec;
    previous_ = std::filesystem::current_path(ec);
    ok_ = !ec && ::chdir(dir.c_str()) == 0;
  }
  ~CwdScope() {
    if (ok_ && ::chdir(previous_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << previous_;
  }
  CwdScope(const CwdScope&) = delete;
  CwdScope& operator=(const CwdScope&) = delete;
  bool ok() const { return ok_; }

 private:
  std::filesystem::path previous_;
  bool ok_ = false;
};

class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
  ~UmaskScope() { ::umask(previous_); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;

 private:
  mode_t previous_;
};

// A test with a fresh folder of its own.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.valid()); }
  std::string path(const std::string& name) const { return dir_.file(name); }
  TempDir dir_;
};

}  // namespace hanoi::test
