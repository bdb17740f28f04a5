#pragma once
// One line of text cut into runs for drawing: a run is a stretch of code points drawn with one
// font in one direction, and the runs come in the order they are drawn from left to right.
// The directions follow the core of the bidirectional algorithm, in a line that reads left to
// right as the interface does: Hebrew and Arabic letters go right to left, other letters left to
// right; digits keep their order inside either; spaces and punctuation take the direction of the
// letters on both sides, or left to right when those differ. Embeddings and isolates are not read
// (a party's sentence has none).

#include <string>
#include <vector>

namespace platform::sdl {

struct TextRun {
  size_t begin = 0;  // code point indices of the line, end excluded, in reading order
  size_t end = 0;
  int font = 0;  // the font index given for its code points
  bool rightToLeft = false;
};

// Whether a code point is a letter of a right-to-left script (Hebrew, Arabic, Syriac, Thaana...).
bool IsRightToLeft(char32_t codePoint);

// A mark or joiner that belongs to the letter before it, drawn with that letter's font.
bool ClingsToPrevious(char32_t codePoint);

// The runs of `text`, whose code point i is drawn with `fonts[i]`, from left to right on screen.
std::vector<TextRun> VisualRuns(const std::u32string& text, const std::vector<int>& fonts);

}  // namespace platform::sdl
