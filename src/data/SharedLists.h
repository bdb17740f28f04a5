#pragma once
// The group's lists as they travel between devices: as a plain text file (a "Dares" and a
// "Truths" heading, one sentence a line, UTF-8) and as a link whose fragment carries that text
// compressed and URL-safe, so that no server ever receives it. Both are read by one function
// that takes anything the group hands the game and either gives the lists or says why not.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameSettings.h"

struct SharedLists {
  std::vector<std::string> dares;
  std::vector<std::string> truths;
  GameSettings::PlayerNames names;  // all empty when none were shared
};

enum class ShareProblem { None, Damaged, Truncated, Foreign, Oversized };

struct SharedReading {
  ShareProblem problem = ShareProblem::None;
  SharedLists lists;
};

class ShareFormat {
 public:
  // What begins a link's fragment: the format's name and its version.
  static constexpr std::string_view FRAGMENT_PREFIX = "#share=1.";
  // The most a shared text may hold once unpacked, and the longest link read: anything
  // larger is refused before it is unpacked any further.
  static constexpr size_t MAX_TEXT_BYTES = 256 * 1024;
  static constexpr size_t MAX_LINK_BYTES = 128 * 1024;
  // The longest link a QR code carries that phones read well from arm's length.
  static constexpr size_t MAX_QR_LINK_BYTES = 1400;

  // The export file's text: "Dares", the dares, an empty line, "Truths", the truths, and the
  // names under "Names" (joined by "|" as they are stored) when any is set.
  static std::string Text(const SharedLists& lists);
  // `page` followed by the fragment carrying Text(lists).
  static std::string Link(std::string_view page, const SharedLists& lists);
  // The same link with the text packed in stored blocks, without compression: what the web
  // game, which has no zlib, makes where its browser cannot compress.
  static std::string StoredLink(std::string_view page, const SharedLists& lists);
  // `page` followed by the fragment carrying `packed`: Text(lists) in the zlib format, as the
  // device compressed it (the web page's browser).
  static std::string PackedLink(std::string_view page, std::string_view packed);
  // A link (of any page) with our fragment, or an export file's text.
  static SharedReading Read(std::string_view received);
  // The lists as they are stored now.
  static SharedLists Stored();
  // How many of the shared sentences the store lacks: what an import adds.
  struct Counts {
    size_t dares = 0;
    size_t truths = 0;
  };
  static Counts NewSentences(const SharedLists& lists);
  // Adds the sentences the store lacks at the end of its lists, and each shared name to a slot
  // that has none: nothing stored is removed or moved. False when the store could not save it
  // (the lists saved before then are kept; a second import adds only what is still missing).
  static bool Import(const SharedLists& lists);
};
