// The lists as they travel on the desktop: the share screen's QR code read back from the
// program's own pixels by Debian's zbarimg, an export into the documents folder dropped back
// on a fresh profile, and where exports may go.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "data/BuildSettings.h"
#include "data/CustomList.h"
#include "data/SharedLists.h"
#include "platform/share/Documents.h"

namespace {

// Output of a shell command; its exit status in `status`.
std::string RunCommand(const std::string& command, int& status) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  status = pclose(pipe);
  return output;
}

// Taps at fractions of the screen: the menu's rectangles are fractions of it.
std::string Tap(int w, int h, float fx, float fy) {
  return "tap " + std::to_string(static_cast<int>(fx * static_cast<float>(w))) + " " +
         std::to_string(static_cast<int>(fy * static_cast<float>(h))) + "\n";
}

// The desktop game on `dataDir` running `script` at w × h, with HOME at `home`.
std::string Play(const TempFolder& dir, const std::string& home, const std::string& dataDir, const std::string& script,
                 int w, int h) {
  std::ofstream(dir / "script.txt") << script;
  int status = -1;
  std::string output =
      RunCommand("env -u XDG_CONFIG_HOME HOME=" + home +
                     " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software " + VORTELLO_BINARY +
                     " --size " + std::to_string(w) + "x" + std::to_string(h) + " --lang en --data-dir " + dataDir +
                     " --script " + (dir / "script.txt") + " 2>&1",
                 status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// Where Customize, the invitation's YES and the editor's Share are, as fractions of a wide and
// of a tall screen.
struct Places {
  float customize[2], yes[2], share[2];
};
constexpr Places WIDE = {{0.325f, 0.254f}, {0.32f, 0.71f}, {0.075f, 0.95f}};
constexpr Places TALL = {{0.5f, 0.325f}, {0.282f, 0.661f}, {0.267f, 0.847f}};
const Places& PlacesOn(int w, int h) { return h > w ? TALL : WIDE; }

// Past the splash with these lists stored, into the editor (the first-time invitation's YES
// plays a video that finishes).
std::string EditorScript(int w, int h, const SharedLists& lists) {
  const Places& at = PlacesOn(w, h);
  return "seconds 3.1\npref set Dares string \"" + CustomList::Join(lists.dares) + "\"\npref set Thruts string \"" +
         CustomList::Join(lists.truths) + "\"\nads rewardedVideo ready\nads result finished\nframes 1\n" +
         Tap(w, h, at.customize[0], at.customize[1]) + "frames 1\n" + Tap(w, h, at.yes[0], at.yes[1]) + "frames 3\n";
}

SharedLists Mixed() {
  SharedLists lists;
  lists.dares = {"Canta il ritornello della tua canzone preferita 🎤", "Imite un animal pendant dix secondes !",
                 "Dance like nobody is watching 💃", "اقرأ آخر رسالة وصلتك بصوت عالٍ",
                 "Racconta la tua vacanza più strana"};
  lists.truths = {"Quel est ton plus grand regret ?", "מה הדבר הכי מביך שקרה לך?", "Who here would you call first?"};
  return lists;
}

}  // namespace

TEST(SdlShare, TheQrCodeReadFromTheScreenGivesTheLink) {
  TempFolder dir;
  SharedLists lists = Mixed();
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{390, 844}}) {
    std::string shot = dir / ("share-" + std::to_string(w) + ".png");
    Play(dir, dir.Path().string(), dir / ("prefs-" + std::to_string(w)),
         EditorScript(w, h, lists) + Tap(w, h, PlacesOn(w, h).share[0], PlacesOn(w, h).share[1]) +
             "frames 2\nscreenshot " + shot + "\n",
         w, h);
    int status = -1;
    std::string decoded = RunCommand("zbarimg -q --raw " + shot + " 2>/dev/null", status);
    ASSERT_EQ(status, 0) << "no code found in " << shot;
    while (!decoded.empty() && decoded.back() == '\n') decoded.pop_back();
    EXPECT_EQ(decoded, ShareFormat::Link(build_settings::SHARE_PAGE, lists)) << w << "x" << h;
  }
}

TEST(SdlShare, AnExportDroppedOnAFreshProfileBringsTheListsBack) {
  TempFolder dir;
  SharedLists lists = Mixed();
  Play(dir, dir.Path().string(), dir / "sender",
       EditorScript(1280, 720, lists) + Tap(1280, 720, 0.32f, 0.95f) + "frames 2\n", 1280, 720);
  std::string file = dir / "Documents/Vortello - dares and truths.txt";
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), ShareFormat::Text(lists));

  // The receiver already has one of the sentences and one of its own.
  std::string script = "seconds 3.1\npref set Dares string \"Mine|" + lists.dares[2] + "\"\nframes 1\ndrop \"" + file +
                       "\"\nframes 2\n" + Tap(1280, 720, 0.32f, 0.71f) + "frames 2\nprefs\n";
  std::string output = Play(dir, dir.Path().string(), dir / "receiver", script, 1280, 720);
  std::vector<std::string> expected = {"Mine",         lists.dares[2], lists.dares[0],
                                       lists.dares[1], lists.dares[3], lists.dares[4]};
  EXPECT_NE(output.find("\"value\":\"" + CustomList::Join(expected) + "\""), std::string::npos) << output;
  EXPECT_NE(output.find("\"value\":\"" + CustomList::Join(lists.truths) + "\""), std::string::npos) << output;
}

TEST(SdlShare, ExportsGoIntoTheDocumentsFolderAndNowhereElse) {
  TempFolder dir;
  std::string home = dir.Path().string();
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(platform::share::DocumentsFolder(), home + "/Documents");
  std::filesystem::create_directories(dir / ".config");
  std::ofstream(dir / ".config/user-dirs.dirs") << "# made by hand\nXDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n";
  EXPECT_EQ(platform::share::DocumentsFolder(), home + "/Documenti");

  std::string folder = platform::share::DocumentsFolder();
  EXPECT_EQ(platform::share::WriteExport(folder, "lists.txt", "Dares\n"), folder + "/lists.txt");
  for (const char* name : {"../escape.txt", "sub/escape.txt", "/tmp/escape.txt", "..", ""}) {
    EXPECT_EQ(platform::share::WriteExport(folder, name, "x"), "") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "escape.txt"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}
