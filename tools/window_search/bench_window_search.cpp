// bench-window-search: the computer's search inside the game's window. Each
// saved position is searched through the real Qt port and the real main
// window on the offscreen platform, whose yields run the Qt event loop, and
// through the tools' quiet port, whose yields cost nothing; the
// straightforward scan then checks that every result is the same.
//
//   bench-window-search [--tactic T|all] [--repeat K] [--no-check] [--no-window]
//                       DICT SAVE...
//
// DICT is a word list, or a folder holding dict_eng.txt and dict_rus.txt, of
// which each position gets the one of its language.
//
// A search is what PCMove does after taking back stars and before laying:
// the stars are taken back first (their blinking is animation, not search);
// sleeps and the message line's frames cost nothing in both ports, as in
// zarvek-search; the window is painted before the search starts. Prints one
// line per search (milliseconds, the median of K runs) and, over all
// searches, the median, 90th percentile and maximum of both ports and the
// count of results the straightforward scan agrees with; exits 1 when one
// differs. With --no-window the port yields to the same event loop but draws
// no window: what remains is the cost of the yields alone, without the
// repaint the window asks for when the search enables it again.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/computer/ret_stars.h"
#include "core/move/main_window.h"
#include "core/storage/files.h"
#include "search_setup.h"
#include "shell/art/pictures.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"
#include "support/null_port.h"

namespace {

using namespace zarvek;

// The game's port with its own yield; the waits and the message line's
// frames, which pace the game rather than search, cost nothing.
class WindowPort : public shell::QtPort {
 public:
  void ShowMessage(const std::string&, Rgb) override {}
  void PlaySound(const std::string&, bool) override {}
  void SleepMy(int) override {}
};

struct Options {
  std::vector<int> tactics{3};
  int repeat = 9;
  bool check = true;
  bool window = true;
  std::string dict;
  std::vector<std::string> saves;
};

void Usage() {
  std::cerr << "usage: bench-window-search [--tactic T|all] [--repeat K] [--no-check] "
               "[--no-window] DICT SAVE...\n";
}

std::optional<int> Number(const std::string& text, int lo, int hi) {
  try {
    std::size_t used = 0;
    const int n = std::stoi(text, &used);
    if (used != text.size() || n < lo || n > hi) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::string value = i + 1 < argc ? argv[i + 1] : "";
    std::optional<int> n = 0;
    if (arg == "--tactic") {
      n = value == "all" ? 0 : Number(value, 0, 3);
      o.tactics = value == "all" ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{n.value_or(0)};
      ++i;
    } else if (arg == "--repeat") {
      n = Number(value, 1, 10000);
      o.repeat = n.value_or(1);
      ++i;
    } else if (arg == "--no-check") {
      o.check = false;
    } else if (arg == "--no-window") {
      o.window = false;
    } else if (!arg.empty() && arg[0] == '-') {
      n = std::nullopt;
    } else {
      files.push_back(arg);
    }
    if (!n) return std::nullopt;
  }
  if (files.size() < 2) return std::nullopt;
  o.dict = files.front();
  o.saves.assign(files.begin() + 1, files.end());
  return o;
}

// The move found as one text: word, place, captions and points.
std::string ResultText(const std::optional<Move>& m) {
  if (!m) return "none";
  return m->word + (m->vertical ? " V " : " H ") + std::to_string(m->line) + " " +
         std::to_string(m->begin) + " " + std::to_string(m->end) + " " + m->captions + " " +
         std::to_string(m->points);
}

struct Timed {
  double ms = 0;
  std::string result;
};

// One search of the position, stars taken back first; K runs, the median.
Timed Search(Zarvek& z, const SavedGame& game, const SetupSettings& settings, int repeat) {
  std::vector<double> ms;
  Timed timed;
  for (int k = 0; k < repeat; ++k) {
    PutPosition(z, game, settings);
    EnableMainWindow(z, z.ui, false);
    for (int i = 0; i < 3; ++i) PCRetStars(z, game.ActivePlayer);
    // The window shows the position before the search, as the message
    // line's frames in the game's search have it shown.
    z.ui.DoEvents();
    const auto start = std::chrono::steady_clock::now();
    bool stopped = false;
    const std::optional<Move> best = ComputerSearch(z, game.ActivePlayer, &stopped);
    const auto stop = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    timed.result = stopped ? "stopped" : ResultText(best);
  }
  std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
  timed.ms = ms[ms.size() / 2];
  return timed;
}

// The value below which the share `q` of the figures lies (nearest rank).
double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  const auto rank =
      static_cast<std::size_t>(std::max(1.0, q * static_cast<double>(v.size()) + 0.999999));
  return v[std::min(v.size(), rank) - 1];
}

void Summary(const char* name, const std::vector<double>& ms) {
  std::printf("%s: median %.3f ms, p90 %.3f ms, max %.3f ms over %zu searches\n", name,
              Quantile(ms, 0.5), Quantile(ms, 0.9), Quantile(ms, 1.0), ms.size());
}

std::string DictionaryOf(const std::string& dict, const SavedGame& game) {
  if (!std::filesystem::is_directory(dict)) return dict;
  const char* file =
      IsLanguage(game.FlagSelLanguage, Language::Russian) ? "dict_rus.txt" : "dict_eng.txt";
  return (std::filesystem::path(dict) / file).string();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::optional<Options> o = ParseOptions(argc, argv);
  if (!o) {
    Usage();
    return 2;
  }
  WindowPort port;
  Zarvek inWindow(port, 1);
  inWindow.FlagPlaySound = false;
  const shell::Pictures pictures = shell::MakePictures();
  shell::MainWindow window(inWindow, port, pictures);
  if (o->window) {
    port.Attach(&window);
    window.Start();
    window.show();
  }
  QApplication::processEvents();
  NullPort quiet;
  Zarvek inTool(quiet, 1);

  std::vector<double> windowMs, toolMs;
  int same = 0, checked = 0;
  std::printf("%-24s %6s %10s %10s %6s  %s\n", "position", "tactic", "window_ms", "quiet_ms",
              "same", "word");
  for (const std::string& save : o->saves) {
    const std::optional<std::string> bytes = ReadWholeFile(save);
    std::string error = "cannot be read";
    const std::optional<SavedGame> game = bytes ? ParseSavedGame(*bytes, &error) : std::nullopt;
    if (!game) {
      std::cerr << "bench-window-search: " << save << ": " << error << "\n";
      return 1;
    }
    for (const int tactic : o->tactics) {
      SetupSettings settings;
      settings.dict = DictionaryOf(o->dict, *game);
      settings.tactic = tactic;
      const Timed inside = Search(inWindow, *game, settings, o->repeat);
      const Timed outside = Search(inTool, *game, settings, o->repeat);
      std::string verdict = "-";
      if (o->check) {
        settings.literal = true;
        const Timed literal = Search(inTool, *game, settings, 1);
        const bool agree = literal.result == inside.result && literal.result == outside.result;
        verdict = agree ? "yes" : "NO";
        same += agree ? 1 : 0;
        ++checked;
        if (!agree)
          std::cerr << save << " tactic " << tactic << ": fast " << inside.result << " / literal "
                    << literal.result << "\n";
      }
      windowMs.push_back(inside.ms);
      toolMs.push_back(outside.ms);
      const std::filesystem::path path(save);
      const std::string name = (path.parent_path().filename() / path.stem()).string();
      std::printf("%-24s %6d %10.3f %10.3f %6s  %s\n", name.c_str(), tactic, inside.ms, outside.ms,
                  verdict.c_str(), inside.result.substr(0, inside.result.find(' ')).c_str());
      std::fflush(stdout);
    }
  }
  if (windowMs.empty()) return 2;
  Summary("window", windowMs);
  Summary("quiet port", toolMs);
  if (o->check) std::printf("same result as the straightforward scan: %d of %d\n", same, checked);
  port.Attach(nullptr);
  return same == checked ? 0 : 1;
}
