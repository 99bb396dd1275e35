// The settings dialog's widgets, built once per opening and named as the game
// names its controls, so the dialog can draw each one from the core's state.
#pragma once

#include <QCompleter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QString>
#include <array>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QWidget;

namespace zarvek::shell {

struct SettingsWidgets {
  QStackedWidget* pages = nullptr;  // frmPage1 .. frmPage6

  std::array<QRadioButton*, 3> Option1{};
  QCheckBox* chkPlaySound = nullptr;
  QCheckBox* chHideToTray = nullptr;
  QCheckBox* chkUpdateDesk = nullptr;
  QCheckBox* chkPCPureRule = nullptr;
  QCheckBox* chkPCRetStars = nullptr;
  QCheckBox* chkPlayerPureRule = nullptr;

  QSlider* scrIQ = nullptr;
  QSlider* scrPointsLimit = nullptr;
  QSlider* scrMinLen = nullptr;
  QSlider* scrBonus = nullptr;
  QLabel* lblIQ2 = nullptr;
  QLabel* lblIQ3 = nullptr;
  QLabel* lblPointsLimit1 = nullptr;
  QLabel* lblMinLen1 = nullptr;
  QLabel* lblBonus1 = nullptr;
  QPushButton* btnDic = nullptr;
  QComboBox* cmbTactic = nullptr;

  QLineEdit* txtPlayer1 = nullptr;
  QLineEdit* txtPlayer2 = nullptr;
  QComboBox* cmbConnection = nullptr;
  QPushButton* btnCreateGame = nullptr;
  QPushButton* btnJoinToGame = nullptr;

  QListWidget* lstGamesList = nullptr;
  QPushButton* btnStartServer = nullptr;
  QLineEdit* txtServerAdress = nullptr;
  QLineEdit* txtServerPort = nullptr;
  QListWidget* lstPlayersList = nullptr;
  QPushButton* btnConnectToServer = nullptr;
  QLineEdit* txtConnectToAdress = nullptr;
  QLineEdit* txtConnectToPort = nullptr;
  // The games heard on the local network, offered by the address box.
  QCompleter* heardGames = nullptr;
  QStandardItemModel* heardGamesModel = nullptr;

  QLineEdit* txtClientSay = nullptr;
  QLineEdit* txtServerSay = nullptr;
  QPlainTextEdit* txtServerData = nullptr;
  QPlainTextEdit* txtClientData = nullptr;
  QPlainTextEdit* txtErrors = nullptr;

  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnDef = nullptr;
  QPushButton* btnPage1 = nullptr;
  QPushButton* btnPage2 = nullptr;
  QLabel* lblNumPage = nullptr;

  // Widgets whose caption the language tables give (labels, buttons, check
  // and option boxes), by control name.
  std::vector<std::pair<QWidget*, std::string>> captioned;
  // Widgets whose enabled state the core keeps, by control name.
  std::vector<std::pair<QWidget*, std::string>> tracked;
};

// Lays out the six pages, the buttons, the arrows and the title of the
// dialog. Captions and values are left to the dialog's drawing from state.
void BuildSettingsWidgets(QDialog* dialog, SettingsWidgets& w);

// Page 5: the note to the testers, and its two pictures.
QString ThanksNote();
QPixmap BoardCornerPicture(int width, int height);
QPixmap TilesPicture(int width, int height);
// Beside the buttons: two tiles of the game's name, lying on the dialog.
QPixmap EmblemPicture(int width, int height);

}  // namespace zarvek::shell
