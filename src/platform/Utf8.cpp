/*
 * Measures, decodes, writes and checks UTF-8. SequenceLength holds the rules of validity, and
 * Decode, AppendValid and IsValid all ask it first, so they agree on what is invalid. `at` must
 * lie inside the text, because the lead byte is read without a bounds check.
 */
#include "platform/Utf8.h"

namespace platform::utf8 {

size_t SequenceLength(std::string_view text, size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  size_t length;
  // The smallest code point that needs this length: 0xC0 0x80 decodes to 0, below 0x80, and so is
  // refused as overlong.
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  // The mask keeps the lead byte's payload bits: for length 3 it is 0x0F, so 0xE2 gives 2, and
  // 0xE2 0x82 0xAC ends as 0x20AC.
  char32_t codePoint = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    auto byte = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(byte)) return 0;
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

char32_t Decode(std::string_view text, size_t& at) {
  size_t length = SequenceLength(text, at);
  if (length == 0) {
    ++at;
    return REPLACEMENT;
  }
  auto lead = static_cast<unsigned char>(text[at]);
  // A single byte is taken whole, as the mask for length 1 would be 0x3F and turn 0x41 into 1.
  char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  at += length;
  return codePoint;
}

// Expects a valid code point, as none is refused here. 0xE9 becomes 0xC3 0xA9.
void Append(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

void AppendValid(std::string& out, std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    size_t length = SequenceLength(text, at);
    if (length == 0) {
      Append(out, REPLACEMENT);
      ++at;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
}

bool IsValid(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    size_t length = SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace platform::utf8
