// The console's commands and the Tab completion over the command table.
// Output starts at ConCurLine, so the first output line replaces the echoed
// command; commands of several lines advance ConCurLine between them.
#include <array>
#include <string>
#include <vector>

#include "core/console/console.h"
#include "core/model/cp1251.h"
#include "core/port.h"
#include "core/product.h"

namespace zarvek {

namespace {

constexpr const char* kHiddenCommand = "favt";

void Say(ConsoleState& c, const std::string& text) {
  AddToConsole(c, c.ConCurLine, c.ConPrompt + text);
}

// Lines after the first go below it.
void SayLines(ConsoleState& c, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) ++c.ConCurLine;
    Say(c, lines[i]);
  }
}

void Help(ConsoleState& c, Port&) {
  SayLines(c, {"Enter [list] to view all commands.", "Use [PageUp], [PageDown] to scroll console.",
               "[Tab] - auto complete command."});
}

void List(ConsoleState& c, Port&) {
  std::vector<std::string> names;
  for (const std::string& command : c.ConCommands) {
    if (!command.empty() && command != kHiddenCommand) names.push_back(command);
  }
  SayLines(c, names);
}

void Clear(ConsoleState& c, Port& ui) {
  c.ConCurLine = c.ConVisibleLines - 1;
  c.ConViewLine = c.ConCurLine;
  for (std::string& line : c.ConLines) line.clear();
  c.txtConsole.clear();
  ui.Refresh(View::Console);
}

// Below the echoed command; at the end of a full log, above it.
void Unknown(ConsoleState& c) {
  ++c.ConCurLine;
  if (c.ConCurLine > kConLines) c.ConCurLine = kConLines - 1;
  AddToConsole(c, c.ConCurLine, "Unknown command \"" + c.ConInput + "\"");
}

struct Command {
  const char* name;
  void (*run)(ConsoleState&, Port&);
};

const std::array<Command, 8> kCommands = {{
    {"ver", [](ConsoleState& c, Port&) { Say(c, kVersion); }},
    {"time", [](ConsoleState& c, Port& ui) { Say(c, "time is " + ui.TimeText()); }},
    {"date", [](ConsoleState& c, Port& ui) { Say(c, "date is " + ui.DateText()); }},
    {"dpi", [](ConsoleState& c, Port& ui) { Say(c, "dpi=" + std::to_string(ui.ScreenDpi())); }},
    {"favt", [](ConsoleState& c, Port&) { Say(c, "Brambleton [56/93]::(1995-2001)"); }},
    {"help", Help},
    {"list", List},
    {"clear", Clear},
}};

}  // namespace

void AnalyseConsoleWord(ConsoleState& c, Port& ui) {
  c.ConInput = std::string(TrimBlanks(c.ConInput));
  if (c.ConInput.empty()) return Say(c, "");
  for (const Command& command : kCommands) {
    if (c.ConInput == command.name) return command.run(c, ui);
  }
  Unknown(c);
}

// For each command in table order, n runs from the input's length to the
// command's; while the first n characters agree the input becomes the
// command. So a typed prefix becomes the first command that starts with it.
void CompleteConsoleWord(ConsoleState& c) {
  for (const std::string& command : c.ConCommands) {
    const std::string lower = LowerCase1251(command);
    for (std::size_t n = c.ConInput.size(); n <= command.size(); ++n) {
      if (LowerCase1251(c.ConInput.substr(0, n)) != lower.substr(0, n)) break;
      c.ConInput = lower;
    }
  }
}

}  // namespace zarvek
