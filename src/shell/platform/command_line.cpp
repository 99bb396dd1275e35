/*
 * Decides from the arguments alone whether the program should print something and exit or start
 * the game. The parser learns both the program's options and Qt's, so that a Qt option is accepted
 * here and a misspelt one is reported. Texts and exit codes are returned to the caller, and
 * nothing is printed here.
 */
#include "shell/platform/command_line.h"

#include <QCommandLineParser>
#include <array>

#include "core/product.h"

namespace zarvek::shell {

namespace {

struct OwnOption {
  const char* shortName;
  const char* longName;
  const char* description;
};

// Feeds both the parser and the help text. ReadCommandLine asks for the long names as literals, so
// a renamed option must change there too.
constexpr std::array kOwnOptions{
    OwnOption{"h", "help", "Show this help and exit."},
    OwnOption{"v", "version", "Show the version and exit."},
};

// Qt's standard options, which QApplication takes from the command line
// itself; the first group takes a value.
constexpr std::array kQtValueOptions{
    "platform",    "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display",    "geometry",
    "style",       "stylesheet",         "qmljsdebugger", "fontengine",
};
// An option in the wrong group breaks parsing: were "style" listed here, the "fusion" of "-style
// fusion" would be refused as an unexpected argument.
constexpr std::array kQtFlagOptions{"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString HelpText() {
  QString text = QStringLiteral(
      "Usage: zarvek [options]\n"
      "A crossword tile word game in English and Russian.\n\n"
      "Options:\n");
  for (const OwnOption& option : kOwnOptions) {
    const QString names = QStringLiteral("  -%1, --%2")
                              .arg(QLatin1String(option.shortName), QLatin1String(option.longName));
    // Descriptions line up after 18 characters: "  -h, --help" has 12 and gets 6 spaces. A longer
    // name is not cut, so it would push its description out of line.
    text += names.leftJustified(18) + QLatin1String(option.description) + '\n';
  }
  text += QStringLiteral(
      "\nQt's standard options (-platform, -style, -display ...) are passed on to Qt.\n"
      "The keys, network play and the files: man 6 zarvek\n");
  return text;
}

QString VersionText() {
  return QStringLiteral("zarvek " ZARVEK_VERSION_NUMBER
                        "\n"
                        "Free software under the GNU General Public License, version 3 or later "
                        "(GPL-3.0-or-later).\n");
}

CommandLineAnswer Wrong(const QString& why) {
  return {kUsageExitCode, QString(),
          QStringLiteral("zarvek: %1\nTry 'zarvek --help' for the options.\n").arg(why)};
}

void AddOptions(QCommandLineParser& parser) {
  for (const OwnOption& option : kOwnOptions) {
    parser.addOption(
        QCommandLineOption({QLatin1String(option.shortName), QLatin1String(option.longName)},
                           QLatin1String(option.description)));
  }
  // An empty valueName tells Qt that the option takes no value.
  const auto hidden = [&parser](const char* name, const QString& valueName) {
    QCommandLineOption option(QLatin1String(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  };
  for (const char* name : kQtValueOptions) hidden(name, QStringLiteral("value"));
  for (const char* name : kQtFlagOptions) hidden(name, QString());
}

}  // namespace

std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options are words after a single dash; so are ours, then.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AddOptions(parser);
  // Unlike process(), parse() neither prints nor exits. Errors are checked first, so a wrong
  // argument beside --help still gives the usage error.
  if (!parser.parse(arguments)) return Wrong(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return Wrong(
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
  }
  // With both options given, help wins over version.
  if (parser.isSet(QStringLiteral("help"))) return CommandLineAnswer{0, HelpText(), QString()};
  if (parser.isSet(QStringLiteral("version"))) {
    return CommandLineAnswer{0, VersionText(), QString()};
  }
  return std::nullopt;
}

// Keeps argv[0], because the parser skips the first entry as the program's name.
QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace zarvek::shell
