// The program's command line. It is read before any window system is
// touched, so that --help and --version answer without a display. Qt's own
// options (-platform, -style, -display ...) pass through to QApplication.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zarvek::shell {

// What the command line asks for when it asks the program not to play.
struct CommandLineAnswer {
  int exitCode = 0;  // 0 for --help and --version, 2 for a wrong command line
  QString out;       // for standard output
  QString err;       // for standard error
};

// `arguments` as the program got them, its own name first. nullopt when the
// game is to start.
std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments);

// The arguments of main() as text.
QStringList ArgumentsOf(int argc, char** argv);

inline constexpr int kUsageExitCode = 2;

}  // namespace zarvek::shell
