#pragma once
// The sentence tables as compiled in from src/data/sentences: each the whole text file, one
// sentence a line; the Friends tables and, for each pack, its dares and truths. Defined in the generated
// SentenceText.cpp.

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
extern const std::string_view it_icebreakers_dares_durations;
extern const std::string_view it_couples_dares_durations;
extern const std::string_view it_spicy_dares_durations;
extern const std::string_view fr_icebreakers_dares_durations;
extern const std::string_view fr_couples_dares_durations;
extern const std::string_view fr_spicy_dares_durations;
extern const std::string_view en_icebreakers_dares_durations;
extern const std::string_view en_couples_dares_durations;
extern const std::string_view en_spicy_dares_durations;

extern const std::string_view it_icebreakers_dares;
extern const std::string_view it_icebreakers_truths;
extern const std::string_view it_couples_dares;
extern const std::string_view it_couples_truths;
extern const std::string_view it_spicy_dares;
extern const std::string_view it_spicy_truths;
extern const std::string_view fr_icebreakers_dares;
extern const std::string_view fr_icebreakers_truths;
extern const std::string_view fr_couples_dares;
extern const std::string_view fr_couples_truths;
extern const std::string_view fr_spicy_dares;
extern const std::string_view fr_spicy_truths;
extern const std::string_view en_icebreakers_dares;
extern const std::string_view en_icebreakers_truths;
extern const std::string_view en_couples_dares;
extern const std::string_view en_couples_truths;
extern const std::string_view en_spicy_dares;
extern const std::string_view en_spicy_truths;

}  // namespace sentence_text
