#pragma once
// Numbers read from the program's options and script lines: the whole text is the number, and a
// number the program cannot hold is not one.

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <version>

// The whole of `s` as an integer of type T; false when it is not one or T cannot hold it.
template <typename T>
bool ReadInteger(const std::string& s, T& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The whole of `s` as a finite float. A standard library without floating-point from_chars (the
// web build's) reads it with strtof instead.
inline bool ReadFloat(const std::string& s, float& v) {
#ifdef __cpp_lib_to_chars
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
#else
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isspace(static_cast<unsigned char>(s[0])) == 0 &&
         std::isfinite(v);
#endif
}
