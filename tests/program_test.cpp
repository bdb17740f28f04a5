// The scripted program as a user runs it: build/vortello --headless --script FILE.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ProgramRun {
  int status = -1;
  std::vector<std::string> lines;  // standard output and standard error, in order
};

// A command line run by the shell, its standard error with its output.
ProgramRun RunCommand(const std::string& commandLine) {
  ProgramRun run;
  std::string command = commandLine + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    std::string line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    run.lines.push_back(line);
  }
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

ProgramRun Vortello(const std::string& arguments) { return RunCommand(std::string(VORTELLO_BINARY) + " " + arguments); }

std::string WriteScript(const std::string& name, const std::string& text) {
  std::string path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path) << text;
  return path;
}

bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

}  // namespace

TEST(Program, TheSplashScriptReachesTheMenuThreeSecondsLaterNotBefore) {
  ProgramRun run = Vortello("--headless --script " EXAMPLES_DIR "/splash.txt");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_TRUE(Has(run.lines[0], R"({"cmd":"scene","name":"Splash","frames":1)")) << run.lines[0];
  EXPECT_EQ(run.lines[1], R"({"cmd":"indicator","started":true})");
  EXPECT_TRUE(Has(run.lines[2], R"("name":"Splash")")) << run.lines[2];
  EXPECT_TRUE(Has(run.lines[3], R"("name":"Main Menu")")) << run.lines[3];
}

TEST(Program, TheTurnScriptDrawsADareOfTheEnglishTable) {
  ProgramRun run = Vortello("--headless --scene Game --seed 7 --script " EXAMPLES_DIR "/turn.txt");
  ASSERT_EQ(run.status, 0);
  std::ifstream table(SENTENCES_DIR "/en/dares.txt");
  std::vector<std::string> dares;
  for (std::string line; std::getline(table, line);) dares.push_back(line);
  int shown = 0;
  for (const std::string& line : run.lines) {
    if (!Has(line, R"("cmd":"dump","kind":"label")")) continue;
    for (const std::string& dare : dares) shown += Has(line, R"("text":")" + dare + '"');
  }
  EXPECT_EQ(shown, 1);
}

TEST(Program, EveryExampleScriptRuns) {
  for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
    ProgramRun run = Vortello("--headless --script " + entry.path().string());
    EXPECT_EQ(run.status, 0) << entry.path();
  }
}

TEST(Program, AMalformedLineStopsTheScriptBeforeAnyFrameWithExit2) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\nscene\nfly 3\n", "line 3: unknown command \"fly\""},
      {"tap 10\n", "line 1: tap takes a position"},
      {"pref set \"Audio Active string N\n", "line 1: a quoted word is not closed"},
      {"ads default maybe\n", "line 1: ads takes"},
  };
  for (const Case& c : cases) {
    ProgramRun run = Vortello("--headless --script " + WriteScript("vortello-bad.txt", c.script));
    EXPECT_EQ(run.status, 2) << c.script;
    ASSERT_EQ(run.lines.size(), 1u) << "nothing ran: " << c.script;
    EXPECT_TRUE(Has(run.lines[0], c.message)) << run.lines[0];
  }
}

TEST(Program, PreferencesSetByAScriptArePrintedWithTheirTypes) {
  std::string script = WriteScript("vortello-prefs.txt",
                                   "pref set \"Audio Active\" string N\n"
                                   "pref set Context int 2\n"
                                   "pref set ver float 4.5\n"
                                   "prefs\n");
  ProgramRun run = Vortello("--headless --scene Game --script " + script);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.lines, (std::vector<std::string>{R"({"cmd":"prefs","key":"Audio Active","type":"string","value":"N"})",
                                                 R"({"cmd":"prefs","key":"Context","type":"int","value":2})",
                                                 R"({"cmd":"prefs","key":"ver","type":"float","value":4.5})"}));
}

TEST(Program, WithoutItsDataFolderTheProgramSaysWhereItLookedAndExits1) {
  // A copy of the program in a folder of its own has no data beside it.
  std::filesystem::path bin = std::filesystem::temp_directory_path() / "vortello-moved" / "bin";
  std::filesystem::create_directories(bin);
  std::filesystem::copy_file(VORTELLO_BINARY, bin / "vortello", std::filesystem::copy_options::overwrite_existing);
  std::string script = WriteScript("data-folder.txt", "frames 1\n");
  struct Case {
    std::string command;
    std::string lookedIn;
  };
  std::string moved = (bin / "vortello").string();
  std::string root = bin.parent_path().string();
  const Case cases[] = {
      {"env -u VORTELLO_SHARE_DIR " + moved, root + "/share/vortello and " + root + "/bin/assets"},
      {"VORTELLO_SHARE_DIR=/nonexistent/vortello " + std::string(VORTELLO_BINARY), "/nonexistent/vortello ("},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunCommand(c.command + " --headless --script " + script);
    EXPECT_EQ(run.status, 1) << c.command;
    ASSERT_EQ(run.lines.size(), 1u) << c.command;
    EXPECT_TRUE(Has(run.lines[0], "data folder is missing: looked in " + c.lookedIn)) << run.lines[0];
  }
  std::filesystem::remove_all(bin.parent_path());
}

TEST(Program, WithoutNamesThePlayerChoiceAndATurnDrawWhatTheyDrewBeforeButTheNamesButton) {
  // The .expected files are the dumps of the program as it was before players had names.
  auto lines = [](const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  struct Case {
    const char* options;
    const char* script;
    size_t namesButtons;  // one in each dump of the player choice
  };
  for (const Case& c : {Case{"--scene \"Main Menu\"", "player-choice", 5},
                        Case{"--scene Game --seed 11 --start-ad off --ad-interval 0", "turn", 0}}) {
    SCOPED_TRACE(c.script);
    ProgramRun run = Vortello(std::string("--headless ") + c.options + " --script " GOLDEN_DIR "/" + c.script + ".txt");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> drawn;
    size_t namesButtons = 0;
    for (const std::string& line : run.lines) {
      if (Has(line, R"("kind":"button","text":"Names")")) {
        ++namesButtons;
      } else {
        drawn.push_back(line);
      }
    }
    EXPECT_EQ(namesButtons, c.namesButtons);
    EXPECT_EQ(drawn, lines(std::string(GOLDEN_DIR "/") + c.script + ".expected"));
  }
}
