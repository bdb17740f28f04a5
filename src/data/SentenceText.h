#pragma once
// The six sentence tables as compiled in from src/data/sentences: each the whole text file,
// one sentence a line. Defined in the generated SentenceText.cpp.

#include <string_view>

namespace sentence_text {

extern const std::string_view it_dares;
extern const std::string_view it_truths;
extern const std::string_view fr_dares;
extern const std::string_view fr_truths;
extern const std::string_view en_dares;
extern const std::string_view en_truths;
// The dare tables' timer durations (data/DareTimer.h), from <table>.durations beside each.
extern const std::string_view it_dares_durations;
extern const std::string_view fr_dares_durations;
extern const std::string_view en_dares_durations;

}  // namespace sentence_text
