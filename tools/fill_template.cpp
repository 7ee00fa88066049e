// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Copies a data file's template, filling in what only the program's code
// knows: a line %%KEYS%% (or %%KEYS_RU%%) becomes the key table as a manual
// page's sections in English (Russian), and %%WINDOW_WIDTH%% and
// %%WINDOW_HEIGHT%% the window's size in logical pixels.
// Usage: fill_template TEMPLATE FILE
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/window_keys.h"
#include "ui/window_layout.h"

namespace {

using hanoi::KeyGroup;
using hanoi::KeyRow;

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Text as roff reads it literally: backslashes escaped, and no line taken for
// a request.
std::string roff(std::string text) {
  replaceAll(text, "\\", "\\e");
  if (!text.empty() && (text[0] == '.' || text[0] == '\'')) text.insert(0, "\\&");
  return text;
}

// The keys in bold; a line may break between two keys, never inside one
// («Page Up»), as in the F1 box.
std::string keysTag(const char* keys) {
  std::string text = roff(keys);
  replaceAll(text, " ", "\\ ");
  replaceAll(text, ",\\ ", ", ");
  return "\\fB" + text + "\\fR";
}

// A subsection for each group, a tagged paragraph for each line of keys, and
// the box's closing note.
std::string keySections(bool english) {
  std::ostringstream out;
  bool first = true;
  KeyGroup group{};
  for (const KeyRow& row : hanoi::keyTable()) {
    if (first || row.group != group) {
      out << ".SS " << (english ? hanoi::keyGroupEnglishHeading(row.group) : hanoi::keyGroupHeading(row.group)) << '\n';
      group = row.group;
      first = false;
    }
    out << ".TP\n"
        << keysTag(english ? row.englishKeys : row.keys) << '\n'
        << roff(english ? row.englishAction : row.action) << '\n';
  }
  out << ".PP\n" << roff(english ? hanoi::keyTableEnglishNote() : hanoi::keyTableNote()) << '\n';
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fill_template TEMPLATE FILE\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "fill_template: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  for (std::string line; std::getline(in, line);) {
    if (line == "%%KEYS%%" || line == "%%KEYS_RU%%") {
      text << keySections(line == "%%KEYS%%");
      continue;
    }
    replaceAll(line, "%%WINDOW_WIDTH%%", std::to_string(hanoi::kClientWidth));
    replaceAll(line, "%%WINDOW_HEIGHT%%", std::to_string(hanoi::kClientHeight));
    if (line.find("%%") != std::string::npos) {
      std::fprintf(stderr, "fill_template: %s: unknown %%%% name in: %s\n", argv[1], line.c_str());
      return 1;
    }
    text << line << '\n';
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << text.str();
  out.close();
  if (!out) {
    std::fprintf(stderr, "fill_template: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
