#pragma once
// UTF-8 code points, for every layer and backend: decoding that never reads past the text and
// reads each invalid byte as REPLACEMENT, so that any stored or typed bytes are safe to walk.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// What an invalid byte reads as.
inline constexpr char32_t REPLACEMENT = 0xFFFD;

inline bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
// Length of the valid sequence starting at `at`, or 0 when the bytes there are not one
// (overlong forms and surrogates included).
size_t SequenceLength(std::string_view text, size_t at);
// The code point starting at `at`, which moves past it. An invalid or cut sequence reads as
// REPLACEMENT and takes one byte.
char32_t Decode(std::string_view text, size_t& at);
void Append(std::string& out, char32_t codePoint);
// `text` with each invalid byte replaced by REPLACEMENT.
void AppendValid(std::string& out, std::string_view text);
// True when `text` holds no invalid byte.
bool IsValid(std::string_view text);

}  // namespace platform::utf8
