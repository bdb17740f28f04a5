#include "app/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <map>
#include <ostream>

#include "app/Json.h"
#include "engine/Ads.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "gui/Gui.h"

namespace {

// --- Parsing ---------------------------------------------------------------------------------

const std::map<std::string, platform::Key, std::less<>> KEYS = {
    {"backspace", platform::Key::Backspace},
    {"delete", platform::Key::Delete},
    {"enter", platform::Key::Enter},
    {"left", platform::Key::Left},
    {"right", platform::Key::Right},
    {"home", platform::Key::Home},
    {"end", platform::Key::End},
    {"escape", platform::Key::Escape},
};

// Splits into words; a word in double quotes may hold blanks, \" and \\.
bool Words(std::string_view text, std::vector<std::string>& words, std::string& error) {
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
        if (text[i] == '\\' && i + 1 < text.size()) {
          word += text[++i];
        } else if (text[i] == '"') {
          closed = true;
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
    words.push_back(std::move(word));
  }
  return true;
}

// The whole of `s` as a float. A standard library without floating-point from_chars (the web
// build's) reads it with strtof instead.
bool ReadFloat(const std::string& s, float& v) {
#ifdef __cpp_lib_to_chars
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
#else
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isspace(static_cast<unsigned char>(s[0])) == 0;
#endif
}

// The whole of `s` as a whole number in [min, max]; a number the program cannot hold is not one.
bool IsInteger(const std::string& s, long min, long max) {
  long v;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= min && v <= max;
}

bool IsFinite(const std::string& s) {
  float v;
  return ReadFloat(s, v) && std::isfinite(v);
}

float ToFloat(const std::string& s) {
  float v = 0.0f;
  if (!ReadFloat(s, v)) v = 0.0f;
  return v;
}

long ToLong(const std::string& s) {
  long v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

constexpr long INT_MAX_VALUE = std::numeric_limits<int32_t>::max();
constexpr long INT_MIN_VALUE = std::numeric_limits<int32_t>::min();

// What is wrong with a command, or "" when it is well formed.
std::string Check(const ScriptCommand& c) {
  const auto& a = c.args;
  auto count = [&](size_t n) { return a.size() == n; };
  auto finite = [&] {
    for (const std::string& word : a) {
      if (!IsFinite(word)) return false;
    }
    return true;
  };
  const std::string& n = c.name;
  if (n == "frames") {
    return count(1) && IsInteger(a[0], 0, std::numeric_limits<long>::max()) ? "" : "frames takes a count: frames N";
  }
  if (n == "seconds") {
    return count(1) && finite() && ToFloat(a[0]) >= 0 ? "" : "seconds takes a duration: seconds S";
  }
  if (n == "tap" || n == "down" || n == "up" || n == "move") {
    return count(2) && finite() ? "" : n + " takes a position: " + n + " X Y";
  }
  if (n == "back" || n == "dump" || n == "scene" || n == "prefs" || n == "log" || n == "links" || n == "sounds" ||
      n == "indicator" || n == "quit") {
    return a.empty() ? "" : n + " takes nothing";
  }
  if (n == "key")
    return count(1) && KEYS.count(a[0]) ? ""
                                        : "key takes one of backspace, delete, enter, left, right, home, end, escape";
  if (n == "type") return "";
  if (n == "resize") {
    return count(2) && IsInteger(a[0], 1, INT_MAX_VALUE) && IsInteger(a[1], 1, INT_MAX_VALUE)
               ? ""
               : "resize takes a size in whole pixels from 1 to " + std::to_string(INT_MAX_VALUE) + ": resize W H";
  }
  if (n == "lang") return count(1) ? "" : "lang takes a language code: lang it";
  if (n == "screenshot") return count(1) ? "" : "screenshot takes a file: screenshot PATH";
  if (n == "ads") {
    if (a.empty()) return "";
    if (count(2) && a[0] == "result" && (a[1] == "finished" || a[1] == "skipped" || a[1] == "failed")) return "";
    if (count(2) && (a[0] == "default" || a[0] == "rewardedVideo") && (a[1] == "ready" || a[1] == "unready")) {
      return "";
    }
    return "ads takes: ads PLACEMENT ready|unready, ads result finished|skipped|failed, or nothing";
  }
  if (n == "pref") {
    if (count(1) && a[0] == "delete-all") return "";
    if (count(4) && a[0] == "set") {
      if (a[2] == "string") return "";
      if (a[2] == "int" && IsInteger(a[3], INT_MIN_VALUE, INT_MAX_VALUE)) return "";
      if (a[2] == "float" && IsFinite(a[3])) return "";
    }
    return "pref takes: pref set KEY string|int|float VALUE (an int from " + std::to_string(INT_MIN_VALUE) + " to " +
           std::to_string(INT_MAX_VALUE) + "), or pref delete-all";
  }
  return "unknown command \"" + n + "\"";
}

}  // namespace

bool Script::Parse(std::istream& in, std::string& error) {
  commands_.clear();
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos || text[start] == '#') continue;
    ScriptCommand command;
    command.line = line;
    size_t nameEnd = text.find_first_of(" \t", start);
    command.name = text.substr(start, nameEnd - start);
    std::string rest = nameEnd == std::string::npos ? "" : text.substr(nameEnd + 1);
    std::string problem;
    if (command.name == "type") {
      // The rest of the line is the text, as it stands.
      command.args.push_back(rest);
    } else if (!Words(rest, command.args, problem)) {
      error = "line " + std::to_string(line) + ": " + problem;
      return false;
    }
    if (problem.empty()) problem = Check(command);
    if (!problem.empty()) {
      error = "line " + std::to_string(line) + ": " + problem;
      return false;
    }
    commands_.push_back(std::move(command));
  }
  return true;
}

// --- Running -----------------------------------------------------------------------------------

namespace {

std::string_view KindName(gui::ElementKind kind) {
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

platform::InputEvent Pointer(platform::InputType type, const ScriptCommand& c) {
  return platform::PointerEvent(type, {ToFloat(c.args[0]), ToFloat(c.args[1])});
}

void PrintValue(JsonLine& line, const platform::PrefValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    line.String(*text);
  } else if (const auto* number = std::get_if<int32_t>(&value)) {
    line.Int(*number);
  } else {
    line.Number(std::get<float>(value));
  }
}

// Cursors into the target's records: each output command prints what came since its last use.
struct Cursors {
  size_t log = 0;
  size_t links = 0;
  size_t sounds = 0;
  size_t ads = 0;
};

}  // namespace

std::string DumpElementsJson() {
  std::string lines;
  for (const gui::Element& e : gui::LastElements()) {
    JsonLine line("dump");
    line.Field("kind").String(KindName(e.kind)).Field("text").String(e.text);
    line.Field("rect").Numbers({e.rect.x, e.rect.y, e.rect.width, e.rect.height});
    line.Field("texture");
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
  platform::Backend& backend = engine::Platform::Backend();
  Cursors seen;
  for (const ScriptCommand& c : commands_) {
    const std::string& n = c.name;
    const auto& a = c.args;
    if (n == "frames") {
      for (long i = ToLong(a[0]); i > 0 && !backend.QuitRequested(); --i) engine::Engine::RunFrame();
    } else if (n == "seconds") {
      float until = engine::Time::Now() + ToFloat(a[0]);
      while (!backend.QuitRequested() && engine::Time::Now() < until) engine::Engine::RunFrame();
    } else if (n == "tap") {
      target.QueueEvent(Pointer(platform::InputType::PointerDown, c), 0);
      target.QueueEvent(Pointer(platform::InputType::PointerUp, c), 0);
    } else if (n == "down") {
      target.QueueEvent(Pointer(platform::InputType::PointerDown, c), 0);
    } else if (n == "up") {
      target.QueueEvent(Pointer(platform::InputType::PointerUp, c), 0);
    } else if (n == "move") {
      target.QueueEvent(Pointer(platform::InputType::PointerMove, c), 0);
    } else if (n == "back") {
      target.QueueEvent(platform::KeyEvent(platform::InputType::KeyDown, platform::Key::Back), 0);
      target.QueueEvent(platform::KeyEvent(platform::InputType::KeyUp, platform::Key::Back), 1);
    } else if (n == "key") {
      platform::Key key = KEYS.find(a[0])->second;
      target.QueueEvent(platform::KeyEvent(platform::InputType::KeyDown, key), 0);
      target.QueueEvent(platform::KeyEvent(platform::InputType::KeyUp, key), 0);
    } else if (n == "type") {
      platform::InputEvent event;
      event.type = platform::InputType::Text;
      event.text = a[0];
      target.QueueEvent(event, 0);
    } else if (n == "resize") {
      target.SetScreen(static_cast<int>(ToLong(a[0])), static_cast<int>(ToLong(a[1])));
    } else if (n == "lang") {
      target.SetSystemLanguage(a[0]);
    } else if (n == "screenshot") {
      std::string reason;
      bool saved = target.Screenshot(a[0], reason);
      JsonLine line("screenshot");
      line.Field("path").String(a[0]).Field("saved").Bool(saved);
      if (!saved) line.Field("reason").String(reason);
      out << line.Done() << '\n';
    } else if (n == "ads" && !a.empty()) {
      if (a[0] == "result") {
        engine::Ads::ForceNextResult(a[1] == "finished"  ? engine::ShowResult::Finished
                                     : a[1] == "skipped" ? engine::ShowResult::Skipped
                                                         : engine::ShowResult::Failed);
      } else {
        engine::Ads::ForceReady(a[0], a[1] == "ready");
      }
    } else if (n == "pref") {
      if (a[0] == "delete-all") {
        engine::Prefs::DeleteAll();
      } else if (a[2] == "string") {
        engine::Prefs::SetString(a[1], a[3]);
      } else if (a[2] == "int") {
        engine::Prefs::SetInt(a[1], static_cast<int32_t>(ToLong(a[3])));
      } else {
        engine::Prefs::SetFloat(a[1], ToFloat(a[3]));
      }
    } else if (n == "dump") {
      out << DumpElementsJson();
    } else if (n == "scene") {
      out << JsonLine("scene")
                 .Field("name")
                 .String(engine::Scenes::Current())
                 .Field("frames")
                 .Int(engine::Scenes::FramesInScene())
                 .Field("totalFrames")
                 .Int(engine::Time::FrameCount())
                 .Field("time")
                 .Number(engine::Time::Now())
                 .Done()
          << '\n';
    } else if (n == "prefs") {
      for (const platform::PrefEntry& entry : engine::Prefs::Entries()) {
        JsonLine line("prefs");
        line.Field("key").String(entry.key).Field("type").String(platform::PrefTypeName(entry.value));
        PrintValue(line.Field("value"), entry.value);
        out << line.Done() << '\n';
      }
    } else if (n == "log") {
      const auto& lines = target.LogLines();
      for (; seen.log < lines.size(); ++seen.log) {
        const platform::LogLine& l = lines[seen.log];
        out << JsonLine("log")
                   .Field("level")
                   .String(l.level == platform::LogLevel::Error ? "error" : "info")
                   .Field("text")
                   .String(l.text)
                   .Done()
            << '\n';
      }
    } else if (n == "links") {
      const auto& links = target.Links();
      for (; seen.links < links.size(); ++seen.links) {
        out << JsonLine("links").Field("url").String(links[seen.links]).Done() << '\n';
      }
    } else if (n == "sounds") {
      const auto& sounds = target.Sounds();
      for (; seen.sounds < sounds.size(); ++seen.sounds) {
        const platform::SoundPlayed& s = sounds[seen.sounds];
        out << JsonLine("sounds").Field("clip").String(s.clip).Field("muted").Bool(s.muted).Done() << '\n';
      }
    } else if (n == "ads") {
      const auto& shows = engine::Ads::ShowsRequested();
      for (; seen.ads < shows.size(); ++seen.ads) {
        out << JsonLine("ads")
                   .Field("placement")
                   .String(shows[seen.ads].placement)
                   .Field("time")
                   .Number(shows[seen.ads].time)
                   .Done()
            << '\n';
      }
    } else if (n == "indicator") {
      out << JsonLine("indicator").Field("started").Bool(target.IndicatorStarted()).Done() << '\n';
    } else if (n == "quit") {
      out << JsonLine("quit").Field("quit").Bool(backend.QuitRequested()).Done() << '\n';
    }
  }
  out.flush();
}
