// The console's commands and the Tab completion over the command table.
// Output starts at ConCurLine, so the first output line replaces the echoed
// command; commands of several lines advance ConCurLine between them.
#include <array>
#include <string>
#include <vector>

#include "core/console/console.h"
#include "core/model/cp1251.h"
#include "core/product.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr const char* kHiddenCommand = "favt";

void Say(Zarvek& z, const std::string& text) {
  AddToConsole(z, z.ConCurLine, z.ConPrompt + text);
}

// Lines after the first go below it.
void SayLines(Zarvek& z, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) ++z.ConCurLine;
    Say(z, lines[i]);
  }
}

void Help(Zarvek& z) {
  SayLines(z, {"Enter [list] to view all commands.", "Use [PageUp], [PageDown] to scroll console.",
               "[Tab] - auto complete command."});
}

void List(Zarvek& z) {
  std::vector<std::string> names;
  for (const std::string& command : z.ConCommands) {
    if (!command.empty() && command != kHiddenCommand) names.push_back(command);
  }
  SayLines(z, names);
}

void Clear(Zarvek& z) {
  z.ConCurLine = z.ConVisibleLines - 1;
  z.ConViewLine = z.ConCurLine;
  for (std::string& line : z.ConLines) line.clear();
  z.txtConsole.clear();
  z.ui.Refresh(View::Console);
}

// Below the echoed command; at the end of a full log, above it.
void Unknown(Zarvek& z) {
  ++z.ConCurLine;
  if (z.ConCurLine > kConLines) z.ConCurLine = kConLines - 1;
  AddToConsole(z, z.ConCurLine, "Unknown command \"" + z.ConInput + "\"");
}

struct Command {
  const char* name;
  void (*run)(Zarvek&);
};

const std::array<Command, 8> kCommands = {{
    {"ver", [](Zarvek& z) { Say(z, kVersion); }},
    {"time", [](Zarvek& z) { Say(z, "time is " + z.ui.TimeText()); }},
    {"date", [](Zarvek& z) { Say(z, "date is " + z.ui.DateText()); }},
    {"dpi", [](Zarvek& z) { Say(z, "dpi=" + std::to_string(z.ui.ScreenDpi())); }},
    {"favt", [](Zarvek& z) { Say(z, "Brambleton [56/93]::(1995-2001)"); }},
    {"help", Help},
    {"list", List},
    {"clear", Clear},
}};

}  // namespace

void AnalyseConsoleWord(Zarvek& z) {
  z.ConInput = std::string(TrimBlanks(z.ConInput));
  if (z.ConInput.empty()) return Say(z, "");
  for (const Command& command : kCommands) {
    if (z.ConInput == command.name) return command.run(z);
  }
  Unknown(z);
}

// For each command in table order, n runs from the input's length to the
// command's; while the first n characters agree the input becomes the
// command. So a typed prefix becomes the first command that starts with it.
void CompleteConsoleWord(Zarvek& z) {
  for (const std::string& command : z.ConCommands) {
    const std::string lower = LowerCase1251(command);
    for (std::size_t n = z.ConInput.size(); n <= command.size(); ++n) {
      if (LowerCase1251(z.ConInput.substr(0, n)) != lower.substr(0, n)) break;
      z.ConInput = lower;
    }
  }
}

}  // namespace zarvek
