// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "platform/codeset.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>
#include <langinfo.h>

namespace hanoi {
namespace {

// Bytes of the UTF-8 character starting at p (at most `left`). A malformed
// sequence counts as one character up to its first bad byte, so it becomes a
// single "?" like any other character the target cannot hold.
size_t utf8CharLength(const char* p, size_t left) {
  const auto lead = static_cast<unsigned char>(*p);
  size_t want = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    want = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    want = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    want = 4;
  size_t n = 1;
  while (n < want && n < left && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
  return n;
}

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Appends the conversion of [in, in + left) to out, advancing in/left past
  // what was taken. Returns 0 when everything was taken, otherwise the errno
  // of the character it stopped at (EILSEQ, EINVAL).
  int run(const char*& in, size_t& left, std::string& out) { return convert(&in, &left, out); }

  // Appends what a stateful set needs to return to its initial shift state.
  void finish(std::string& out) { convert(nullptr, nullptr, out); }

 private:
  int convert(const char** in, size_t* left, std::string& out) {
    size_t chunk = std::max<size_t>(left ? *left * 2 : 0, 32);
    for (;;) {
      const size_t used = out.size();
      out.resize(used + chunk);
      char* dst = out.data() + used;
      size_t room = chunk;
      // POSIX declares the input as char** although iconv never writes through it.
      char* src = in ? const_cast<char*>(*in) : nullptr;
      const size_t r = iconv(cd_, in ? &src : nullptr, left, &dst, &room);
      const int err = r == static_cast<size_t>(-1) ? errno : 0;
      if (in) *in = src;
      out.resize(out.size() - room);
      if (err != E2BIG) return err;
      chunk *= 2;
    }
  }

  iconv_t cd_;
};

std::string asciiOnly(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i];
      ++i;
    } else {
      out += '?';
      i += utf8CharLength(text.data() + i, text.size() - i);
    }
  }
  return out;
}

std::string latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

}  // namespace

std::string localeCodeset() {
  const char* codeset = nl_langinfo(CODESET);
  return (codeset && *codeset) ? std::string(codeset) : std::string("ANSI_X3.4-1968");
}

bool isUtf8Codeset(std::string_view codeset) {
  std::string lower(codeset);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower == "utf-8" || lower == "utf8";
}

std::string fromUtf8(std::string_view text, const std::string& codeset) {
  if (isUtf8Codeset(codeset)) return std::string(text);
  Converter cv(codeset.c_str(), "UTF-8");
  if (!cv.ok()) return asciiOnly(text);
  std::string out;
  const char* in = text.data();
  size_t left = text.size();
  while (left > 0 && cv.run(in, left, out) != 0) {
    // The converter stopped at a character the set cannot hold: one "?" for it,
    // sent through the converter so that it is in the set's own form.
    const size_t n = utf8CharLength(in, left);
    in += n;
    left -= n;
    const char* mark = "?";
    size_t markLeft = 1;
    if (cv.run(mark, markLeft, out) != 0) out += '?';
  }
  cv.finish(out);
  return out;
}

std::string toUtf8(std::string_view text, const std::string& codeset) {
  if (isUtf8Codeset(codeset)) return std::string(text);
  Converter cv("UTF-8", codeset.c_str());
  if (!cv.ok()) return latin1ToUtf8(text);
  std::string out;
  const char* in = text.data();
  size_t left = text.size();
  while (left > 0 && cv.run(in, left, out) != 0) {
    out += '?';
    ++in;
    --left;
  }
  return out;
}

}  // namespace hanoi
