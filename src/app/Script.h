#pragma once
// The script language of the scripted program: one command a line, "#" starts a comment.
// A script is parsed whole before it runs, so a malformed line stops it before any frame.
// Commands are one table in Script.cpp (name, arguments, help line, check, handler), listed by
// `vortello --help` and in the README; output lines are JSON objects with a "cmd" field naming
// the command that printed them.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ScriptTarget.h"

struct ScriptCommand {
  int line = 0;
  std::string name;               // "frames", "tap", "pref", ...
  std::vector<std::string> args;  // its words; a quoted word arrives unquoted
  size_t form = 0;                // its form's row in the command table
};

// One line per form of each command: the command, its arguments and what it does.
std::string ScriptUsage();

// The `dump` command's output: one JSON line (ending in '\n') per element drawn in the last
// repaint pass, in draw order. The web page's test hook returns the same text.
std::string DumpElementsJson();

class Script {
 public:
  // Parses every line of `in`. False, with "line N: what is wrong" in `error`, at the first
  // malformed line.
  bool Parse(std::istream& in, std::string& error);
  // Runs the commands: frames on the engine, input and changes through `target`, output on
  // `out`. Running stops at the end, or once the game has quit.
  void Run(platform::ScriptTarget& target, std::ostream& out);

 private:
  std::vector<ScriptCommand> commands_;
};
