#pragma once
// The entries that the kill test's writer saves, shared by the writer and the test.

#include <cstdint>
#include <string>

inline std::string TextKey(int i) { return "text \"" + std::to_string(i) + "\" ' | ,"; }
inline std::string IntKey(int i) { return "int " + std::to_string(i); }
inline std::string FloatKey(int i) { return "float " + std::to_string(i); }
inline std::string TextValue(int i) { return "Sì, l'été 🎉 | " + std::string(static_cast<size_t>(i % 50), 'x'); }
inline int32_t IntValue(int i) { return i * 7919 - 1000000; }
inline float FloatValue(int i) { return static_cast<float>(i) * 0.1f; }
