// The main window frmZarvek: a frameless window shaped by the mask picture,
// holding the desk, the bottom strip and the side panel. It runs the
// animations the port asks for, forwards keys to the core's key handler and
// owns the tray icon, the about box, the timers and the developer view.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/port.h"
#include "shell/access/accessible_news.h"
#include "shell/platform/qt_translations.h"
#include "shell/window/shell_context.h"
#include "shell/window/window_actions.h"
#include "shell/window/window_move.h"

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace zarvek::shell {

class AboutBox;
class DebugView;
class DeskView;
class SidePanel;
class GameStatsPanel;
class StripView;

class ScoreChart;

class MainWindow : public QWidget, public WindowActions {
 public:
  // Once its first frame is up the window redraws `pictures` for its device
  // pixel ratio, when they were made for another (SharpenPictures).
  MainWindow(Zarvek& z, QtPort& port, Pictures& pictures);
  // A window that shows `pictures` as they are.
  MainWindow(Zarvek& z, QtPort& port, const Pictures& pictures);
  ~MainWindow() override;

  Zarvek& Game() { return c_.z; }
  // False when the display has fewer than 8 bits per pixel: no shape is set
  // and the program must end.
  bool Shaped() const { return shaped_; }
  bool EverShown() const { return everShown_; }
  // Starts the timers; after the core's start-up. The tray icon comes once
  // the window is shown.
  void Start();
  // The settings dialog, when the program has one.
  void SetSettingsDialog(std::function<void()> open) { openSettings_ = std::move(open); }

  void Refresh(View what);
  void AnimateMessage(const std::string& text, Rgb colour);
  void FadeMenuItem(zarvek::MenuItem item, bool enable);
  void SlideMenu(bool show);
  void ShowStatistic();
  void ShowLettersStat();
  // ExitGame: hides the window, closes the secondary windows, then the main
  // window, which runs the unload steps.
  void ExitGame();

  void DragWindow(const QMouseEvent& press) override;
  void ShowPopUpMenu() override;
  void HideWindow() override;
  void OpenAbout() override;
  void OpenSettings() override;

  // A press asked for a window move that has not started yet.
  bool WindowMovePending() const { return move_.Pending(); }
  SidePanel* Side() const { return side_; }
  StripView* Strip() const { return strip_; }
  AboutBox* About() const { return about_.get(); }
  // The statistics across games, from the pop-up menu.
  void OpenStats();
  GameStatsPanel* Stats() const { return stats_.get(); }
  QMenu* PopUpMenu() const { return trayMenu_.get(); }
  AccessibleNews& News() { return news_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void MakeTrayIcon();
  void SyncTray();
  void SyncRecordActions();
  bool RecordKey(const QKeyEvent& event);
  void SaveRecord();
  void OpenRecord();
  void ShowScoreChart();
  void SyncEnabled();
  void ToggleVisible();
  void ShowWindowAgain();
  void Key(QKeyEvent* event, bool down);
  void Tick(void (*tick)(Zarvek&));
  bool KeepLeaveRequest(QObject* watched, QEvent* event);
  void ArmLeaveTimer();
  void TakeLeaveAtRest();
  // Qt's standard buttons follow the language of the game's texts.
  void FollowLanguage();
  // The pictures and the shape at the window's device pixel ratio.
  void SharpenPictures();
  void Reshape();

  ShellContext c_;
  Pictures* sharpened_ = nullptr;  // the pictures c_ shows, when it may redraw them
  bool shaped_ = false;
  bool sharpenQueued_ = false;
  bool followsScreen_ = false;
  DeskView* desk_;
  StripView* strip_;
  SidePanel* side_;
  std::unique_ptr<DebugView> debug_;
  std::unique_ptr<AboutBox> about_;
  std::unique_ptr<GameStatsPanel> stats_;
  std::unique_ptr<QMenu> trayMenu_;
  QAction* hintAction_ = nullptr;
  QAction* takeBackAction_ = nullptr;
  QAction* replayAction_ = nullptr;
  QAction* firstAction_ = nullptr;
  QAction* lastAction_ = nullptr;
  QAction* saveRecordAction_ = nullptr;
  QAction* reviewAction_ = nullptr;
  std::unique_ptr<ScoreChart> scoreChart_;
  QSystemTrayIcon* tray_ = nullptr;
  bool trayBusy_ = false;
  QTimer timerGrad_;
  QTimer timer1_;
  QTimer unVisTimer_;
  QTimer leaveTimer_;
  std::function<void()> openSettings_;
  int messageLocks_ = 0;
  WindowMove move_{this};
  bool unloaded_ = false;
  bool everShown_ = false;
  QtTranslations translations_;
  bool qtRussianMissingNoted_ = false;
  AccessibleNews news_{*this, c_.z};
};

}  // namespace zarvek::shell
