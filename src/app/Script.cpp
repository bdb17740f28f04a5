/*
 * Reads a script into a list of commands, then carries them out on the engine and prints JSON
 * lines. Parse splits each line into words and picks the table row whose check accepts them; it
 * keeps only that row's index with the words. Run later calls the row's handler without checking
 * again, so the handlers index and convert their words on the strength of that check. Handlers
 * share one Runner, which holds the target, the backend, the output and the cursors of what was
 * already printed. Input commands only queue events; time passes only in the commands that run
 * frames.
 */
#include "app/Script.h"

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>

#include "app/Json.h"
#include "app/Numbers.h"
#include "engine/Ads.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "gui/Gui.h"

// Sections: words and numbers; output; the command table; parsing and running.

namespace {

using Args = std::vector<std::string>;

// Names are matched exactly, in lower case. The back key is not here because the `back` command
// queues it itself. The `key` check looks a name up before its handler does, so the handler's find
// cannot miss.
const std::map<std::string, platform::Key, std::less<>> KEYS = {
    {"backspace", platform::Key::Backspace}, {"delete", platform::Key::Delete},
    {"enter", platform::Key::Enter},         {"tab", platform::Key::Tab},
    {"left", platform::Key::Left},           {"right", platform::Key::Right},
    {"home", platform::Key::Home},           {"end", platform::Key::End},
    {"escape", platform::Key::Escape},
};

// --- Words and numbers -----------------------------------------------------------------------

// Splits into words; a word in double quotes may hold blanks, \" and \\.
bool Words(std::string_view text, std::vector<std::string>& words, std::string& error) {
  // `i` always stands at the first character not yet used. Each pass either skips one blank or
  // takes one whole word.
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    std::string word;
    if (text[i] == '"') {
      ++i;
      bool closed = false;
      for (; i < text.size(); ++i) {
        // A backslash takes the next character as it stands, whatever it is, so \" gives a quote
        // and \n gives the letter n. A backslash at the very end of the text has nothing to take
        // and counts as itself.
        if (text[i] == '\\' && i + 1 < text.size()) {
          word += text[++i];
        } else if (text[i] == '"') {
          closed = true;
          // The break skips the loop's own ++i, so the closing quote is stepped over here;
          // otherwise it would open a new word.
          ++i;
          break;
        } else {
          word += text[i];
        }
      }
      if (!closed) {
        error = "a quoted word is not closed";
        return false;
      }
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') word += text[i++];
    }
    // An empty pair of quotes still gives a word, the empty one, which is how `pref set KEY string
    // ""` stores an empty text.
    words.push_back(std::move(word));
  }
  return true;
}

// Used by the checks, which need only the verdict; the handlers read the number again with
// ToFloat.
bool IsFinite(const std::string& s) {
  float v;
  return ReadFloat(s, v);
}

// Both words are finite numbers.
bool IsPosition(const Args& a) { return a.size() == 2 && IsFinite(a[0]) && IsFinite(a[1]); }

// A size in whole pixels, each side from 1 to what the screen's int holds.
bool IsScreenSide(const std::string& s) {
  int v = 0;
  return ReadInteger(s, v) && v > 0;
}

// The reset matters because a failed ReadFloat may already have written to `v`, as it does for
// "inf".
float ToFloat(const std::string& s) {
  float v = 0.0f;
  if (!ReadFloat(s, v)) v = 0.0f;
  return v;
}

// Meant for text that a check has already read as the same T, since the verdict is dropped here: a
// number too big for T would come out as 0.
template <typename T>
T ToInteger(const std::string& s) {
  T v = 0;
  ReadInteger(s, v);
  return v;
}

// --- Output ----------------------------------------------------------------------------------

std::string_view KindName(gui::ElementKind kind) {
  // Window leaves by the break, so one return serves both it and a value that matches no
  // enumerator.
  switch (kind) {
    case gui::ElementKind::Label: return "label";
    case gui::ElementKind::Button: return "button";
    case gui::ElementKind::Box: return "box";
    case gui::ElementKind::Texture: return "texture";
    case gui::ElementKind::TextArea: return "textarea";
    case gui::ElementKind::Window: break;
  }
  return "window";
}

// Writes only the value; the caller must have written the field's name just before, or the line is
// not valid JSON.
void PrintValue(JsonLine& line, const platform::PrefValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    line.String(*text);
  } else if (const auto* number = std::get_if<int32_t>(&value)) {
    line.Int(*number);
  } else {
    // std::get throws when the variant holds something other than a float, so a further type of
    // preference needs its own branch above.
    line.Number(std::get<float>(value));
  }
}

// Cursors into the target's records: each output command prints what came since its last use.
struct Cursors {
  // Each cursor is the index of the first record not yet printed, so a record must only grow while
  // a script runs; entries removed from its front would make later ones be skipped.
  size_t log = 0;
  size_t links = 0;
  size_t sounds = 0;
  size_t ads = 0;
};

// What running commands needs: where input goes, where output goes, what was printed already.
struct Runner {
  // Holds references only, so the target, stream and backend must outlive it. Run makes one for
  // each call, which puts the cursors back to 0.
  platform::ScriptTarget& target;
  std::ostream& out;
  platform::Backend& backend;
  Cursors seen;
};

// An event with 0 frames ahead arrives in the next frame, and 1 means the frame after that.
void Queue(Runner& r, platform::InputEvent event, int framesAhead = 0) { r.target.QueueEvent(event, framesAhead); }

// Needs two words that passed IsPosition; it indexes both without looking at the size.
void QueuePointer(Runner& r, platform::InputType type, const Args& a) {
  Queue(r, platform::PointerEvent(type, {ToFloat(a[0]), ToFloat(a[1])}));
}

// The down event is queued first, so that even with both in the same frame the key goes down
// before it comes up.
void QueueKey(Runner& r, platform::Key key, int upFramesAhead) {
  Queue(r, platform::KeyEvent(platform::InputType::KeyDown, key));
  Queue(r, platform::KeyEvent(platform::InputType::KeyUp, key), upFramesAhead);
}

// Frames run until `done`, or until the game has quit.
template <typename Done>
void RunFramesUntil(Runner& r, Done done) {
  while (!r.backend.QuitRequested() && !done()) engine::Engine::RunFrame();
}

// --- The command table -----------------------------------------------------------------------
// One row per form of a command: its name, its arguments as the README writes them, one line of
// help, and the check and the handler of that form. A line is the first form whose check takes
// its words; `what` (of a command's first form) says what the command takes when none does.

struct CommandForm {
  // The two functions are plain pointers, so a row's lambdas capture nothing and take what they
  // need from Runner and the words. Forms of one command repeat its name, and FindForm tries them
  // in table order.
  std::string_view name;
  std::string_view arguments;
  std::string_view help;
  std::string_view what;
  bool (*check)(const Args&);
  void (*run)(Runner&, const Args&);
};

// Makes stray words an error instead of ignoring them: `dump 1` fails with "dump takes nothing:
// dump".
bool NoArguments(const Args& a) { return a.empty(); }

// clang-format off
const CommandForm COMMANDS[] = {
    // Time.
    {"frames", "N", "run N frames (1/60 s each, or 1/N of --frame-rate N)", "a count",
     [](const Args& a) { long n = 0; return a.size() == 1 && ReadInteger(a[0], n) && n >= 0; },
     [](Runner& r, const Args& a) {
       // The count is tested before each frame and then lowered: for 2 the tests see 2, 1 and 0,
       // so two frames run, and for 0 none does. Frames also stop early once the game has quit.
       long left = ToInteger<long>(a[0]);
       RunFramesUntil(r, [&] { return left-- <= 0; });
     }},
    {"seconds", "S", "run frames until S more seconds have passed", "a duration",
     [](const Args& a) { return a.size() == 1 && IsFinite(a[0]) && ToFloat(a[0]) >= 0; },
     [](Runner& r, const Args& a) {
       // The end is fixed before the first frame, and only whole frames run, so the time may pass
       // it: with frames of 1/60 s, `seconds 0.01` runs one frame. `seconds 0` runs none.
       float until = engine::Time::Now() + ToFloat(a[0]);
       RunFramesUntil(r, [&] { return engine::Time::Now() >= until; });
     }},
    // Input, delivered in the next frame.
    {"tap", "X Y", "pointer down and up at (X, Y), both in the next frame", "a position", IsPosition,
     [](Runner& r, const Args& a) {
       // The down must be queued ahead of the up, as both go into the same frame.
       QueuePointer(r, platform::InputType::PointerDown, a);
       QueuePointer(r, platform::InputType::PointerUp, a);
     }},
    {"down", "X Y", "pointer down in the next frame", "a position", IsPosition,
     [](Runner& r, const Args& a) { QueuePointer(r, platform::InputType::PointerDown, a); }},
    {"up", "X Y", "pointer up in the next frame", "a position", IsPosition,
     [](Runner& r, const Args& a) { QueuePointer(r, platform::InputType::PointerUp, a); }},
    {"move", "X Y", "pointer move in the next frame", "a position", IsPosition,
     [](Runner& r, const Args& a) { QueuePointer(r, platform::InputType::PointerMove, a); }},
    {"back", "", "the back key: down in the next frame, up in the one after", "nothing", NoArguments,
     [](Runner& r, const Args&) { QueueKey(r, platform::Key::Back, 1); }},
    {"key", "NAME", "a key down and up in the next frame",
     "one of backspace, delete, enter, left, right, home, end, escape",
     [](const Args& a) { return a.size() == 1 && KEYS.count(a[0]) > 0; },
     [](Runner& r, const Args& a) { QueueKey(r, KEYS.find(a[0])->second, 0); }},
    {"type", "TEXT", "the rest of the line as typed text", "text", [](const Args&) { return true; },
     [](Runner& r, const Args& a) {
       // The check accepts anything because Parse gives this command exactly one word, the raw
       // rest of the line, empty when there is none. That is what makes a[0] valid here.
       platform::InputEvent event;
       event.type = platform::InputType::Text;
       event.text = a[0];
       Queue(r, event);
     }},
    // The world around the game.
    {"resize", "W H", "a new screen size (from the next frame)",
     "a size in whole pixels from 1 to 2147483647",
     [](const Args& a) { return a.size() == 2 && IsScreenSide(a[0]) && IsScreenSide(a[1]); },
     [](Runner& r, const Args& a) { r.target.SetScreen(ToInteger<int>(a[0]), ToInteger<int>(a[1])); }},
    {"lang", "CODE", "a new system language", "a language code", [](const Args& a) { return a.size() == 1; },
     [](Runner& r, const Args& a) { r.target.SetSystemLanguage(a[0]); }},
    {"ads", "default|rewardedVideo ready|unready", "force a placement's readiness from now on", "",
     [](const Args& a) {
       // The first word keeps the forms of `ads` apart: a placement name here, "result" in the
       // next form, and no words at all in the one that prints.
       return a.size() == 2 && (a[0] == "default" || a[0] == "rewardedVideo") && (a[1] == "ready" || a[1] == "unready");
     },
     [](Runner&, const Args& a) { engine::Ads::ForceReady(a[0], a[1] == "ready"); }},
    {"ads", "result finished|skipped|failed", "the result of the next video shown (it ends at the next frame)", "",
     [](const Args& a) {
       return a.size() == 2 && a[0] == "result" && (a[1] == "finished" || a[1] == "skipped" || a[1] == "failed");
     },
     [](Runner&, const Args& a) {
       // The check lets just three words through, so the last branch can stand for "failed"
       // without a test.
       engine::Ads::ForceNextResult(a[1] == "finished"  ? engine::ShowResult::Finished
                                    : a[1] == "skipped" ? engine::ShowResult::Skipped
                                                        : engine::ShowResult::Failed);
     }},
    {"pref", "set KEY string|int|float VALUE",
     "write the preference store (an int from -2147483648 to 2147483647, a finite float)", "",
     [](const Args& a) {
       // `i` only receives the trial reading; the handler converts again to the same int32_t. A
       // string value may be anything, but an int such as 2147483648 is refused here, while the
       // script is parsed.
       int32_t i = 0;
       return a.size() == 4 && a[0] == "set" &&
              (a[2] == "string" || (a[2] == "int" && ReadInteger(a[3], i)) || (a[2] == "float" && IsFinite(a[3])));
     },
     [](Runner&, const Args& a) {
       if (a[2] == "string") {
         engine::Prefs::SetString(a[1], a[3]);
       } else if (a[2] == "int") {
         engine::Prefs::SetInt(a[1], ToInteger<int32_t>(a[3]));
       } else {
         engine::Prefs::SetFloat(a[1], ToFloat(a[3]));
       }
     }},
    {"pref", "delete-all", "erase every preference", "",
     [](const Args& a) { return a.size() == 1 && a[0] == "delete-all"; },
     [](Runner&, const Args&) { engine::Prefs::DeleteAll(); }},
    {"screenshot", "PATH", "save the last frame as PNG (desktop backend only)", "a file",
     [](const Args& a) { return a.size() == 1; },
     [](Runner& r, const Args& a) {
       // A failed save is reported in the output with its reason and does not stop the script.
       std::string reason;
       bool saved = r.target.Screenshot(a[0], reason);
       JsonLine line("screenshot");
       line.Field("path").String(a[0]).Field("saved").Bool(saved);
       if (!saved) line.Field("reason").String(reason);
       r.out << line.Done() << '\n';
     }},
    // Output: JSON lines.
    {"dump", "", "print each element drawn in the last repaint pass", "nothing", NoArguments,
     [](Runner& r, const Args&) { r.out << DumpElementsJson(); }},
    {"scene", "", "print the current scene, its frames, the total frames and the time", "nothing", NoArguments,
     [](Runner& r, const Args&) {
       // The chain works on a temporary that lives until the end of the whole statement; Done
       // copies the text out, so no reference outlives it.
       r.out << JsonLine("scene").Field("name").String(engine::Scenes::Current())
                    .Field("frames").Int(engine::Scenes::FramesInScene())
                    .Field("totalFrames").Int(engine::Time::FrameCount())
                    .Field("time").Number(engine::Time::Now()).Done() << '\n';
     }},
    {"prefs", "", "print each stored preference with its type", "nothing", NoArguments,
     [](Runner& r, const Args&) {
       for (const platform::PrefEntry& entry : engine::Prefs::Entries()) {
         JsonLine line("prefs");
         line.Field("key").String(entry.key).Field("type").String(platform::PrefTypeName(entry.value));
         // Field returns the same line, so the name is written before PrintValue adds the value
         // after it.
         PrintValue(line.Field("value"), entry.value);
         r.out << line.Done() << '\n';
       }
     }},
    {"log", "", "print the debug log lines since the last log", "nothing", NoArguments,
     [](Runner& r, const Args&) {
       // The loop moves the stored cursor itself: with 3 lines logged the first `log` prints 0 to
       // 2 and leaves 3, and a second one prints nothing until more arrive.
       const auto& lines = r.target.LogLines();
       for (; r.seen.log < lines.size(); ++r.seen.log) {
         const platform::LogLine& l = lines[r.seen.log];
         // Any level other than Error is printed as "info".
         r.out << JsonLine("log").Field("level").String(l.level == platform::LogLevel::Error ? "error" : "info")
                      .Field("text").String(l.text).Done() << '\n';
       }
     }},
    {"links", "", "print the links opened since the last links", "nothing", NoArguments,
     [](Runner& r, const Args&) {
       const auto& links = r.target.Links();
       for (; r.seen.links < links.size(); ++r.seen.links) {
         r.out << JsonLine("links").Field("url").String(links[r.seen.links]).Done() << '\n';
       }
     }},
    {"sounds", "", "print the clips played since the last sounds", "nothing", NoArguments,
     [](Runner& r, const Args&) {
       const auto& sounds = r.target.Sounds();
       for (; r.seen.sounds < sounds.size(); ++r.seen.sounds) {
         const platform::SoundPlayed& s = sounds[r.seen.sounds];
         r.out << JsonLine("sounds").Field("clip").String(s.clip).Field("muted").Bool(s.muted).Done() << '\n';
       }
     }},
    {"ads", "", "print the videos asked for since the last ads", "", NoArguments,
     [](Runner& r, const Args&) {
       // This record belongs to the engine's video service, not to the target, but its cursor
       // works like the others.
       const auto& shows = engine::Ads::ShowsRequested();
       for (; r.seen.ads < shows.size(); ++r.seen.ads) {
         r.out << JsonLine("ads").Field("placement").String(shows[r.seen.ads].placement)
                      .Field("time").Number(shows[r.seen.ads].time).Done() << '\n';
       }
     }},
    {"indicator", "", "print whether the activity indicator has been started", "nothing", NoArguments,
     [](Runner& r, const Args&) {
       r.out << JsonLine("indicator").Field("started").Bool(r.target.IndicatorStarted()).Done() << '\n';
     }},
    {"quit", "", "print whether the game has quit", "nothing", NoArguments,
     [](Runner& r, const Args&) {
       // Still answers after the game has quit, because Run goes on calling handlers and only the
       // frame loops stop.
       r.out << JsonLine("quit").Field("quit").Bool(r.backend.QuitRequested()).Done() << '\n';
     }},
};
// clang-format on

std::string Usage(const CommandForm& form) {
  // Leaves out the blank when a form has no arguments, so that error messages and the help column
  // get no trailing space.
  return form.arguments.empty() ? std::string(form.name) : std::string(form.name) + " " + std::string(form.arguments);
}

// The form of the table that takes the command's words, or null with what is wrong in `error`.
const CommandForm* FindForm(const ScriptCommand& c, std::string& error) {
  // `first` stays null when no row has the name, which tells an unknown command from wrong words.
  // For wrong words the usages of all its forms are joined: a bare `pref` gives "pref takes: pref
  // set KEY string|int|float VALUE, pref delete-all".
  const CommandForm* first = nullptr;
  std::string usages;
  for (const CommandForm& form : COMMANDS) {
    if (form.name != c.name) continue;
    if (form.check(c.args)) return &form;
    if (!first) first = &form;
    usages += (usages.empty() ? "" : ", ") + Usage(form);
  }
  if (!first) {
    error = "unknown command \"" + c.name + "\"";
  } else {
    error = c.name + " takes" + (first->what.empty() ? "" : " " + std::string(first->what)) + ": " + usages;
  }
  return nullptr;
}

}  // namespace

// --- Parsing and running -----------------------------------------------------------------------

std::string ScriptUsage() {
  // Wide enough for the longest form, "  ads default|rewardedVideo ready|unready", whose 41
  // characters leave one blank before the help. A longer form would keep its one blank but push
  // its help out of line.
  constexpr size_t COLUMN = 42;
  std::string text = "script commands (--script FILE; one a line, # starts a comment):\n";
  for (const CommandForm& form : COMMANDS) {
    std::string left = "  " + Usage(form);
    left.resize(std::max(left.size() + 1, COLUMN), ' ');
    text += left + std::string(form.help) + "\n";
  }
  return text;
}

bool Script::Parse(std::istream& in, std::string& error) {
  // Drops the commands of an earlier parse. After a failure the list holds the lines before the
  // bad one, so Run should follow only a true result.
  commands_.clear();
  std::string text;
  // The count goes up for blank and comment lines too, so the number in an error is the line's
  // place in the file.
  for (int line = 1; std::getline(in, text); ++line) {
    // Files with Windows line ends leave a '\r' that getline keeps; it would otherwise become part
    // of the last word or of the typed text.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    size_t start = text.find_first_not_of(" \t");
    // '#' starts a comment only as the first character after the blanks. After a command it is an
    // ordinary word, so `tap 1 2 # x` is refused.
    if (start == std::string::npos || text[start] == '#') continue;
    ScriptCommand command;
    command.line = line;
    size_t nameEnd = text.find_first_of(" \t", start);
    // With no blank after the name, nameEnd is npos and the length is far too large; substr cuts
    // it at the end of the text.
    command.name = text.substr(start, nameEnd - start);
    // Skips just one separator, so in `type  hi` the second blank is part of the typed text. Other
    // commands lose extra blanks in Words.
    std::string rest = nameEnd == std::string::npos ? "" : text.substr(nameEnd + 1);
    std::string problem;
    if (command.name == "type") {
      // The rest of the line is the text, as it stands.
      command.args.push_back(rest);
    } else if (!Words(rest, command.args, problem)) {
      error = "line " + std::to_string(line) + ": " + problem;
      return false;
    }
    const CommandForm* form = FindForm(command, problem);
    if (!form) {
      error = "line " + std::to_string(line) + ": " + problem;
      return false;
    }
    // FindForm's pointer is into COMMANDS, so the subtraction gives the row number, which the
    // header can hold without knowing the row's type.
    command.form = static_cast<size_t>(form - COMMANDS);
    commands_.push_back(std::move(command));
  }
  return true;
}

std::string DumpElementsJson() {
  std::string lines;
  // With no elements the result is an empty string, not an empty JSON line.
  for (const gui::Element& e : gui::LastElements()) {
    JsonLine line("dump");
    line.Field("kind").String(KindName(e.kind)).Field("text").String(e.text);
    line.Field("rect").Numbers({e.rect.x, e.rect.y, e.rect.width, e.rect.height});
    line.Field("texture");
    // An element without a texture prints null rather than "", and a negative window index below
    // is printed as null in the same way.
    e.texture.empty() ? line.Null() : line.String(e.texture);
    line.Field("rotation").Number(e.rotation).Field("pivot").Numbers({e.pivot.x, e.pivot.y});
    line.Field("fontSize").Int(e.fontSize).Field("color").Numbers({e.color.r, e.color.g, e.color.b, e.color.a});
    line.Field("window");
    e.window < 0 ? line.Null() : line.Int(e.window);
    lines += line.Done();
    lines += '\n';
  }
  return lines;
}

void Script::Run(platform::ScriptTarget& target, std::ostream& out) {
  Runner runner{target, out, engine::Platform::Backend(), {}};
  // The rows were chosen and checked in Parse. Once the game has quit, `frames` and `seconds`
  // return at once, while the remaining commands are still called and can print the final state.
  for (const ScriptCommand& c : commands_) COMMANDS[c.form].run(runner, c.args);
  out.flush();
}
