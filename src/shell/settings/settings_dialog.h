// The settings dialog window. Its logic lives in the core
// (core/flow/settings_dialog.h); this window forwards every edit there and
// draws every control from the state the core keeps.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

#include "shell/settings/settings_widgets.h"

namespace zarvek {
struct Zarvek;
}

namespace zarvek::shell {

// Starts a text editor on `path` without waiting for it; false when nothing
// could be started.
using EditorLauncher = std::function<bool(const QString& path)>;
// The desktop's editor for the file, else $VISUAL, else $EDITOR. The path is
// passed as one argument, never through a shell.
bool OpenInTextEditor(const QString& path);

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // Loads the dialog from the settings; the main window's Settings item must
  // already be disabled (OpenSettingsDialog does both).
  explicit SettingsDialog(Zarvek& z, QWidget* parent = nullptr);

  void SetEditorLauncher(EditorLauncher launcher) { launcher_ = std::move(launcher); }

  void accept() override;  // OK
  void reject() override;  // Cancel, Escape, the window's close

 private:
  void Connect();
  void ConnectPage1();
  void ConnectPage2();
  void ConnectNames();
  void ConnectNetwork();
  void ConnectButtons();
  // Draws every control from the core's state.
  void Sync();
  void SyncCaptions();
  void SyncValues();
  void SyncNetwork();
  void SyncEnabled();
  void SyncHeardGames();
  void SyncBroker();
  // A click into the client's address box offers the heard games.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void EditDictionary();
  // Runs a core routine and redraws.
  void Run(const std::function<void(Zarvek&)>& routine);

  Zarvek& z_;
  SettingsWidgets w_;
  EditorLauncher launcher_ = OpenInTextEditor;
  // The network routines write the lists and boxes from socket events while
  // the dialog is open; this redraws them.
  QTimer poll_;
  bool closed_ = false;
};

// The main menu's Settings item: disables the item, shows the dialog modally
// and returns when OK or Cancel has closed it (which enables the item again).
void OpenSettingsDialog(QWidget* parent, Zarvek& z);

}  // namespace zarvek::shell
