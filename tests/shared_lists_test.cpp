// The custom lists' format and the lists as they travel: the export text, the share link, the
// reading of what another device sends, and the import into the store.

#include <zlib.h>

#include "TestWorld.h"
#include "data/CustomList.h"
#include "data/GameSettings.h"
#include "data/SharedLists.h"

namespace {

// Pins down the stored form of a custom list, one string with '|' between its sentences, then
// sends whole lists out and back. Mixed() supplies sample lists; the tests turn them into text or
// a link, hand that to ShareFormat::Read and compare the lists and the problem it returns. Broken
// or oversized input must give a named problem and no sentences. The import test works on
// GameSettings, so the receiver's own entries are saved before the import runs.
class SharedListsTest : public TestWorld {};

using Sentences = std::vector<std::string>;

// Mixes accents, an emoji, right-to-left scripts, colons and commas, so that a slip in encoding or
// splitting shows. Only name slot 2 is filled; the import test sets slots 0 and 1 itself.
SharedLists Mixed() {
  SharedLists lists;
  lists.dares = {"Canta una canzone 🎤", "Fais le tour de la pièce : à cloche-pied !", "«Dance», then bow, twice",
                 "اقرأ هذه الجملة بصوت عالٍ"};
  lists.truths = {"Qual è il tuo sogno ?", "שאלה: מה הכי מצחיק?"};
  lists.names[2] = "Zoé";
  return lists;
}

}  // namespace

TEST(CustomListTest, EditsKeepTheFormatOfTheStore) {
  EXPECT_EQ(CustomList::Split(""), Sentences{});
  EXPECT_EQ(CustomList::Split("a||b"), (Sentences{"a", "", "b"}));
  EXPECT_EQ(CustomList::Count(""), 0u);
  EXPECT_EQ(CustomList::Count("a||b"), 3u);
  EXPECT_EQ(CustomList::Join({}), "");
  EXPECT_EQ(CustomList::Appended("", "a"), "a");
  EXPECT_EQ(CustomList::Appended("a", "b, c"), "a|b, c");
  EXPECT_EQ(CustomList::Removed("a|b|c", 1), "a|c");
  EXPECT_EQ(CustomList::Removed("a", 0), "");
  EXPECT_EQ(CustomList::Removed("a|b", 5), "a|b");
  EXPECT_EQ(CustomList::Inserted("a|c", 1, "b"), "a|b|c");
  EXPECT_EQ(CustomList::Inserted("", 0, "a"), "a");
  EXPECT_EQ(CustomList::Inserted("a", 4, "b"), "a|b");
  // Starts at 9 so that a count left unwritten, or added to the old value, cannot pass for 2.
  size_t added = 9;
  // The list keeps its own order. "a" is already there and the second "c" repeats the first, so
  // just c and d are appended.
  EXPECT_EQ(CustomList::Merged("b|a", {"a", "c", "c", "b", "d"}, &added), "b|a|c|d");
  EXPECT_EQ(added, 2u);
  // A bar would split the sentence in two once stored; \xC3 opens a two-byte UTF-8 character whose
  // second byte is absent.
  for (std::string_view bad : {"", "  ", "a|b", "two\nlines", "\xC3"}) EXPECT_FALSE(CustomList::Storable(bad)) << bad;
  EXPECT_TRUE(CustomList::Storable("Ça va ? 😀"));
}

TEST_F(SharedListsTest, TextAndLinkCarryEverySentenceInOrder) {
  SharedLists lists = Mixed();
  EXPECT_EQ(ShareFormat::Text(lists).substr(0, 6), "Dares\n");
  for (const std::string& received : {ShareFormat::Text(lists), ShareFormat::Link("https://example.org/play/", lists),
                                      // as a file saved on another system, and a link pasted with blanks around it
                                      "\xEF\xBB\xBF"
                                      "Dares\r\n" +
                                          lists.dares[0] + "\r\n\r\nTruths\r\n" + lists.truths[0] + "\r\n",
                                      "  " + ShareFormat::Link("http://x/", lists) + "\n"}) {
    SharedReading reading = ShareFormat::Read(received);
    // Stops on a refusal, because the next lines index the first sentence and a refused reading
    // has none.
    ASSERT_EQ(reading.problem, ShareProblem::None) << received;
    EXPECT_EQ(reading.lists.dares[0], lists.dares[0]);
    EXPECT_EQ(reading.lists.truths[0], lists.truths[0]);
  }
  SharedReading reading = ShareFormat::Read(ShareFormat::Link("https://example.org/play/", lists));
  EXPECT_EQ(reading.lists.dares, lists.dares);
  EXPECT_EQ(reading.lists.truths, lists.truths);
  EXPECT_EQ(reading.lists.names, lists.names);
  // Lists longer than one stored block (64 KiB) of the web's links.
  SharedLists big;
  // Each sentence is 28 characters plus its number, about 94,900 bytes in all, so one stored block
  // cannot hold them.
  for (int i = 0; i < 3000; ++i) big.dares.push_back("Dare number " + std::to_string(i) + " of a long night");
  EXPECT_EQ(ShareFormat::Read(ShareFormat::StoredLink("https://x/", big)).lists.dares, big.dares);
  // A sentence reading like a heading stays a sentence: headings only follow an empty line.
  lists.dares = {"Truths", "Names"};
  EXPECT_EQ(ShareFormat::Read(ShareFormat::Text(lists)).lists.dares, lists.dares);
}

TEST_F(SharedListsTest, WhatIsNotAWholeListOfOursIsRefusedWithItsReason) {
  std::string link = ShareFormat::Link("https://example.org/", Mixed());
  size_t payload = link.find('.', link.find("#share=")) + 1;
  std::string flipped = link;
  // Swapping A and B stays within the link's alphabet, so the reader has to notice altered
  // content, not an impossible character.
  flipped[payload + 10] = flipped[payload + 10] == 'A' ? 'B' : 'A';
  // A packed text far larger than any list: refused once MAX_TEXT_BYTES are unpacked.
  std::string huge = "Dares\n" + std::string(ShareFormat::MAX_TEXT_BYTES, 'x') + "\n\nTruths\n";
  uLongf size = compressBound(static_cast<uLong>(huge.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(huge.data()), huge.size(),
            9);
  packed.resize(size);
  std::string bomb = ShareFormat::Link("https://example.org/", {});
  bomb.resize(bomb.find('.', bomb.find("#share=")) + 1);
  // Packed by hand into the same URL-safe alphabet: the link's own encoder is not exported.
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  for (size_t at = 0; at < packed.size(); at += 3) {
    uint32_t group = 0;
    size_t n = std::min<size_t>(3, packed.size() - at);
    // A short last group is filled with zero bits so the shifts below stay the same. Without the
    // unsigned cast, a byte from 0x80 up could set the higher bits of the group.
    for (size_t i = 0; i < 3; ++i) group = (group << 8) | (i < n ? static_cast<unsigned char>(packed[at + i]) : 0u);
    // n bytes give n + 1 letters and no padding: a lone 0xFF makes the group 0xFF0000, whose first
    // two six-bit values are 63 and 48, written "_w".
    for (size_t i = 0; i < n + 1; ++i) bomb += alphabet[(group >> (18 - 6 * i)) & 0x3F];
  }
  struct Case {
    std::string received;
    ShareProblem problem;
  };
  // Text that stops before its Truths heading is Truncated, while an unknown heading after
  // complete sections is Damaged. Foreign is for input that does not look like a list at all, or a
  // link marked 2.
  const Case cases[] = {
      {link.substr(0, link.size() - 7), ShareProblem::Truncated},
      {link.substr(0, payload), ShareProblem::Truncated},
      {flipped, ShareProblem::Damaged},
      {link.substr(0, payload + 4) + "*" + link.substr(payload + 5), ShareProblem::Damaged},
      {"https://example.org/#share=2.abcd", ShareProblem::Foreign},
      {"https://example.org/#top", ShareProblem::Foreign},
      {"a shopping list", ShareProblem::Foreign},
      {"Dares\nok\n\nTruths\nfine\n\nRecipes\nsoup\n", ShareProblem::Damaged},
      {"Dares\nok\n\nTruths\nfine\n\nNames\nonly|three|names\n", ShareProblem::Damaged},
      {"Dares\nok\n\xFF\n\nTruths\n", ShareProblem::Damaged},
      {"Dares\nok\n", ShareProblem::Truncated},
      {bomb, ShareProblem::Oversized},
      {link + std::string(ShareFormat::MAX_LINK_BYTES, 'A'), ShareProblem::Oversized},
      {huge + "x\n", ShareProblem::Oversized},
  };
  for (const Case& c : cases) {
    SharedReading reading = ShareFormat::Read(c.received);
    EXPECT_EQ(reading.problem, c.problem) << c.received.substr(0, 120);
    EXPECT_TRUE(reading.lists.dares.empty() && reading.lists.truths.empty());
  }
}

TEST_F(SharedListsTest, ImportAddsOnlyWhatIsMissingAndKeepsTheReceiversOwn) {
  // The second sentence is also the first dare of Mixed(), so three of the four received dares are
  // new.
  GameSettings::SaveDares("Mine first|Canta una canzone 🎤");
  GameSettings::PlayerNames names;
  names[0] = "Ada";
  names[2] = "Bea";
  GameSettings::SavePlayerNames(names);
  SharedLists lists = Mixed();
  lists.names[0] = "Other";
  lists.names[1] = "Cleo";
  ShareFormat::Counts counts = ShareFormat::NewSentences(lists);
  EXPECT_EQ(counts.dares, 3u);
  EXPECT_EQ(counts.truths, 2u);
  ASSERT_TRUE(ShareFormat::Import(lists));
  // The second import must succeed and add nothing, or the lists compared below would hold
  // repeats.
  ASSERT_TRUE(ShareFormat::Import(lists));
  EXPECT_EQ(GameSettings::LoadDares(),
            "Mine first|Canta una canzone 🎤|" + lists.dares[1] + "|" + lists.dares[2] + "|" + lists.dares[3]);
  EXPECT_EQ(GameSettings::LoadTruths(), CustomList::Join(lists.truths));
  GameSettings::PlayerNames now = GameSettings::LoadPlayerNames();
  EXPECT_EQ(now[0], "Ada");
  EXPECT_EQ(now[1], "Cleo");
  EXPECT_EQ(now[2], "Bea");
  EXPECT_EQ(ShareFormat::NewSentences(lists).dares, 0u);
}
