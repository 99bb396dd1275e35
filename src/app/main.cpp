// The program: the game state over the Qt port, the shaped main window and
// the start-up and shutdown routines, run in the game's data folder, one copy
// per folder.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <cstdint>

#include "core/flow/startup.h"
#include "core/product.h"
#include "core/zarvek.h"
#include "shell/art/picture_store.h"
#include "shell/platform/command_line.h"
#include "shell/platform/data_folder.h"
#include "shell/platform/mosquitto_port.h"
#include "shell/platform/qt_net_port.h"
#include "shell/platform/single_instance.h"
#include "shell/settings/settings_dialog.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"

namespace {

std::vector<std::string> SoundFiles(const zarvek::Zarvek& z) {
  return {z.soundPaths.begin(), z.soundPaths.end()};
}

}  // namespace

int main(int argc, char** argv) {
  // Before QApplication, which needs a display: --help and --version do not.
  if (const auto answer = zarvek::shell::ReadCommandLine(zarvek::shell::ArgumentsOf(argc, argv))) {
    std::fputs(qPrintable(answer->out), stdout);
    std::fputs(qPrintable(answer->err), stderr);
    return answer->exitCode;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zarvek"));
  QApplication::setQuitOnLastWindowClosed(false);

  QString error;
  const auto folders = zarvek::shell::ChooseGameFolders(&error);
  if (!folders) {
    QMessageBox::critical(nullptr, QString::fromLatin1(zarvek::kProductShortName), error);
    return 1;
  }
  zarvek::shell::SingleInstance guard(folders->game);
  using Claim = zarvek::shell::SingleInstance::Claim;
  const Claim claim = guard.ClaimFolder(3000);
  if (claim.result == Claim::Result::Raised) return 0;
  if (claim.result == Claim::Result::Refused) {
    QMessageBox::critical(nullptr, QString::fromLatin1(zarvek::kProductShortName), claim.message);
    return 1;
  }
  QStringList notes;
  if (!zarvek::shell::PrepareGameFolder(*folders, &error, &notes) ||
      !QDir::setCurrent(folders->game)) {
    if (error.isEmpty())
      error = QStringLiteral("Cannot enter the game folder %1").arg(folders->game);
    QMessageBox::critical(nullptr, QString::fromLatin1(zarvek::kProductShortName), error);
    return 1;
  }
  // The game goes on with the word lists as they were.
  if (!notes.isEmpty()) {
    QMessageBox::warning(nullptr, QString::fromLatin1(zarvek::kProductShortName),
                         notes.join(QStringLiteral("\n\n")));
  }

  zarvek::shell::QtPort port;
  const auto seed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
  zarvek::Zarvek z(port, seed);
  z.ShippedFolder = folders->shipped.toStdString();
  port.Sounds().SetShippedFolder(z.ShippedFolder);
  zarvek::shell::QtNetPort net(z);
  net.StartHeartbeat(1000);
  zarvek::shell::MosquittoPort broker(z);
  zarvek::shell::Pictures pictures = zarvek::shell::StoredPictures();
  zarvek::shell::MainWindow window(z, port, pictures);
  if (!window.Shaped()) {
    QMessageBox::critical(
        nullptr, QStringLiteral("Error"),
        QStringLiteral("Sorry, this program only works for 8-bit color or higher."));
    return 1;
  }
  port.Attach(&window);
  window.SetSettingsDialog([&] { zarvek::shell::OpenSettingsDialog(&window, z); });

  if (!zarvek::Form_Initialize(z)) return 0;  // the screen check ended the program
  zarvek::Form_Load(z, z.ui);
  window.Start();
  window.show();
  // The sounds are loaded ahead of their first use, but not ahead of the window.
  QTimer::singleShot(0, &window, [&] { port.Sounds().Preload(SoundFiles(z)); });
  window.activateWindow();
  // A second start on this folder: the window comes back even from the tray.
  QObject::connect(&guard, &zarvek::shell::SingleInstance::RaiseRequested, &window, [&window] {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
  });
  return QApplication::exec();
}
