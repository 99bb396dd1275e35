// How long files of absurd size hold the window: a 100 MB help file, a saved
// game whose word list is 100 MB, a 100 MB dictionary, 100 MB of junk where
// the settings should be, and a word laid on a
// word list of 64 KB, each read by the game's own routines and shown by
// the real window on the offscreen platform; and how long a new release's
// word list takes to reach a player's copy of 100 MB, before the window.
// Usage: bench-large-files [--megabytes=N] [benchmark flags]; N defaults to 100.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "core/flow/language.h"
#include "core/model/desk.h"
#include "core/model/view.h"
#include "core/rules/dictionary.h"
#include "core/storage/config_file.h"
#include "core/storage/help_file.h"
#include "core/storage/save_game.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/platform/data_folder.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"

namespace {

using namespace zarvek;
namespace fs = std::filesystem;

std::size_t gBytes = 100u << 20;
fs::path gDir;

// Lines of about 12 bytes until `bytes`: "word" items or word-list entries.
std::string Lines(std::size_t bytes, bool quoted) {
  std::mt19937 rng(1);
  std::string out;
  out.reserve(bytes + 32);
  for (int n = 1; out.size() < bytes; ++n) {
    std::string word(8, 'a');
    for (char& c : word) c = static_cast<char>('a' + rng() % 26);
    out += quoted ? '"' + word + "\"\r\n" : std::to_string(n % 1000) + ") " + word + " 7\r\n";
  }
  return out;
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string SaveWithWordList(const std::string& words) {
  std::string bytes = "Don't modify this file !\r\n-\r\n-\r\n-\r\n";
  for (int y = 1; y <= 15; ++y)
    bytes += (y == 8 ? "------BED------" : std::string(15, '-')) + "\r\n";
  bytes += "0\r\nABCDE\r\nXYZ\r\nAnn\r\nBob\r\n1\r\n1\r\n#FALSE#\r\n45\r\n52\r\n*-2\r\n";
  for (char c = 'A'; c <= 'Z'; ++c) bytes += std::string(1, c) + "-1\r\n";
  return bytes + "3\r\n\"" + words + "\"\r\n";
}

// The game's window over the Qt port, in English, on the offscreen platform.
struct Game {
  Game() : z(port, 1), window(z, port, pictures) {
    z.FlagPlaySound = false;
    port.Attach(&window);
    InitEngLanguage(z);
    ClearDesk(z);
    window.show();
  }
  ~Game() { port.Attach(nullptr); }
  shell::QtPort port;
  Zarvek z;
  const shell::Pictures pictures = shell::MakePictures();
  shell::MainWindow window;
};

void BM_HelpFile(benchmark::State& state) {
  Game game;
  game.z.HelpPath = (gDir / "help.txt").string();
  for (auto _ : state) {
    game.z.helpText.clear();
    game.window.Refresh(View::All);
    LoadHelpText(game.z);
    game.window.Refresh(View::All);
  }
}
BENCHMARK(BM_HelpFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadGameWithHugeWordList(benchmark::State& state) {
  Game game;
  game.z.SavePath = (gDir / "save.sav").string();
  for (auto _ : state) {
    game.z.txtWords.clear();
    game.window.Refresh(View::Words);
    LoadGame(game.z);
  }
  state.SetLabel(std::to_string(game.z.txtWords.size()) + " bytes of words kept");
}
BENCHMARK(BM_LoadGameWithHugeWordList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DictionaryRead(benchmark::State& state) {
  Game game;
  game.z.DictPath = (gDir / "dict.txt").string();
  for (auto _ : state) {
    game.z.dictCache = DictionaryCache{};  // as if the file had changed
    benchmark::DoNotOptimize(WordInDictionary(game.z, "absent"));
  }
  state.SetLabel(std::to_string(SizeOfDict(game.z)) + " words");
}
BENCHMARK(BM_DictionaryRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JunkSettingsFile(benchmark::State& state) {
  Game game;
  game.z.ConfigPath = (gDir / "zarvek.cfg").string();
  for (auto _ : state) benchmark::DoNotOptimize(AutoReadConfigFile(game.z));
}
BENCHMARK(BM_JunkSettingsFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// A word laid on a list of 64 KB, the largest a loaded game keeps.
void BM_WordLaidOnALongList(benchmark::State& state) {
  Game game;
  std::string list = Lines(64u << 10, false);
  list.resize(list.size() - 2);  // the list never ends in a line end
  game.z.txtWords = list;
  game.window.Refresh(View::Words);
  for (auto _ : state) {
    game.z.txtWords += "\r\n99) word 7";
    game.window.Refresh(View::Words);
  }
}
BENCHMARK(BM_WordLaidOnALongList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The player's copy holds the old list and the rest of the megabytes as
// added words; the new release changes a tenth of the list.
void BM_WordListUpgrade(benchmark::State& state) {
  const fs::path release = gDir / "release", user = gDir / "user";
  const std::string oldList = Lines(2u << 20, true);
  const std::string newList = oldList.substr(oldList.size() / 10) + Lines(200u << 10, true);
  fs::create_directories(release / "share/games/zarvek/dicts");
  fs::create_directories(release / "games");
  Write(release / "share/games/zarvek/dicts/dict_eng.txt", newList);
  std::mt19937 rng(2);
  std::string own = oldList;
  while (own.size() < gBytes) own += "\"zz" + std::to_string(rng()) + "\"\r\n";
  shell::GameFolders folders{QString::fromStdString(user.string()),
                             QString::fromStdString((release / "share/games/zarvek").string())};
  QStringList notes;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(user);
    fs::create_directories(user / "dicts/.shipped");
    Write(user / "dicts/dict_eng.txt", own);
    Write(user / "dicts/.shipped/dict_eng.txt", oldList);
    state.ResumeTiming();
    QString error;
    notes.clear();
    if (!shell::PrepareGameFolder(folders, &error, &notes)) state.SkipWithError(qPrintable(error));
  }
  state.SetLabel(std::to_string(fs::file_size(user / "dicts/dict_eng.txt") >> 20) +
                 " MB copy, notes: " + std::to_string(notes.size()));
}
BENCHMARK(BM_WordListUpgrade)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--megabytes=")) {
      gBytes = std::stoul(std::string(arg.substr(12))) << 20;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  QApplication app(argc, argv);
  gDir = fs::temp_directory_path() / ("zarvek-bench-" + std::to_string(::getpid()));
  fs::create_directories(gDir);
  Write(gDir / "help.txt", Lines(gBytes, false));
  Write(gDir / "save.sav", SaveWithWordList(Lines(gBytes, false)));
  Write(gDir / "dict.txt", Lines(gBytes, true));
  Write(gDir / "zarvek.cfg", Lines(gBytes, false));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(gDir);
  return 0;
}
