/*
 * Writes most port calls as '|'-separated lines into `calls`, in the order made, so that a test
 * can compare them afterwards. DoEvents and Refresh only raise counters, and each hook runs after
 * its call has been recorded or counted. Dialogs take their answers from queues the test fills and
 * fall back to a default once a queue is empty. The Messages functions parse the ShowMessage lines
 * back, so they depend on the layout written there.
 */
#include "support/recording_port.h"

#include <cstdio>

namespace zarvek::testing {

namespace {
// The mask leaves 24 bits, so the result is exactly six digits and fits the buffer with its final
// null: 0xFF becomes "0000FF".
std::string Hex(Rgb colour) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return buf;
}
}  // namespace

void RecordingPort::ShowMessage(const std::string& text, Rgb colour) {
  calls.push_back("ShowMessage|" + text + "|" + Hex(colour));
}

void RecordingPort::PlaySound(const std::string& file, bool wait) {
  calls.push_back("PlaySound|" + file + "|" + (wait ? "1" : "0"));
  if (onSound) onSound(file);
}

void RecordingPort::SleepMy(int ms) {
  calls.push_back("Sleep|" + std::to_string(ms));
  // The clock moves before the hook runs, so onYield already sees the time at the end of the wait.
  clockMs += ms;
  if (onYield) onYield();
}

void RecordingPort::DoEvents() {
  ++yields;
  if (onYield) onYield();
}

void RecordingPort::EnbDisMnu(MenuItem item, bool enable) {
  calls.push_back(std::string("EnbDisMnu|") + MenuItemName(item) + "|" + (enable ? "1" : "0"));
}

void RecordingPort::ShowStatistic() {
  calls.push_back("ShowStatistic");
}
void RecordingPort::ShowLettersStat() {
  calls.push_back("ShowLettersStat");
}
void RecordingPort::Refresh(View what) {
  ++refreshes;
  if (onRefresh) onRefresh(what);
}
void RecordingPort::ShowMenuPanel() {
  calls.push_back("ShowMenuPanel");
}
void RecordingPort::HideMenuPanel() {
  calls.push_back("HideMenuPanel");
}
void RecordingPort::HideFrmStatistic() {
  calls.push_back("HideFrmStatistic");
}
void RecordingPort::ShowMainWindow(bool visible) {
  calls.push_back(std::string("ShowMainWindow|") + (visible ? "1" : "0"));
}

MsgBoxAnswer RecordingPort::MessageBox(const std::string& text, MsgBoxKind kind,
                                       const std::string&) {
  calls.push_back("MessageBox|" + text);
  if (!msgBoxAnswers.empty()) {
    const MsgBoxAnswer answer = msgBoxAnswers.front();
    msgBoxAnswers.pop_front();
    return answer;
  }
  return kind == MsgBoxKind::YesNo ? MsgBoxAnswer::Yes : MsgBoxAnswer::Ok;
}

std::optional<std::string> RecordingPort::InputBox(const std::string& prompt,
                                                   const std::string& title,
                                                   const std::string& preset) {
  calls.push_back("InputBox|" + prompt + "|" + preset);
  lastInputTitle = title;
  // A queued nullopt counts as an answer and is returned as it is; only an empty queue gives the
  // preset.
  if (!inputAnswers.empty()) {
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
  }
  return preset;
}

void RecordingPort::Quit() {
  quit = true;
  calls.push_back("Quit");
}

std::vector<std::string> RecordingPort::CallsStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& c : calls) {
    // rfind with position 0 can match only at the start of the line; an empty prefix matches every
    // line.
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  }
  return out;
}

std::vector<std::string> RecordingPort::Messages() const {
  std::vector<std::string> out;
  for (const auto& c : CallsStartingWith("ShowMessage|")) {
    const auto first = c.find('|') + 1;
    // The text ends at the last '|', so a '|' inside it survives: "ShowMessage|a|b|FF0000" gives
    // "a|b".
    out.push_back(c.substr(first, c.rfind('|') - first));
  }
  return out;
}

std::vector<std::string> RecordingPort::Messages(Rgb colour) const {
  std::vector<std::string> out;
  // Compared as recorded digits, so bits of `colour` above the low 24 make no difference.
  const std::string tail = "|" + Hex(colour);
  for (const auto& c : CallsStartingWith("ShowMessage|")) {
    if (c.size() < tail.size() || c.compare(c.size() - tail.size(), tail.size(), tail) != 0)
      continue;
    const auto first = c.find('|') + 1;
    out.push_back(c.substr(first, c.size() - tail.size() - first));
  }
  return out;
}

}  // namespace zarvek::testing
