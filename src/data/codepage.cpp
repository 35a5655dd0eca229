/*
 * Converts text between a single-byte code page and UTF-8 through one table for bytes 0x80-0xFF;
 * lower bytes are ASCII and pass unchanged. The constructor picks the table, decoding indexes it
 * and encode searches it in reverse. Input that can't be converted doesn't stop either direction:
 * decoding writes U+FFFD where the table holds zero, encoding writes '?'.
 */
#include "data/codepage.h"

namespace zelkor {

CodePage::CodePage(int codePage) : number_(codePage), high_(codePageHigh(codePage)) {
  // number_ changes along with the table, so number() reports the page in use, not the one asked
  // for.
  if (!high_) {
    number_ = 1252;
    high_ = codePageHigh(1252);
  }
}

namespace {
void appendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}
}  // namespace

void CodePage::decodeAppend(std::string_view bytes, std::string& out) const {
  for (unsigned char b : bytes) {
    if (b < 0x80) {
      out.push_back(char(b));
    } else {
      char16_t u = high_[b - 0x80];
      appendUtf8(u ? u : U'\uFFFD', out);
    }
  }
}

std::string CodePage::decode(std::string_view bytes) const {
  bool ascii = true;
  for (unsigned char b : bytes)
    if (b >= 0x80) { ascii = false; break; }
  if (ascii) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  decodeAppend(bytes, out);
  return out;
}

std::string CodePage::encode(std::string_view s) const {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out.push_back(char(b));
      ++i;
      continue;
    }
    char32_t c = 0;
    int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // A stray continuation byte, or a sequence cut off by the end of the text, costs one '?' and
    // one byte.
    if (len == 1 || i + size_t(len) > s.size()) {
      out.push_back('?');
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and the loop makes it
    // (3 << 6) | 0x29 = 0xE9.
    c = b & (0xFF >> (len + 1));
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cb = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((cb & 0xC0) != 0x80) { ok = false; break; }
      c = (c << 6) | (cb & 0x3F);
    }
    // A broken sequence advances by one byte only, so a valid character right after the bad lead
    // byte is still read.
    i += ok ? size_t(len) : 1;
    char mapped = '?';
    if (ok)
      for (int k = 0; k < 128; ++k)
        if (high_[k] == c) { mapped = char(0x80 + k); break; }
    out.push_back(mapped);
  }
  return out;
}

}  // namespace zelkor
