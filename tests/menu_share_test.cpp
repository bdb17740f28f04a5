// The editor's second chances and the lists as they travel, end to end on the headless
// backend: the open tab and the delete question's looks, Undo, the share screen, Export, and
// the import question on a shared link or file.

#include <zlib.h>

#include "MenuWorld.h"
#include "data/BuildSettings.h"
#include "data/CustomList.h"
#include "data/ShareTexts.h"
#include "data/SharedLists.h"

using gui::ElementKind;

namespace {

class MenuShare : public MenuWorld {
 protected:
  // Hands `text` to the game in the next frame, with what else comes in it.
  void QueueShared(const std::string& text) {
    platform::InputEvent event;
    event.type = platform::InputType::Shared;
    event.text = text;
    world->QueueEvent(event);
  }
  void Share(const std::string& text) {
    QueueShared(text);
    Frames(2);
  }
  // The title menu over a store that holds these dares.
  void TitleMenuWith(const char* dares) {
    Installed();
    GameSettings::SaveDares(dares);
    Open("Main Menu");
    Frames(1);
  }
  void DeleteRow(const std::string& row) {
    TapButton(row);
    Frames(1);
    TapButton("YES");
    Frames(1);
  }
  static SharedLists Lists(std::vector<std::string> dares, std::vector<std::string> truths) {
    SharedLists lists;
    lists.dares = std::move(dares);
    lists.truths = std::move(truths);
    return lists;
  }
};

}  // namespace

TEST_F(MenuShare, TheOpenTabIsPressedInAndYesLooksUnlikeNo) {
  EditorOn("Sing");
  gui::Element dares = Shown(ElementKind::Label, "CUSTOMIZE DARES");
  gui::Element truths = Shown(ElementKind::Button, "CUSTOMIZE TRUTHS");
  EXPECT_EQ(dares.texture, "GUI/Skin/button_active");
  EXPECT_EQ(truths.texture, "GUI/Skin/button_normal");
  EXPECT_NE(dares.color.g, truths.color.g);
  TapButton("CUSTOMIZE TRUTHS");
  Frames(2);
  EXPECT_EQ(Shown(ElementKind::Label, "CUSTOMIZE TRUTHS").texture, "GUI/Skin/button_active");
  EXPECT_EQ(Shown(ElementKind::Button, "CUSTOMIZE DARES").texture, "GUI/Skin/button_normal");
  TapButton("CUSTOMIZE DARES");
  Frames(2);
  TapButton("1) Sing");
  Frames(2);
  EXPECT_EQ(Shown(ElementKind::Button, "YES").texture, "GUI/Skin/plate_normal");
  EXPECT_EQ(Shown(ElementKind::Button, "NO").texture, "GUI/Skin/button_normal");
}

TEST_F(MenuShare, UndoPutsTheLastDeletedSentenceBackInItsPlaceForTenSeconds) {
  EditorOn("One|Two|Three|Four");
  DeleteRow("2) Two");
  EXPECT_EQ(GameSettings::LoadDares(), "One|Three|Four");
  EXPECT_FALSE(Drawn(ElementKind::Label, "Tap the sentence to delete."));
  // A second delete replaces the first: only "Four" comes back.
  DeleteRow("3) Four");
  TapButton("Undo");
  Frames(2);
  EXPECT_EQ(GameSettings::LoadDares(), "One|Three|Four");
  EXPECT_FALSE(Drawn(ElementKind::Button, "Undo"));
  Shown(ElementKind::Label, "Tap the sentence to delete.");

  DeleteRow("1) One");
  EXPECT_EQ(GameSettings::LoadDares(), "Three|Four");
  // Another tab has its own list: Undo stays with the one it belongs to.
  TapButton("CUSTOMIZE TRUTHS");
  Frames(2);
  EXPECT_FALSE(Drawn(ElementKind::Button, "Undo"));
  TapButton("CUSTOMIZE DARES");
  Frames(2);
  Shown(ElementKind::Button, "Undo");
  Frames(607);
  EXPECT_FALSE(Drawn(ElementKind::Button, "Undo"));
  Shown(ElementKind::Label, "Tap the sentence to delete.");
  EXPECT_EQ(GameSettings::LoadDares(), "Three|Four");
}

TEST_F(MenuShare, TheShareScreenShowsTheLinksCodeOrSaysItIsTooBig) {
  EditorOn("Sing|Dance", "Why?");
  TapButton("Share");
  Frames(2);
  ASSERT_TRUE(Menu().showShareWindow);
  Shown(ElementKind::Label, "This link carries 2 dares and 1 truth.");
  EXPECT_EQ(Menu().shareLink, ShareFormat::Link(build_settings::SHARE_PAGE, Lists({"Sing", "Dance"}, {"Why?"})));
  EXPECT_GT(Menu().shareQr.size, 20);
  TapButton("Send link");
  Frames(2);
  EXPECT_EQ(world->Clipboard(), Menu().shareLink);
  Shown(ElementKind::Label, "Link copied: paste it into a message.");
  TapButton("Close");
  Frames(2);
  EXPECT_FALSE(Menu().showShareWindow);

  // Lists no phone could read from one code: the link still carries every sentence.
  // Letters that do not repeat in any pattern the compression could use.
  std::vector<std::string> many;
  uint32_t seed = 12345;
  for (int i = 0; i < 300; ++i) {
    std::string sentence;
    for (int k = 0; k < 12; ++k) {
      seed = seed * 1103515245u + 12345u;
      sentence += static_cast<char>('a' + (seed >> 16) % 26);
    }
    many.push_back(sentence);
  }
  GameSettings::SaveDares(CustomList::Join(many));
  Frames(1);
  TapButton("Share");
  Frames(2);
  EXPECT_EQ(Menu().shareQr.size, 0);
  Shown(ElementKind::Label, "This link carries 300 dares and 1 truth.");
  EXPECT_TRUE(Drawn(ElementKind::Label, ShareTextsFor(Language::English).tooBigLabel));
  EXPECT_EQ(ShareFormat::Read(Menu().shareLink).lists.dares, many);
}

// As on the web page: the browser packs the link, and the QR encoder arrives when first needed.
TEST_F(MenuShare, TheCodeWaitsForTheDevicesPackedLinkAndItsEncoder) {
  world->DevicePacksShareLinks(true);
  world->SetQrReady(false);
  EditorOn("Sing|Dance", "Why?");
  SharedLists lists = Lists({"Sing", "Dance"}, {"Why?"});
  TapButton("Share");
  Frames(2);
  EXPECT_EQ(world->PackingText(), ShareFormat::Text(lists));
  Shown(ElementKind::Label, "Making the code…");
  Shown(ElementKind::Label, "This link carries 2 dares and 1 truth.");
  EXPECT_FALSE(Drawn(ElementKind::Button, "Send link"));

  std::string text = world->PackingText();
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string packed(size, '\0');
  ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                     static_cast<uLong>(text.size())),
            Z_OK);
  packed.resize(size);
  world->FinishPacking(packed);
  Frames(2);
  EXPECT_EQ(Menu().shareLink, ShareFormat::PackedLink(build_settings::SHARE_PAGE, packed));
  // The link goes out already; the code waits for its encoder.
  Shown(ElementKind::Label, "Making the code…");
  TapButton("Send link");
  Frames(2);
  EXPECT_EQ(world->Clipboard(), Menu().shareLink);
  world->SetQrReady(true);
  Frames(2);
  EXPECT_GT(Menu().shareQr.size, 20);
  Shown(ElementKind::Label, ShareTextsFor(Language::English).scanLabel);
  EXPECT_EQ(ShareFormat::Read(Menu().shareLink).lists.dares, lists.dares);

  // A device that failed to pack: the link carries the text uncompressed, in the same format.
  TapButton("Close");
  Frames(2);
  TapButton("Share");
  Frames(2);
  world->FinishPacking("");
  Frames(2);
  EXPECT_EQ(Menu().shareLink, ShareFormat::StoredLink(build_settings::SHARE_PAGE, lists));
  EXPECT_GT(Menu().shareQr.size, 20);
}

TEST_F(MenuShare, ExportWritesTheListsAndSaysWhere) {
  EditorOn("Sing|Dance", "Why?");
  TapButton("Export");
  Frames(2);
  ASSERT_EQ(world->Exports().size(), 1u);
  EXPECT_EQ(world->Exports()[0].first, "Vortello - dares and truths.txt");
  EXPECT_EQ(world->Exports()[0].second, "Dares\nSing\nDance\n\nTruths\nWhy?\n");
  Shown(ElementKind::Label, "Saved to: Documents/Vortello - dares and truths.txt");
}

TEST_F(MenuShare, ASharedLinkAsksFirstAndAddsOnlyWhatIsNew) {
  TitleMenuWith("Mine|Sing");
  std::string link = ShareFormat::Link("https://elsewhere.example/", Lists({"Sing", "Dance", "Jump"}, {"Why?"}));
  Share(link);
  ASSERT_TRUE(Menu().showImportWindow);
  Shown(ElementKind::Label, "Add 2 dares and 1 truth to your lists?");
  TapButton("NO");
  Frames(2);
  EXPECT_FALSE(Menu().showImportWindow);
  EXPECT_EQ(GameSettings::LoadDares(), "Mine|Sing");
  EXPECT_EQ(GameSettings::LoadTruths(), "");

  Share(link);
  TapButton("YES");
  Frames(2);
  EXPECT_EQ(GameSettings::LoadDares(), "Mine|Sing|Dance|Jump");
  EXPECT_EQ(GameSettings::LoadTruths(), "Why?");
  // The same link again has nothing new: it says so, with one button.
  Share(link);
  Shown(ElementKind::Label, "You already have all of these sentences: there is nothing to add.");
  EXPECT_FALSE(Drawn(ElementKind::Button, "YES"));
  TapButton("OK");
  Frames(2);
  EXPECT_EQ(GameSettings::LoadDares(), "Mine|Sing|Dance|Jump");
}

// A link arrives whenever the page has unpacked it: a tap of the same frame was meant for what
// the screen showed before, never for the question the link opens.
TEST_F(MenuShare, ALinkWaitsForTheOpenQuestionsAnswerAndForAFrameWithoutATap) {
  TitleMenuWith("Mine");
  std::string link = ShareFormat::Link("https://x.example/", Lists({"Sing"}, {"Why?"}));
  Share(link);
  gui::Rect yes = Shown(ElementKind::Button, "YES").rect;
  TapButton("NO");
  Frames(2);
  ASSERT_FALSE(Menu().showImportWindow);

  // The link comes with a tap where its question's YES stands: the question opens, unanswered.
  QueueShared(link);
  Tap(yes);
  Frames(1);
  Shown(ElementKind::Label, "Add 1 dare and 1 truth to your lists?");
  EXPECT_EQ(GameSettings::LoadDares(), "Mine");

  // A cut link comes with the tap on NO: NO answers the question, then the refusal shows.
  QueueShared(link.substr(0, link.size() - 5));
  TapButton("NO");
  Frames(1);
  Shown(ElementKind::Label, "This link or file is incomplete: part of it is missing. Nothing was added.");
  TapButton("OK");
  Frames(2);
  EXPECT_FALSE(Menu().showImportWindow);
  EXPECT_EQ(GameSettings::LoadDares(), "Mine");
  EXPECT_EQ(GameSettings::LoadTruths(), "");
}

TEST_F(MenuShare, ADamagedLinkOrFileSaysSoAndChangesNothing) {
  TitleMenuWith("Mine");
  std::string link = ShareFormat::Link("https://x.example/", Lists({"Sing"}, {"Why?"}));
  world->SetSystemLanguage("fr");
  Share(link.substr(0, link.size() - 5));
  Shown(ElementKind::Label, "Ce lien ou ce fichier est incomplet\u00A0: il en manque un morceau. Rien n'a été ajouté.");
  TapButton("OK");
  Frames(2);
  world->SetSystemLanguage("en");
  Share("Dares\nSing\n\nRecipes\nSoup\n");
  Shown(ElementKind::Label, "This link or file is damaged. Nothing was added.");
  TapButton("OK");
  Frames(2);
  EXPECT_FALSE(Menu().showImportWindow);
  EXPECT_EQ(GameSettings::LoadDares(), "Mine");
  EXPECT_EQ(GameSettings::LoadTruths(), "");
}

TEST_F(MenuShare, TheImportQuestionCountsInEachLanguage) {
  struct Case {
    Language language;
    size_t dares, truths;
    const char* question;
  };
  const Case cases[] = {
      {Language::English, 12, 8, "Add 12 dares and 8 truths to your lists?"},
      {Language::English, 1, 0, "Add 1 dare to your lists?"},
      {Language::English, 0, 1, "Add 1 truth to your lists?"},
      {Language::Italian, 12, 8, "Aggiungere 12 obblighi e 8 verità alle tue liste?"},
      {Language::Italian, 1, 1, "Aggiungere 1 obbligo e 1 verità alle tue liste?"},
      {Language::French, 12, 8, "Ajouter 12 actions et 8 vérités à vos listes\u202F?"},
      {Language::French, 1, 2, "Ajouter 1 action et 2 vérités à vos listes\u202F?"},
  };
  for (const Case& c : cases) EXPECT_EQ(ImportQuestion(c.language, c.dares, c.truths), c.question);
}
