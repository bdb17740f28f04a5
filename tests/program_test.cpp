// The scripted program as a user runs it: build/vortello --headless --script FILE.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "TempFolder.h"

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

bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

// Scripts and stores in a folder of the test's own.
class Program : public ::testing::Test {
 protected:
  std::string WriteScript(const std::string& name, const std::string& text) {
    std::string path = folder / name;
    std::ofstream(path) << text;
    return path;
  }
  // What a strict JSON parser says of the lines: "" when each is one JSON object in valid UTF-8.
  std::string JsonProblems(const std::vector<std::string>& lines) {
    std::string path = folder / "lines.json";
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << '\n';
    out.close();
    std::string check = folder / "check.py";
    std::ofstream(check)
        << "import json, sys\n"
           "def refuse(name): raise ValueError('not JSON: ' + name)\n"
           "for n, line in enumerate(open(sys.argv[1], 'rb'), 1):\n"
           "    try:\n"
           "        if not isinstance(json.loads(line.decode('utf-8'), parse_constant=refuse), dict):\n"
           "            raise ValueError('not an object')\n"
           "    except ValueError as e:\n"
           "        print('line', n, e)\n";
    std::string problems;
    FILE* pipe = popen(("python3 " + check + " " + path + " 2>&1").c_str(), "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) problems += buffer;
    if (pclose(pipe) != 0) problems += "the checker did not run";
    return problems;
  }

  TempFolder folder{"vortello-program"};
};

}  // namespace

TEST_F(Program, TheSplashScriptReachesTheMenuThreeSecondsLaterNotBefore) {
  ProgramRun run = Vortello("--headless --script " EXAMPLES_DIR "/splash.txt");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_TRUE(Has(run.lines[0], R"({"cmd":"scene","name":"Splash","frames":1)")) << run.lines[0];
  EXPECT_EQ(run.lines[1], R"({"cmd":"indicator","started":true})");
  EXPECT_TRUE(Has(run.lines[2], R"("name":"Splash")")) << run.lines[2];
  EXPECT_TRUE(Has(run.lines[3], R"("name":"Main Menu")")) << run.lines[3];
}

TEST_F(Program, TheTurnScriptDrawsADareOfTheEnglishTable) {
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

TEST_F(Program, EveryExampleScriptRuns) {
  for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
    ProgramRun run = Vortello("--headless --script " + entry.path().string());
    EXPECT_EQ(run.status, 0) << entry.path();
  }
}

TEST_F(Program, AMalformedLineStopsTheScriptBeforeAnyFrameWithExit2) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\nscene\nfly 3\n", "line 3: unknown command \"fly\""},
      {"tap 10\n", "line 1: tap takes a position"},
      {"pref set \"Audio Active string N\n", "line 1: a quoted word is not closed"},
      {"ads default maybe\n", "line 1: ads takes"},
      // Numbers the program cannot hold are refused, not wrapped round.
      {"frames 1\nresize 4294967296 4294967296\n", "line 2: resize takes a size"},
      {"resize 800 0\n", "line 1: resize takes a size"},
      {"pref set Context int 99999999999\n", "line 1: pref takes"},
      {"frames 99999999999999999999\n", "line 1: frames takes a count"},
      {"seconds 1e39\n", "line 1: seconds takes a duration"},
  };
  for (const Case& c : cases) {
    ProgramRun run = Vortello("--headless --script " + WriteScript("bad.txt", c.script));
    EXPECT_EQ(run.status, 2) << c.script;
    ASSERT_EQ(run.lines.size(), 1u) << "nothing ran: " << c.script;
    EXPECT_TRUE(Has(run.lines[0], c.message)) << run.lines[0];
  }
}

TEST_F(Program, AnOptionItCannotHoldStopsTheProgramWithExit2NamingIt) {
  struct Case {
    const char* options;
    const char* message;
  };
  const Case cases[] = {
      {"--size 99999999999x480", "--size takes WIDTHxHEIGHT"},
      {"--size 800x480junk", "--size takes WIDTHxHEIGHT"},
      {"--size 800x-480", "--size takes WIDTHxHEIGHT"},
      {"--seed 123456789012345678901234", "--seed takes a whole number"},
      {"--seed -1", "--seed takes a whole number"},
      // One line says what was wrong and where to look; no page of usage buries it.
      {"--bogus", "vortello: unknown option --bogus (vortello --help lists the options)"},
  };
  std::string script = WriteScript("scene.txt", "scene\n");
  for (const Case& c : cases) {
    ProgramRun run = Vortello(std::string("--headless ") + c.options + " --script " + script);
    EXPECT_EQ(run.status, 2) << c.options;
    ASSERT_EQ(run.lines.size(), 1u) << "nothing ran: " << c.options;
    EXPECT_TRUE(Has(run.lines[0], c.message)) << run.lines[0];
  }
}

// The first minute at a terminal: without a display the game's own line comes first, with how to
// play without one, and the drivers' complaints wait for --verbose; a start prints no info line.
TEST_F(Program, TheFirstMinutePrintsTheGamesOwnLinesAndInfoOnlyWhenVerbose) {
  const std::string noDisplay =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " + std::string(VORTELLO_BINARY);
  ProgramRun run = RunCommand(noDisplay);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines, (std::vector<std::string>{
                           "vortello: cannot open the game window: no display is available.",
                           "  Play a scripted game without one: build/vortello --headless --scene Game --script "
                           "examples/turn.txt",
                       }));
  ProgramRun verbose = RunCommand(noDisplay + " --verbose");
  ASSERT_GE(verbose.lines.size(), 2u);
  EXPECT_EQ(verbose.lines[0], run.lines[0]);

  std::string script = WriteScript("menu.txt", "seconds 3.2\nscene\n");
  // SDL's drivers, loaded and unloaded at run time, leave allocations the sanitizer build's leak
  // checker cannot name (as in sdl_tests); its other checks stay on.
  const std::string start =
      "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_VIDEODRIVER=offscreen "
      "SDL_AUDIODRIVER=dummy " +
      std::string(VORTELLO_BINARY) + " --data-dir " + (folder / "store") + " --script " + script;
  auto infos = [](const ProgramRun& r) {
    return std::count_if(r.lines.begin(), r.lines.end(),
                         [](const std::string& l) { return l.rfind("info: ", 0) == 0; });
  };
  ProgramRun quiet = RunCommand(start);
  ASSERT_EQ(quiet.status, 0);
  ASSERT_TRUE(Has(quiet.lines.back(), "\"name\":\"Main Menu\""));
  EXPECT_EQ(infos(quiet), 0);
  std::filesystem::remove_all(folder / "store");
  ProgramRun told = RunCommand(start + " --verbose");
  EXPECT_EQ(std::count(told.lines.begin(), told.lines.end(), "info: There is no game version key"), 1);
}

// A player's window opens its store beside the window and its sound device after the first
// frame; what each of them logs still comes in the order they start in: the store, the sound
// device, then the first frame (here a damaged splash picture). The damaged store is kept aside.
TEST_F(Program, AStartsLinesComeInTheOrderItsPartsStartIn) {
  namespace fs = std::filesystem;
  fs::path assets = fs::path(VORTELLO_BINARY).parent_path() / "assets";
  fs::path share = folder / "share";
  fs::create_directories(share / "Backgrounds");
  for (const fs::directory_entry& entry : fs::directory_iterator(assets)) {
    if (entry.path().filename() != "Backgrounds") {
      fs::create_directory_symlink(entry.path(), share / entry.path().filename());
    }
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(assets / "Backgrounds")) {
    if (entry.path().filename() != "splash.qoi") {
      fs::create_symlink(entry.path(), share / "Backgrounds" / entry.path().filename());
    }
  }
  std::ofstream(share / "Backgrounds" / "splash.qoi")
      << std::string("qoif\0\0\x07\x80\0\0\x04\x38\x03\0", 14) << "cut short";
  fs::path store = folder / "store";
  fs::create_directories(store);
  std::ofstream(store / "prefs.sqlite3") << "not a store";

  ProgramRun run = RunCommand(
      "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_VIDEODRIVER=offscreen "
      "SDL_AUDIODRIVER=no-such-driver VORTELLO_SHARE_DIR=" +
      share.string() + " timeout -s TERM 4 " + VORTELLO_BINARY + " --data-dir " + store.string());
  ASSERT_EQ(run.lines.size(), 3u) << ::testing::PrintToString(run.lines);
  EXPECT_TRUE(Has(run.lines[0], "The preference store ") && Has(run.lines[0], "was damaged")) << run.lines[0];
  EXPECT_TRUE(Has(run.lines[1], "error: No sound device (")) << run.lines[1];
  EXPECT_TRUE(Has(run.lines[2], "error: Cannot read the picture ") && Has(run.lines[2], "splash.qoi")) << run.lines[2];
  int kept = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(store)) {
    kept += entry.path().filename().string().starts_with("prefs.sqlite3.damaged-");
  }
  EXPECT_EQ(kept, 1);
}

TEST_F(Program, FramesAndSecondsStopOnceTheGameHasQuit) {
  // The back key quits from the title menu; what follows would run for hours of frames.
  for (const char* wait : {"frames 99999999999", "seconds 99999999"}) {
    std::string script = WriteScript("quit.txt", std::string("frames 5\nback\nframes 3\n") + wait + "\nscene\nquit\n");
    ProgramRun run = Vortello("--headless --scene \"Main Menu\" --script " + script);
    ASSERT_EQ(run.status, 0) << wait;
    ASSERT_EQ(run.lines.size(), 2u) << wait;
    EXPECT_TRUE(Has(run.lines[0], R"("frames":7,)")) << run.lines[0];
    EXPECT_EQ(run.lines[1], R"({"cmd":"quit","quit":true})");
  }
}

TEST_F(Program, DumpPrefsAndLogAreValidJsonWhateverTheStoreHolds) {
  // A turn with stored values in invalid UTF-8: the Custom context draws a sentence of its own,
  // the Friends context logs its damaged no-repeat list.
  const std::string turn = "frames 1\ntap 400 240\nseconds 8.5\ntap 84 432\nframes 1\ndump\nprefs\nlog\n";
  const std::string custom =
      "pref set Context int 2\npref set People string YYYYNNNNNNNN\n"
      "pref set Dares string \"Sing \xff\xfe now\"\npref set Thruts string \"Tell \xc3\"\n";
  const std::string friends =
      "pref set Context int 1\npref set People string YYYYNNNNNNNN\n"
      "pref set \"Friends Dares to hide ENG\" string \"1,\xed\xa0\x80\"\n";
  struct Case {
    std::string setup;
    std::vector<std::string> showing;  // the commands that print the damaged text
  };
  for (const Case& c : {Case{custom, {"dump", "prefs"}}, Case{friends, {"log"}}}) {
    ProgramRun run = Vortello("--headless --scene Game --seed 7 --script " + WriteScript("turn.txt", c.setup + turn));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(JsonProblems(run.lines), "");
    for (const std::string& cmd : c.showing) {
      bool replaced = false;
      for (const std::string& line : run.lines)
        replaced |= Has(line, "{\"cmd\":\"" + cmd + '"') && Has(line, "\xef\xbf\xbd");
      EXPECT_TRUE(replaced) << cmd << " prints the damaged text with U+FFFD for what is not UTF-8";
    }
  }
}

TEST_F(Program, AStoredNumberThatIsNotFiniteIsPrintedAsNull) {
  // A store written by other means, in the store's own layout.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                         "INSERT INTO prefs VALUES('ver', 'f', 5.0), ('Huge', 'f', 9e999), ('Small', 'f', -9e999);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ProgramRun run = Vortello("--headless --scene Game --data-dir " + folder.Path().string() + " --script " +
                            WriteScript("prefs.txt", "prefs\n"));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(JsonProblems(run.lines), "");
  EXPECT_EQ(run.lines, (std::vector<std::string>{R"({"cmd":"prefs","key":"Huge","type":"float","value":null})",
                                                 R"({"cmd":"prefs","key":"Small","type":"float","value":null})",
                                                 R"({"cmd":"prefs","key":"ver","type":"float","value":5})"}));
}

TEST_F(Program, PreferencesSetByAScriptArePrintedWithTheirTypes) {
  std::string script = WriteScript("prefs.txt",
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

TEST_F(Program, WithoutItsDataFolderTheProgramSaysWhereItLookedAndExits1) {
  // A copy of the program in a folder of its own has no data beside it.
  std::filesystem::path bin = folder.Path() / "moved" / "bin";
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
}

TEST_F(Program, WithoutNamesThePlayerChoiceAndATurnDrawWhatTheyDrewBeforeButTheNewElements) {
  // The .expected files are the dumps of the program as it was before players had names, the
  // turn card, Another one, the timer and Everyone once. The player choice adds the names
  // button and the Everyone once switch; the turn adds the card and the two buttons, and its
  // bottle (so its highlight) stops elsewhere: the fair spin.
  auto lines = [](const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  // The bottle's angle and the highlight, which the spin decides, made alike.
  auto unturned = [](std::string line) {
    static const std::regex turn(R"("rotation":[^,]*,"pivot":\[[^\]]*\])");
    line = std::regex_replace(line, turn, R"("rotation":_,"pivot":_)");
    return std::regex_replace(line, std::regex("yellowCircle"), "blueCircle");
  };
  auto isNew = [](const std::string& line) {
    return Has(line, R"("kind":"button","text":"Another one")") || Has(line, R"("kind":"button","text":"Timer")") ||
           Has(line, R"("kind":"box","text":"","rect")") || Has(line, R"("texture":"GUI/Textures/blueCircle")") ||
           std::regex_search(line, std::regex(R"("texture":"Models/Sprites/[0-9]+")"));
  };
  struct Case {
    const char* options;
    const char* script;
    size_t added;  // in each dump of the player choice: the names button and the switch
  };
  for (const Case& c : {Case{"--scene \"Main Menu\"", "player-choice", 10},
                        Case{"--scene Game --seed 11 --start-ad off --ad-interval 0", "turn", 0}}) {
    SCOPED_TRACE(c.script);
    ProgramRun run = Vortello(std::string("--headless ") + c.options + " --script " GOLDEN_DIR "/" + c.script + ".txt");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> drawn;
    size_t added = 0;
    for (const std::string& line : run.lines) {
      if (Has(line, R"("kind":"button","text":"Names")") || Has(line, R"("text":"Everyone once")")) {
        ++added;
      } else {
        drawn.push_back(line);
      }
    }
    EXPECT_EQ(added, c.added);
    std::vector<std::string> expected = lines(std::string(GOLDEN_DIR "/") + c.script + ".expected");
    if (c.added > 0) {
      EXPECT_EQ(drawn, expected);
      continue;
    }
    // The old dump, in order, inside the new one; what is left over is only new elements.
    size_t next = 0;
    size_t extra = 0;
    for (const std::string& line : drawn) {
      if (next < expected.size() && unturned(line) == unturned(expected[next])) {
        ++next;
      } else {
        EXPECT_TRUE(isNew(unturned(line))) << line;
        ++extra;
      }
    }
    EXPECT_EQ(next, expected.size()) << "the old dump ends with: " << (next < expected.size() ? expected[next] : "");
    EXPECT_GT(extra, 0u) << "the turn card";
  }
}

TEST_F(Program, HelpListsTheOptionsAndScriptCommandsOfTheReadmeAndNoOthers) {
  ProgramRun help = Vortello("--help");
  ASSERT_EQ(help.status, 0);
  std::set<std::string> options, commands;
  bool inCommands = false;
  for (const std::string& line : help.lines) {
    if (Has(line, "script commands")) inCommands = true;
    if (line.rfind("  ", 0) != 0) continue;
    std::string name = line.substr(2, line.find(' ', 2) - 2);
    (inCommands ? commands : options).insert(name);
  }

  // The first cell of each table row names options or commands, in backquotes.
  std::ifstream readme(README_PATH);
  std::set<std::string> readmeOptions, readmeCommands;
  std::string section;
  const std::regex quoted("`([^` ]+)[^`]*`");
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("#", 0) == 0) section = line;
    if (line.rfind("| `", 0) != 0) continue;
    std::string firstCell = line.substr(0, line.find(" | "));
    for (std::sregex_iterator m(firstCell.begin(), firstCell.end(), quoted), end; m != end; ++m) {
      if (section == "## The program") readmeOptions.insert((*m)[1]);
      if (section == "### Scripts") readmeCommands.insert((*m)[1]);
    }
  }
  EXPECT_EQ(options, readmeOptions);
  EXPECT_EQ(commands, readmeCommands);
  EXPECT_GE(commands.size(), 20u);
}

TEST_F(Program, VersionIsTheProjectVersion) {
  ProgramRun run = Vortello("--version");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.lines, std::vector<std::string>{"vortello " VORTELLO_VERSION});
}
