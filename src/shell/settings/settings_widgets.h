// The settings dialog's widgets, built once per opening and named as the game
// names its controls, so the dialog can draw each one from the core's state.
#pragma once

#include <QCompleter>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QString>
#include <QStyle>
#include <array>
#include <utility>
#include <vector>

#include "core/flow/settings_dialog_state.h"
#include "core/model/captions.h"
#include "core/net/net_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace zarvek::shell {

// A vertical scroll bar with its larger value at the top: the upper arrow,
// Up and moving the thumb up raise it. Qt's vertical bar grows downwards, so
// the bar itself runs on the mirrored value. Tab reaches it (Qt's bars take
// no focus), and a frame shows that the arrow keys work on it.
// Drawn by the game: a sunken groove, two raised arrow buttons and a blue
// thumb with grip lines, so the thumb reads as the value's place.
class SettingScrollBar : public QScrollBar {
 public:
  explicit SettingScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setFocusPolicy(Qt::StrongFocus);
  }
  int Value() const { return Mirrored(value()); }
  void SetValue(int shown) { setValue(Mirrored(shown)); }
  int Mirrored(int v) const { return maximum() + minimum() - v; }
  // Where the style puts the thumb, the groove and the arrows now.
  QRect PartRect(QStyle::SubControl part) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

struct SettingsWidgets {
  QStackedWidget* pages = nullptr;  // frmPage1 .. frmPage6

  std::array<QRadioButton*, 3> Option1{};
  QCheckBox* chkPlaySound = nullptr;
  QCheckBox* chHideToTray = nullptr;
  QCheckBox* chkUpdateDesk = nullptr;
  QCheckBox* chkBonusMarks = nullptr;
  QCheckBox* chkPCPureRule = nullptr;
  QCheckBox* chkPCRetStars = nullptr;
  QCheckBox* chkPlayerPureRule = nullptr;

  SettingScrollBar* scrIQ = nullptr;
  SettingScrollBar* scrPointsLimit = nullptr;
  SettingScrollBar* scrMinLen = nullptr;
  SettingScrollBar* scrBonus = nullptr;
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

  // Page 4 holds the local network's controls or the broker's, after the
  // connection type.
  QWidget* tcpPart = nullptr;
  QWidget* brokerPart = nullptr;
  QLineEdit* txtBrokerAdress = nullptr;
  QLineEdit* txtBrokerPort = nullptr;
  QCheckBox* chkBrokerTls = nullptr;
  QLineEdit* txtBrokerUser = nullptr;
  QLineEdit* txtBrokerPassword = nullptr;
  QListWidget* lstOpenGames = nullptr;
  QLineEdit* txtInviteCode = nullptr;
  QPushButton* btnCopyCode = nullptr;
  QPushButton* btnHostBroker = nullptr;
  QPushButton* btnJoinBroker = nullptr;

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
  // and option boxes).
  std::vector<std::pair<QWidget*, Caption>> captioned;
  // Widgets whose enabled state the core keeps: the dialog's own and the
  // network controls.
  std::vector<std::pair<QWidget*, DialogControl>> tracked;
  std::vector<std::pair<QWidget*, NetControl>> trackedNet;
};

// Lays out the six pages, the buttons, the arrows and the title of the
// dialog on `body`, the dialog under its caption. Captions and values are
// left to the dialog's drawing from state.
void BuildSettingsWidgets(QWidget* body, SettingsWidgets& w);

// Page 5: the note to the testers, and its two pictures, drawn at `ratio`
// device pixels a pixel.
QString ThanksNote();
QPixmap BoardCornerPicture(int width, int height, qreal ratio);
QPixmap TilesPicture(int width, int height, qreal ratio);
// Beside the buttons: two tiles of the game's name, lying on the dialog.
QPixmap EmblemPicture(int width, int height, qreal ratio);

}  // namespace zarvek::shell
