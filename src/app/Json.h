#pragma once
// A JSON line writer for the scripted program's output: one object per line. Every line is
// valid JSON whatever it is given: invalid UTF-8 is written as U+FFFD, a non-finite number as null.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <version>

#include "platform/Utf8.h"

class JsonLine {
 public:
  explicit JsonLine(std::string_view cmd) { Field("cmd").String(cmd); }

  JsonLine& Field(std::string_view name) {
    text_ += text_.size() > 1 ? "," : "";
    Quote(name);
    text_ += ':';
    return *this;
  }
  JsonLine& String(std::string_view value) {
    Quote(value);
    return *this;
  }
  JsonLine& Null() {
    text_ += "null";
    return *this;
  }
  JsonLine& Bool(bool value) {
    text_ += value ? "true" : "false";
    return *this;
  }
  JsonLine& Int(long value) {
    text_ += std::to_string(value);
    return *this;
  }
  // The shortest text that reads back as the same float; null for one that is not finite.
  JsonLine& Number(float value) {
    if (!std::isfinite(value)) return Null();
    char buffer[32];
#ifdef __cpp_lib_to_chars
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, error == std::errc() ? end : buffer);
#else
    // A standard library without floating-point to_chars (the web build's): the fewest
    // significant digits that read back the same. The text may differ; the number does not.
    for (int digits = 1; digits <= 9; ++digits) {
      std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
      if (std::strtof(buffer, nullptr) == value) break;
    }
    text_ += buffer;
#endif
    return *this;
  }
  JsonLine& Numbers(std::initializer_list<float> values) {
    text_ += '[';
    bool first = true;
    for (float v : values) {
      if (!first) text_ += ',';
      first = false;
      Number(v);
    }
    text_ += ']';
    return *this;
  }
  std::string Done() const { return text_ + "}"; }

 private:
  void Quote(std::string_view raw) {
    std::string s;
    platform::utf8::AppendValid(s, raw);
    text_ += '"';
    for (char c : s) {
      switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\n': text_ += "\\n"; break;
        case '\r': text_ += "\\r"; break;
        case '\t': text_ += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            text_ += escaped;
          } else {
            text_ += c;
          }
      }
    }
    text_ += '"';
  }

  std::string text_ = "{";
};
