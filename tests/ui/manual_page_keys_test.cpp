// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// The manual pages the build makes (data/hanoi.1.in, data/hanoi.ru.1.in):
// their section of keys is the key table, as the F1 box is, group by group and
// line by line, in English and in Russian, with the box's closing note.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ui/window_keys.h"

namespace hanoi::test {
namespace {

// A line of the section: a group's heading (text empty) or keys and their text.
struct Line {
  std::string keys, text;
  bool heading;
  bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << (l.heading ? "heading " : "") << l.keys << " | " << l.text;
}

std::string withoutMarkup(std::string s) {
  for (const std::string code : {"\\fB", "\\fR", "\\&"})
    for (auto at = s.find(code); at != std::string::npos; at = s.find(code)) s.erase(at, code.size());
  for (auto at = s.find("\\ "); at != std::string::npos; at = s.find("\\ ")) s.erase(at, 1);
  return s;
}

struct Section {
  std::vector<Line> lines;
  std::string note;  // the paragraph after the last line
};

// The section headed `title`, as the page's requests lay it out: .SS for a
// heading, .TP with the keys on the next line and the text on the one after.
Section keysSection(const std::string& path, const std::string& title) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "no page " << path << " (the build makes it)";
  Section s;
  bool on = false;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind(".SH ", 0) == 0) {
      on = line == ".SH " + title;
      continue;
    }
    if (!on) continue;
    if (line.rfind(".SS ", 0) == 0) {
      s.lines.push_back({line.substr(4), "", true});
    } else if (line == ".TP" && i + 2 < lines.size()) {
      s.lines.push_back({withoutMarkup(lines[i + 1]), withoutMarkup(lines[i + 2]), false});
      i += 2;
    } else if (line == ".PP" && i + 1 < lines.size()) {
      s.note = withoutMarkup(lines[i + 1]);
      on = false;
    }
  }
  return s;
}

Section expectedSection(bool english) {
  Section s;
  const KeyRow* previous = nullptr;
  for (const KeyRow& row : keyTable()) {
    if (!previous || previous->group != row.group)
      s.lines.push_back({english ? keyGroupEnglishHeading(row.group) : keyGroupHeading(row.group), "", true});
    s.lines.push_back({english ? row.englishKeys : row.keys, english ? row.englishAction : row.action, false});
    previous = &row;
  }
  s.note = english ? keyTableEnglishNote() : keyTableNote();
  return s;
}

TEST(ManualPage, KeysAreTheKeyTableInEnglishAndInRussian) {
  struct Case {
    const char* page;
    const char* title;
    bool english;
  };
  for (const Case& c :
       {Case{HANOI_MAN_DIR "/man1/hanoi.1", "KEYS", true}, Case{HANOI_MAN_DIR "/ru/man1/hanoi.1", "КЛАВИШИ", false}}) {
    SCOPED_TRACE(c.page);
    const Section got = keysSection(c.page, c.title);
    const Section want = expectedSection(c.english);
    EXPECT_EQ(got.lines, want.lines);
    EXPECT_EQ(got.note, want.note);
  }
}

}  // namespace
}  // namespace hanoi::test
