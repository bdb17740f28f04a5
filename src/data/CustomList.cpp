/*
 * Edits the stored text of a custom list: each operation takes the old text and returns a new one.
 * Removed, Inserted and Merged go through Split and Join, while Appended and Count work on the
 * text itself. None of them calls Storable, so the caller checks a sentence first: one holding the
 * separator would come back from Split as two.
 */
#include "data/CustomList.h"

#include <algorithm>
#include <unordered_set>

#include "data/SentenceDraw.h"
#include "gui/TextLayout.h"
#include "platform/Utf8.h"

std::vector<std::string> CustomList::Split(std::string_view stored) {
  std::vector<std::string> sentences;
  if (stored.empty()) return sentences;
  for (std::string_view piece : SplitList(stored, SENTENCE_SEPARATOR)) sentences.emplace_back(piece);
  return sentences;
}

std::string CustomList::Join(const std::vector<std::string>& sentences) {
  std::string list;
  for (size_t i = 0; i < sentences.size(); ++i) {
    if (i > 0) list += SENTENCE_SEPARATOR;
    list += sentences[i];
  }
  return list;
}

size_t CustomList::Count(std::string_view stored) {
  if (stored.empty()) return 0;
  // One more than the separators: three sentences have two between them.
  return static_cast<size_t>(std::count(stored.begin(), stored.end(), SENTENCE_SEPARATOR)) + 1;
}

std::string CustomList::Appended(std::string_view stored, std::string_view sentence) {
  std::string list(stored);
  if (!list.empty()) list += SENTENCE_SEPARATOR;
  list += sentence;
  return list;
}

std::string CustomList::Removed(std::string_view stored, size_t index) {
  std::vector<std::string> sentences = Split(stored);
  // Erasing past the end would be undefined, so the text goes back unchanged.
  if (index >= sentences.size()) return std::string(stored);
  sentences.erase(sentences.begin() + static_cast<std::ptrdiff_t>(index));
  return Join(sentences);
}

std::string CustomList::Inserted(std::string_view stored, size_t index, std::string_view sentence) {
  std::vector<std::string> sentences = Split(stored);
  index = std::min(index, sentences.size());
  sentences.insert(sentences.begin() + static_cast<std::ptrdiff_t>(index), std::string(sentence));
  return Join(sentences);
}

std::string CustomList::Merged(std::string_view stored, const std::vector<std::string>& incoming, size_t* added) {
  std::vector<std::string> sentences = Split(stored);
  std::unordered_set<std::string> present(sentences.begin(), sentences.end());
  size_t count = 0;
  for (const std::string& sentence : incoming) {
    // The insert both tests and records: with a, b stored, incoming b, c, c adds only one c and
    // counts 1. Duplicates already stored stay.
    if (!present.insert(sentence).second) continue;
    sentences.push_back(sentence);
    ++count;
  }
  if (added) *added = count;
  return Join(sentences);
}

bool CustomList::Storable(std::string_view sentence) {
  // The length is given by hand and must grow with the set of refused characters.
  return !gui::text::IsBlank(sentence) && platform::utf8::IsValid(sentence) &&
         sentence.find_first_of(std::string_view("|\n\r", 3)) == std::string_view::npos;
}
