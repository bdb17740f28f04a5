#pragma once
// The one owner of the custom lists' stored format ("Dares" and "Thruts"): the group's
// sentences in the order they were added, joined by SENTENCE_SEPARATOR, no separator before the
// first or after the last; the empty text is no sentence. The editor, the draws, the share link
// and the import all take lists apart and put them together here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CustomList {
 public:
  // The sentences of a stored list, in order. The empty text gives none; any other text gives
  // every piece, an empty one among them too, so that nothing stored is hidden.
  static std::vector<std::string> Split(std::string_view stored);
  // The first sentence alone, each further one preceded by the separator; none gives "".
  static std::string Join(const std::vector<std::string>& sentences);
  // How many sentences Split would give, without taking the list apart.
  static size_t Count(std::string_view stored);
  // `stored` with `sentence` added at its end (alone when the list is empty).
  static std::string Appended(std::string_view stored, std::string_view sentence);
  // `stored` without its sentence at `index`; an index past the end leaves it as it is.
  static std::string Removed(std::string_view stored, size_t index);
  // `stored` with `sentence` put back at `index` (at the end when the list has become shorter).
  static std::string Inserted(std::string_view stored, size_t index, std::string_view sentence);
  // `stored` with each of `incoming` not already in it (nor earlier in `incoming`) added at
  // its end, in their order: nothing stored is removed or moved. `added` counts what came in.
  static std::string Merged(std::string_view stored, const std::vector<std::string>& incoming, size_t* added = nullptr);
  // A sentence the list can hold: not blank, valid UTF-8, no separator and no line break.
  static bool Storable(std::string_view sentence);
};
