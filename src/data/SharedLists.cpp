#include "data/SharedLists.h"

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

#include <algorithm>

#include "data/CustomList.h"
#include "data/SentenceDraw.h"
#include "platform/Utf8.h"

namespace {

constexpr std::string_view DARES_HEADING = "Dares";
constexpr std::string_view TRUTHS_HEADING = "Truths";
constexpr std::string_view NAMES_HEADING = "Names";

constexpr std::string_view BASE64URL = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Base64Url(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t at = 0; at < bytes.size(); at += 3) {
    uint32_t group = 0;
    size_t n = std::min<size_t>(3, bytes.size() - at);
    for (size_t i = 0; i < 3; ++i) {
      group = (group << 8) | (i < n ? static_cast<unsigned char>(bytes[at + i]) : 0u);
    }
    for (size_t i = 0; i < n + 1; ++i) out += BASE64URL[(group >> (18 - 6 * i)) & 0x3F];
  }
  return out;
}

// False on a character outside the alphabet or a length no encoding gives.
bool FromBase64Url(std::string_view text, std::string& bytes) {
  if (text.size() % 4 == 1) return false;
  uint32_t group = 0;
  int bits = 0;
  for (char c : text) {
    size_t value = BASE64URL.find(c);
    if (value == std::string_view::npos) return false;
    group = (group << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  return true;
}

// The web game has no zlib: where its browser cannot compress, its links carry the text in
// stored blocks, a zlib stream without compression that every reader of the format unpacks
// (longer links, the same format).
std::string StoredZlib(std::string_view text) {
  constexpr size_t BLOCK = 65535;
  std::string out = "\x78\x01";
  uint32_t a = 1, b = 0;
  for (unsigned char c : text) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  size_t at = 0;
  do {
    size_t n = std::min(BLOCK, text.size() - at);
    out += static_cast<char>(at + n == text.size() ? 1 : 0);
    for (uint16_t v : {static_cast<uint16_t>(n), static_cast<uint16_t>(~n)}) {
      out += static_cast<char>(v & 0xFF);
      out += static_cast<char>(v >> 8);
    }
    out.append(text.substr(at, n));
    at += n;
  } while (at < text.size());
  uint32_t adler = (b << 16) | a;
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((adler >> shift) & 0xFF);
  return out;
}

#ifndef __EMSCRIPTEN__
std::string Deflated(std::string_view text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
            static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
  out.resize(size);
  return out;
}

// Unpacks at most MAX_TEXT_BYTES: a stream that would give more is refused as oversized
// without being unpacked any further.
ShareProblem Inflated(std::string_view packed, std::string& text) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return ShareProblem::Damaged;
  text.assign(ShareFormat::MAX_TEXT_BYTES + 1, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(text.data());
  stream.avail_out = static_cast<uInt>(text.size());
  int result = inflate(&stream, Z_FINISH);
  size_t produced = stream.total_out;
  bool inputLeft = stream.avail_in > 0;
  inflateEnd(&stream);
  if (produced > ShareFormat::MAX_TEXT_BYTES) return ShareProblem::Oversized;
  text.resize(produced);
  if (result == Z_STREAM_END) return inputLeft ? ShareProblem::Damaged : ShareProblem::None;
  // The stream stopped before its end with every byte read: the link was cut short.
  if (result == Z_BUF_ERROR && !inputLeft) return ShareProblem::Truncated;
  return ShareProblem::Damaged;
}
#else
std::string Deflated(std::string_view text) { return StoredZlib(text); }
// The page unpacks a link with the browser's own decompression before the game sees it, and
// hands over the link as it came only when it could not: such a link is damaged.
ShareProblem Inflated(std::string_view, std::string&) { return ShareProblem::Damaged; }
#endif

std::string_view WithoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The file's text: every section begins with its heading, at the start or after an empty line
// (a sentence is never blank, so a heading is never taken for a sentence).
ShareProblem ReadText(std::string_view text, SharedLists& lists) {
  if (text.size() > ShareFormat::MAX_TEXT_BYTES) return ShareProblem::Oversized;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (!platform::utf8::IsValid(text)) return ShareProblem::Damaged;
  std::vector<std::string_view> lines = SplitList(text, '\n');
  if (lines.empty() || WithoutLineEnd(lines[0]) != DARES_HEADING) return ShareProblem::Foreign;
  std::vector<std::string>* section = nullptr;
  bool sawTruths = false, sawNames = false, namesRead = false, expectHeading = true;
  for (std::string_view raw : lines) {
    std::string_view line = WithoutLineEnd(raw);
    if (line.empty()) {
      expectHeading = true;
      continue;
    }
    if (expectHeading) {
      expectHeading = false;
      if (line == DARES_HEADING && section == nullptr && !sawNames) {
        section = &lists.dares;
        continue;
      }
      if (line == TRUTHS_HEADING && section == &lists.dares) {
        sawTruths = true;
        section = &lists.truths;
        continue;
      }
      if (line == NAMES_HEADING && sawTruths && !sawNames) {
        sawNames = true;
        section = nullptr;
        continue;
      }
      return ShareProblem::Damaged;
    }
    if (sawNames && !namesRead) {
      std::vector<std::string_view> names = SplitList(line, GameSettings::PLAYER_NAME_SEPARATOR);
      if (names.size() != GameSettings::PLAYER_SLOTS) return ShareProblem::Damaged;
      for (size_t i = 0; i < names.size(); ++i) lists.names[i] = GameSettings::PlayerName(names[i]);
      namesRead = true;
      continue;
    }
    if (section == nullptr || !CustomList::Storable(line)) return ShareProblem::Damaged;
    section->emplace_back(line);
  }
  if (sawNames && !namesRead) return ShareProblem::Truncated;
  return sawTruths ? ShareProblem::None : ShareProblem::Truncated;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  size_t start = text.find_first_not_of(BLANKS);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(BLANKS) - start + 1);
}

}  // namespace

std::string ShareFormat::Text(const SharedLists& lists) {
  std::string text(DARES_HEADING);
  text += '\n';
  // An empty piece of a stored list is no sentence: it cannot travel as a line.
  for (const std::string& dare : lists.dares) {
    if (CustomList::Storable(dare)) text += dare + '\n';
  }
  text += '\n';
  text += TRUTHS_HEADING;
  text += '\n';
  for (const std::string& truth : lists.truths) {
    if (CustomList::Storable(truth)) text += truth + '\n';
  }
  bool anyName = std::any_of(lists.names.begin(), lists.names.end(), [](const std::string& n) { return !n.empty(); });
  if (anyName) {
    text += '\n';
    text += NAMES_HEADING;
    text += '\n';
    for (size_t i = 0; i < lists.names.size(); ++i) {
      if (i > 0) text += GameSettings::PLAYER_NAME_SEPARATOR;
      text += GameSettings::PlayerName(lists.names[i]);
    }
    text += '\n';
  }
  return text;
}

std::string ShareFormat::Link(std::string_view page, const SharedLists& lists) {
  return PackedLink(page, Deflated(Text(lists)));
}

std::string ShareFormat::StoredLink(std::string_view page, const SharedLists& lists) {
  return PackedLink(page, StoredZlib(Text(lists)));
}

std::string ShareFormat::PackedLink(std::string_view page, std::string_view packed) {
  std::string link(page);
  link += FRAGMENT_PREFIX;
  link += Base64Url(packed);
  return link;
}

SharedReading ShareFormat::Read(std::string_view received) {
  SharedReading reading;
  std::string_view text = Trimmed(received);
  size_t fragment = text.find("#share=");
  if (fragment == std::string_view::npos) {
    // Not a link: an export file, or something else altogether.
    reading.problem = ReadText(received, reading.lists);
  } else if (text.size() > MAX_LINK_BYTES) {
    reading.problem = ShareProblem::Oversized;
  } else if (text.substr(fragment, FRAGMENT_PREFIX.size()) != FRAGMENT_PREFIX) {
    // Another version of the format, or another fragment altogether.
    reading.problem = ShareProblem::Foreign;
  } else {
    std::string packed, unpacked;
    std::string_view payload = text.substr(fragment + FRAGMENT_PREFIX.size());
    if (payload.empty()) {
      reading.problem = ShareProblem::Truncated;
    } else if (!FromBase64Url(payload, packed)) {
      reading.problem = payload.size() % 4 == 1 ? ShareProblem::Truncated : ShareProblem::Damaged;
    } else if ((reading.problem = Inflated(packed, unpacked)) == ShareProblem::None) {
      reading.problem = ReadText(unpacked, reading.lists);
      // A link whose text is not ours was not made by the game: it is damaged, not foreign.
      if (reading.problem == ShareProblem::Foreign) reading.problem = ShareProblem::Damaged;
    }
  }
  if (reading.problem != ShareProblem::None) reading.lists = SharedLists{};
  return reading;
}

SharedLists ShareFormat::Stored() {
  SharedLists lists;
  lists.dares = CustomList::Split(GameSettings::LoadDares());
  lists.truths = CustomList::Split(GameSettings::LoadTruths());
  lists.names = GameSettings::LoadPlayerNames();
  return lists;
}

ShareFormat::Counts ShareFormat::NewSentences(const SharedLists& lists) {
  Counts counts;
  CustomList::Merged(GameSettings::LoadDares(), lists.dares, &counts.dares);
  CustomList::Merged(GameSettings::LoadTruths(), lists.truths, &counts.truths);
  return counts;
}

bool ShareFormat::Import(const SharedLists& lists) {
  size_t added = 0;
  std::string dares = CustomList::Merged(GameSettings::LoadDares(), lists.dares, &added);
  if (added > 0 && !GameSettings::SaveDares(dares)) return false;
  std::string truths = CustomList::Merged(GameSettings::LoadTruths(), lists.truths, &added);
  if (added > 0 && !GameSettings::SaveTruths(truths)) return false;
  GameSettings::PlayerNames names = GameSettings::LoadPlayerNames();
  bool namesChanged = false;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty() && !lists.names[i].empty()) {
      names[i] = lists.names[i];
      namesChanged = true;
    }
  }
  return !namesChanged || GameSettings::SavePlayerNames(names);
}
