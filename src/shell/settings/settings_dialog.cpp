// The settings dialog window: every edit goes to the core routine of the
// control at once, and the window is then redrawn from the core's state, so
// what it shows is always what OK would apply.
#include "shell/settings/settings_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QUrl>
#include <algorithm>
#include <map>

#include "core/console/console.h"
#include "core/flow/settings_dialog.h"
#include "core/model/texts.h"
#include "core/net/announce.h"
#include "core/net/broker_game.h"
#include "core/net/net_send.h"
#include "core/storage/files.h"
#include "core/zarvek.h"
#include "shell/access/accessible_settings.h"
#include "shell/settings/dialog_title_bar.h"
#include "shell/window/shell_context.h"

namespace zarvek::shell {

namespace {

namespace sd = settings_dialog;

// At 15 twips to the pixel, 7260 / 15 = 484 and 4455 / 15 = 297. The caption and the border are
// added on top of this body size.
constexpr int kWidth = 484;   // 7260 twips
constexpr int kHeight = 297;  // 4455 twips
// How often the window is redrawn from the core's state without any input, so changes the core
// makes by itself show within a quarter of a second.
constexpr int kPollMs = 250;
constexpr int kEnter = 13;

// The built-in captions, which a window keeps until a language routine runs
// (the custom language never does).
const Captions& BuiltInCaptions() {
  // Built on the first call and kept for the life of the program. Where both tables name the same
  // control, the later one, MainCaptions, wins.
  static const Captions captions = [] {
    LanguageTexts english;
    AssignEnglishTexts(english);
    Captions byControl;
    for (const auto* table : {&SettingsCaptions(), &MainCaptions()}) {
      for (const CaptionRow& c : *table) byControl[c.control] = english.*(c.text);
    }
    return byControl;
  }();
  return captions;
}

// An empty caption counts as not yet set and falls back to the built-in English one, so a control
// whose text is empty in the core still gets a label.
QString CaptionOf(const Zarvek& z, Caption control) {
  const std::string& text = z.captions[control];
  return FromGame(text.empty() ? BuiltInCaptions()[control] : text);
}

// Handles labels and buttons; a widget of another kind is left as it is. The comparison avoids a
// needless repaint on each poll.
void SetCaption(QWidget* widget, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text() != text) label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (button->text() != text) button->setText(text);
  }
}

// Renames the items in place, which keeps the box's current index. Rebuilding the list would lose
// it.
void SetItems(const Zarvek& z, QComboBox* box, Caption firstItem) {
  for (int i = 0; i < box->count(); ++i) box->setItemText(i, CaptionOf(z, ItemOf(firstItem, i)));
}

void SetText(QLabel* label, const std::string& text) {
  const QString shown = FromGame(text);
  if (label->text() != shown) label->setText(shown);
}

// Rewrites a box only when the state differs, so typing keeps its cursor.
void SetText(QLineEdit* box, const std::string& text) {
  const QString shown = FromGame(text);
  if (box->text() == shown) return;
  // setText() moves the cursor to the end, so its old place is put back, cut to the new length: a
  // cursor at 8 in a text now 5 long lands at 5.
  const int cursor = box->cursorPosition();
  box->setText(shown);
  box->setCursorPosition(std::min(cursor, static_cast<int>(shown.size())));
}

void SetText(QPlainTextEdit* box, const std::string& text) {
  QString shown = FromGame(text);
  // The editor hands its text back with plain "\n" line ends. Without this step a text with "\r\n"
  // would differ at every poll, and each rewrite would throw away the cursor and scroll position.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (box->toPlainText() != shown) box->setPlainText(shown);
}

void SetLines(QListWidget* list, const std::vector<std::string>& lines) {
  QStringList shown;
  for (const std::string& line : lines) shown << FromGame(line);
  QStringList current;
  for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
  // Refilling drops the selection and the scroll position, so it happens just when a line has
  // changed.
  if (current == shown) return;
  list->clear();
  list->addItems(shown);
}

void SetValue(SettingScrollBar* bar, int value) {
  if (bar->Value() != value) bar->SetValue(value);
}

void SetChecked(QAbstractButton* box, bool checked) {
  if (box->isChecked() != checked) box->setChecked(checked);
}

// The dialog's font: Arial 8.25 pt, or the closest face with the same
// widths, which also carries Cyrillic.
QFont DialogFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("DejaVu Sans")});
  // 8.25 pt at 96 dpi is 8.25 * 96 / 72 = 11 pixels. A size in pixels keeps the text in step with
  // the fixed pixel layout whatever the screen's dpi.
  font.setPixelSize(11);
  return font;
}

}  // namespace

// Tries the desktop's handler for the file, then VISUAL, then EDITOR, and stops at the first that
// starts. True means that a program was launched or the desktop took the request, not that the
// file is open.
bool OpenInTextEditor(const QString& path) {
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    // The variable may name a program with its options; it is split into
    // words, not run by a shell.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable(variable));
    // An unset or blank variable yields no words, and the next one is tried.
    if (command.isEmpty()) continue;
    // "vim -R" becomes the program "vim" with the arguments "-R" and the path. The path is added
    // as one argument, so spaces in it need no quoting.
    const QString program = command.takeFirst();
    command << path;
    if (QProcess::startDetached(program, command)) return true;
  }
  return false;
}

// The order matters: the widgets are built, the core loads its state, Sync() fills the widgets,
// and only then are signals connected. Connecting earlier would send the first fill back to the
// core as if the player had edited it.
SettingsDialog::SettingsDialog(Zarvek& z, QWidget* parent) : QDialog(parent), z_(z) {
  setObjectName(QStringLiteral("frmSettings"));
  // Title and close only, on every window manager: the dialog draws its caption.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // One look on every desktop; the style belongs to the dialog.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    // setStyle() does not take ownership, so the dialog is made the style's parent and deletes it
    // with itself.
    fusion->setParent(this);
    setStyle(fusion);
    setPalette(fusion->standardPalette());
  }
  setFont(DialogFont());
  // One pixel of border on each side, plus the caption's 20 above the body: 486 by 319 in all.
  setFixedSize(kWidth + 2, kHeight + DialogTitleBar::kHeight + 2);
  // The single-line border around caption and body.
  auto* border = new QFrame(this);
  border->setFrameShape(QFrame::Box);
  border->setGeometry(rect());
  // The close box takes the same way out as Cancel. The bar is a child of the dialog, which
  // deletes it.
  new DialogTitleBar(this, [this] { reject(); });
  auto* body = new QWidget(this);
  body->setGeometry(1, DialogTitleBar::kHeight + 1, kWidth, kHeight);
  BuildSettingsWidgets(body, w_);
  LabelSettingsControls(w_);
  // Qt does not pass a widget's style on to its children, so each gets it here. This has to follow
  // the building of the widgets; one added later would keep the application's style.
  for (QWidget* child : findChildren<QWidget*>()) child->setStyle(style());
  sd::Form_Load(z_);
  Sync();
  Connect();
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, &SettingsDialog::Sync);
  poll_.start();
}

// The closed_ guard, shared with reject(), lets just one of the core's OK and Cancel routines run,
// and that one once, even if a second close request arrives meanwhile. Polling stops first, so no
// timer tick redraws the window during the closing.
void SettingsDialog::accept() {
  if (closed_) return;
  closed_ = true;
  poll_.stop();
  sd::btnOK_Click(z_);
  QDialog::accept();
}

// Reached from the Cancel button, the caption's close box and, through QDialog, the Escape key.
// All of them therefore give the core its Cancel routine.
void SettingsDialog::reject() {
  if (closed_) return;
  closed_ = true;
  poll_.stop();
  sd::btnCancel_Click(z_);
  QDialog::reject();
}

// The path for edits that can change more than their own control. The routine works on the core's
// state alone, and the Sync() after it shows whatever it set or corrected without waiting for the
// next poll.
void SettingsDialog::Run(const std::function<void(Zarvek&)>& routine) {
  routine(z_);
  Sync();
}

void SettingsDialog::Connect() {
  ConnectPage1();
  ConnectPage2();
  ConnectNames();
  ConnectNetwork();
  ConnectButtons();
}

void SettingsDialog::ConnectPage1() {
  for (int i = 0; i < 3; ++i) {
    // clicked comes from the player, not from setChecked(). toggled would also fire for the button
    // that loses its mark, and so run the routine for the wrong index.
    connect(w_.Option1[i], &QRadioButton::clicked, this,
            [this, i] { Run([i](Zarvek& z) { sd::Option1_Click(z, i); }); });
  }
  const std::pair<QCheckBox*, bool SettingsControls::*> boxes[] = {
      {w_.chkPlaySound, &SettingsControls::chkPlaySound},
      {w_.chHideToTray, &SettingsControls::chHideToTray},
      {w_.chkUpdateDesk, &SettingsControls::chkUpdateDesk},
      {w_.chkBonusMarks, &SettingsControls::chkBonusMarks},
      {w_.chkPCPureRule, &SettingsControls::chkPCPureRule},
      {w_.chkPCRetStars, &SettingsControls::chkPCRetStars},
      {w_.chkPlayerPureRule, &SettingsControls::chkPlayerPureRule},
  };
  for (const auto& [box, field] : boxes) {
    // A plain store with no Sync(), since the box already shows the new value. toggled also fires
    // on setChecked(), which is why SyncValues() blocks these boxes.
    connect(box, &QCheckBox::toggled, this,
            [this, field = field](bool checked) { z_.frmSettings.*field = checked; });
  }
}

void SettingsDialog::ConnectPage2() {
  const std::pair<SettingScrollBar*, sd::Slider> sliders[] = {
      {w_.scrIQ, sd::Slider::IQ},
      {w_.scrPointsLimit, sd::Slider::PointsLimit},
      {w_.scrMinLen, sd::Slider::MinLen},
      {w_.scrBonus, sd::Slider::Bonus},
  };
  for (const auto& [slider, which] : sliders) {
    // The number in the signal is ignored in favour of bar->Value(), the same accessor SetValue()
    // compares with, so reading and writing use one scale. SliderChange may update other fields,
    // such as the value labels, hence Run().
    connect(slider, &QScrollBar::valueChanged, this, [this, bar = slider, which = which](int) {
      Run([which, value = bar->Value()](Zarvek& z) {
        sd::SliderChange(z.frmSettings, z, z.DictSize, which, value);
      });
    });
  }
  // The item's index itself is the stored setting, so the order of the items must match the core's
  // numbering of tactics.
  connect(w_.cmbTactic, &QComboBox::currentIndexChanged, this,
          [this](int index) { z_.frmSettings.cmbTactic = index; });
  connect(w_.btnDic, &QPushButton::clicked, this, &SettingsDialog::EditDictionary);
}

void SettingsDialog::ConnectNames() {
  const std::pair<QLineEdit*, int> boxes[] = {{w_.txtPlayer1, 1}, {w_.txtPlayer2, 2}};
  for (const auto& [box, player] : boxes) {
    // textEdited fires for the player's typing but not for setText(), so Sync() can rewrite the
    // box without calling the routine again. The lambda copies `player` because it outlives the
    // table.
    connect(box, &QLineEdit::textEdited, this, [this, player = player](const QString& text) {
      Run([player, game = ToGame(text)](Zarvek& z) { sd::txtPlayer_Change(z, player, game); });
    });
  }
}

void SettingsDialog::ConnectNetwork() {
  // Goes through Run() so that the TCP and broker parts swap at once.
  connect(w_.cmbConnection, &QComboBox::currentIndexChanged, this,
          [this](int index) { Run([index](Zarvek& z) { sd::cmbConnection_Click(z, index); }); });
  connect(w_.txtServerPort, &QLineEdit::textEdited, this, [this](const QString& text) {
    Run([game = ToGame(text)](Zarvek& z) { sd::txtServerPort_Change(z, game); });
  });
  // These boxes just store what is typed, converted to the game's encoding, with no routine and no
  // Sync(). Controls that depend on them, such as the copy button for the invite code, follow at
  // the next poll.
  const std::pair<QLineEdit*, std::string NetState::*> plain[] = {
      {w_.txtServerAdress, &NetState::txtServerAdress},
      {w_.txtConnectToAdress, &NetState::txtConnectToAdress},
      {w_.txtConnectToPort, &NetState::txtConnectToPort},
      {w_.txtClientSay, &NetState::txtClientSay},
      {w_.txtServerSay, &NetState::txtServerSay},
      {w_.txtBrokerAdress, &NetState::txtBrokerAdress},
      {w_.txtBrokerPort, &NetState::txtBrokerPort},
      {w_.txtBrokerUser, &NetState::txtBrokerUser},
      {w_.txtBrokerPassword, &NetState::txtBrokerPassword},
      {w_.txtInviteCode, &NetState::txtInviteCode},
  };
  for (const auto& [box, field] : plain) {
    connect(box, &QLineEdit::textEdited, this,
            [this, field = field](const QString& text) { z_.*field = ToGame(text); });
  }
  connect(w_.chkBrokerTls, &QCheckBox::toggled, this, [this](bool on) { z_.chkBrokerTls = on; });
  // The row is -1 when nothing is selected, and that too is stored.
  connect(w_.lstOpenGames, &QListWidget::currentRowChanged, this,
          [this](int row) { z_.lstOpenGames = row; });
  connect(w_.btnCopyCode, &QPushButton::clicked, this, [this] {
    QGuiApplication::clipboard()->setText(w_.txtInviteCode->text());
    w_.txtInviteCode->selectAll();
  });
  connect(w_.heardGames, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& index) {
            const auto row = static_cast<std::size_t>(index.row());
            Run([row](Zarvek& z) { NetChooseHeardGame(z, row); });
          });
  // Lets eventFilter() see presses on the address box, where a click offers the games heard so
  // far.
  w_.txtConnectToAdress->installEventFilter(this);
  // The typed line is already in the core's state through textEdited, so the routine needs just
  // the key code.
  connect(w_.txtClientSay, &QLineEdit::returnPressed, this,
          [this] { Run([](Zarvek& z) { txtClientSay_KeyPress(z, kEnter); }); });
  connect(w_.txtServerSay, &QLineEdit::returnPressed, this,
          [this] { Run([](Zarvek& z) { txtServerSay_KeyPress(z, kEnter); }); });
}

void SettingsDialog::ConnectButtons() {
  connect(w_.btnOK, &QPushButton::clicked, this, &SettingsDialog::accept);
  connect(w_.btnCancel, &QPushButton::clicked, this, &SettingsDialog::reject);
  // A table of plain function pointers. The lambdas without captures convert to that type and
  // adapt the page routines, which take two arguments. The broker's host and join buttons run the
  // same routines as the TCP pair.
  const std::pair<QPushButton*, void (*)(Zarvek&)> buttons[] = {
      {w_.btnDef, sd::btnDef_Click},
      {w_.btnPage1, [](Zarvek& z) { sd::btnPage1_Click(z, z); }},
      {w_.btnPage2, [](Zarvek& z) { sd::btnPage2_Click(z, z); }},
      {w_.btnCreateGame, sd::btnCreateGame_Click},
      {w_.btnJoinToGame, sd::btnJoinToGame_Click},
      {w_.btnStartServer, sd::btnStartServer_Click},
      {w_.btnConnectToServer, sd::btnConnectToServer_Click},
      {w_.btnHostBroker, sd::btnStartServer_Click},
      {w_.btnJoinBroker, sd::btnConnectToServer_Click},
  };
  for (const auto& [button, routine] : buttons) {
    connect(button, &QPushButton::clicked, this, [this, routine = routine] { Run(routine); });
  }
}

// Copies state one way, from the core to the widgets, and may run at any time. Its setters mostly
// compare before writing, so a poll with no change leaves cursors, selections and scroll positions
// alone. SyncEnabled() comes last, so for the widgets in its tables its answer overrides what an
// earlier step set.
void SettingsDialog::Sync() {
  SyncCaptions();
  SyncValues();
  SyncNetwork();
  SyncEnabled();
}

void SettingsDialog::SyncCaptions() {
  const QString title = CaptionOf(z_, Caption::frmSettings);
  // A new title also makes the caption bar repaint, through windowTitleChanged.
  if (windowTitle() != title) setWindowTitle(title);
  for (const auto& [widget, control] : w_.captioned) SetCaption(widget, CaptionOf(z_, control));
  QSignalBlocker tactic(w_.cmbTactic);
  QSignalBlocker connection(w_.cmbConnection);
  SetItems(z_, w_.cmbTactic, Caption::cmbTactic_0);
  SetItems(z_, w_.cmbConnection, Caption::cmbConnection_0);
}

void SettingsDialog::SyncValues() {
  const SettingsControls& c = z_.frmSettings;
  // Holds the blockers until the function returns. Without them a changed slider would call Run()
  // and a nested Sync() while later widgets still show old values.
  std::vector<QSignalBlocker> blockers;
  for (QObject* o : std::initializer_list<QObject*>{
           w_.Option1[0], w_.Option1[1], w_.Option1[2], w_.chkPlaySound, w_.chHideToTray,
           w_.chkUpdateDesk, w_.chkBonusMarks, w_.chkPCPureRule, w_.chkPCRetStars,
           w_.chkPlayerPureRule, w_.scrIQ, w_.scrPointsLimit, w_.scrMinLen, w_.scrBonus,
           w_.cmbTactic}) {
    blockers.emplace_back(o);
  }
  // Qt refuses to uncheck the marked button of an exclusive group. When the choice moves from 0 to
  // 2, the call for 0 does nothing and the call for 2 clears it.
  for (std::size_t i = 0; i < c.Option1.size(); ++i) SetChecked(w_.Option1[i], c.Option1[i]);
  SetChecked(w_.chkPlaySound, c.chkPlaySound);
  SetChecked(w_.chHideToTray, c.chHideToTray);
  SetChecked(w_.chkUpdateDesk, c.chkUpdateDesk);
  SetChecked(w_.chkBonusMarks, c.chkBonusMarks);
  SetChecked(w_.chkPCPureRule, c.chkPCPureRule);
  SetChecked(w_.chkPCRetStars, c.chkPCRetStars);
  SetChecked(w_.chkPlayerPureRule, c.chkPlayerPureRule);
  SetValue(w_.scrIQ, c.scrIQ);
  SetValue(w_.scrPointsLimit, c.scrPointsLimit);
  SetValue(w_.scrMinLen, c.scrMinLen);
  SetValue(w_.scrBonus, c.scrBonus);
  SetText(w_.lblIQ2, c.lblIQ2);
  SetText(w_.lblIQ3, c.lblIQ3);
  SetText(w_.lblPointsLimit1, c.lblPointsLimit1);
  SetText(w_.lblMinLen1, c.lblMinLen1);
  SetText(w_.lblBonus1, c.lblBonus1);
  if (w_.cmbTactic->currentIndex() != c.cmbTactic) w_.cmbTactic->setCurrentIndex(c.cmbTactic);
  SetText(w_.txtPlayer1, c.txtPlayer1);
  SetText(w_.txtPlayer2, c.txtPlayer2);
  SetText(w_.lblNumPage, c.lblNumPage);
  // Pages count from 1 and the stack from 0, so page 5 is index 4 and pageVisible[0] is never
  // read. If no page is marked visible, the current one stays.
  for (int page = 1; page < static_cast<int>(c.pageVisible.size()); ++page) {
    if (c.pageVisible[page] && w_.pages->currentIndex() != page - 1) {
      w_.pages->setCurrentIndex(page - 1);
    }
  }
}

void SettingsDialog::SyncNetwork() {
  {
    // Setting the index would otherwise run cmbConnection_Click as if the player had chosen the
    // connection. The inner scope ends the block right after.
    QSignalBlocker block(w_.cmbConnection);
    if (w_.cmbConnection->currentIndex() != z_.frmSettings.cmbConnection) {
      w_.cmbConnection->setCurrentIndex(z_.frmSettings.cmbConnection);
    }
  }
  SetLines(w_.lstGamesList, z_.lstGamesList);
  SetLines(w_.lstPlayersList, z_.lstPlayersList);
  SetText(w_.txtServerAdress, z_.txtServerAdress);
  SetText(w_.txtServerPort, z_.txtServerPort);
  SetText(w_.txtConnectToAdress, z_.txtConnectToAdress);
  SetText(w_.txtConnectToPort, z_.txtConnectToPort);
  SetText(w_.txtClientSay, z_.txtClientSay);
  SetText(w_.txtServerSay, z_.txtServerSay);
  SetText(w_.txtServerData, z_.txtServerData);
  SetText(w_.txtClientData, z_.txtClientData);
  SetText(w_.txtErrors, z_.txtErrors);
  SyncHeardGames();
  SyncBroker();
}

void SettingsDialog::SyncBroker() {
  // The connection type decides which of the two parts is shown; they are never visible together.
  // The broker's boxes are filled even while hidden, so they are current when the part appears.
  const bool broker = z_.frmSettings.cmbConnection == kNetConnectionBroker;
  w_.tcpPart->setVisible(!broker);
  w_.brokerPart->setVisible(broker);
  SetText(w_.txtBrokerAdress, z_.txtBrokerAdress);
  SetText(w_.txtBrokerPort, z_.txtBrokerPort);
  SetText(w_.txtBrokerUser, z_.txtBrokerUser);
  SetText(w_.txtBrokerPassword, z_.txtBrokerPassword);
  SetText(w_.txtInviteCode, z_.txtInviteCode);
  {
    QSignalBlocker block(w_.chkBrokerTls);
    w_.chkBrokerTls->setChecked(z_.chkBrokerTls);
  }
  // The host's code is shown to be read out; a guest types one in.
  const bool hosting = z_.brokerGame.side == BrokerSide::Host;
  w_.txtInviteCode->setReadOnly(hosting);
  w_.btnCopyCode->setEnabled(!z_.txtInviteCode.empty());
  // The broker's address and login can be edited while there is no broker game, or for a guest who
  // has no key yet. A host, or a guest with a key, finds them locked.
  const bool settled = z_.brokerGame.side == BrokerSide::None ||
                       (z_.brokerGame.side == BrokerSide::Guest && z_.brokerGame.key.empty());
  for (QWidget* box :
       {static_cast<QWidget*>(w_.txtBrokerAdress), static_cast<QWidget*>(w_.txtBrokerPort),
        static_cast<QWidget*>(w_.chkBrokerTls), static_cast<QWidget*>(w_.txtBrokerUser),
        static_cast<QWidget*>(w_.txtBrokerPassword)}) {
    box->setEnabled(settled);
  }
  QStringList lines;
  for (const std::string& line : BrokerOpenGameLines(z_)) lines << FromGame(line);
  QStringList shown;
  for (int row = 0; row < w_.lstOpenGames->count(); ++row)
    shown << w_.lstOpenGames->item(row)->text();
  if (lines != shown) {
    // clear() would report row -1, and the handler would store it in z_.lstOpenGames just before
    // that value is needed to restore the selection.
    QSignalBlocker block(w_.lstOpenGames);
    w_.lstOpenGames->clear();
    w_.lstOpenGames->addItems(lines);
    // A row of -1, or one past the end of a list that has shrunk, leaves nothing selected.
    if (z_.lstOpenGames >= 0 && z_.lstOpenGames < lines.size()) {
      w_.lstOpenGames->setCurrentRow(z_.lstOpenGames);
    }
  }
}

void SettingsDialog::SyncHeardGames() {
  QStringList lines;
  for (const HeardGame& game : z_.netHeardGames) lines << FromGame(HeardGameLine(game));
  QStringList shown;
  for (int row = 0; row < w_.heardGamesModel->rowCount(); ++row) {
    shown << w_.heardGamesModel->item(row)->text();
  }
  // Refilling the model while the offer is open would disturb it, so an unchanged list is left
  // alone.
  if (lines == shown) return;
  w_.heardGamesModel->clear();
  for (std::size_t i = 0; i < z_.netHeardGames.size(); ++i) {
    auto* item = new QStandardItem(lines[static_cast<int>(i)]);
    item->setData(FromGame(z_.netHeardGames[i].address), Qt::EditRole);
    item->setData(lines[static_cast<int>(i)], Qt::DisplayRole);
    w_.heardGamesModel->appendRow(item);
  }
  // The offer opens under the address box, which is narrower than
  // "name [address:port]": it widens to its longest line.
  QAbstractItemView* offer = w_.heardGames->popup();
  int widest = 0;
  for (const QString& line : lines) {
    widest = std::max(widest, offer->fontMetrics().horizontalAdvance(line));
  }
  constexpr int kItemPadding = 12;
  // With a longest line of 180 pixels and a frame of 1, the popup is at least 180 + 2 + 12 = 194
  // wide. An empty list leaves just frame and padding.
  offer->setMinimumWidth(widest + 2 * offer->frameWidth() + kItemPadding);
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == w_.txtConnectToAdress && event->type() == QEvent::MouseButtonPress &&
      w_.heardGamesModel->rowCount() > 0) {
    // Opens the offer without any typing. The event still goes on to the base class, so the click
    // reaches the box and places the cursor as usual.
    w_.heardGames->complete();
  }
  return QDialog::eventFilter(watched, event);
}

void SettingsDialog::SyncEnabled() {
  // Generic, so that one body serves both tables of controls. The core decides what is enabled;
  // the dialog keeps no rule of its own here.
  const auto sync = [this](QWidget* widget, auto control) {
    const bool enabled = sd::ControlEnabled(z_, control);
    if (widget->isEnabled() != enabled) widget->setEnabled(enabled);
  };
  for (const auto& [widget, control] : w_.tracked) sync(widget, control);
  for (const auto& [widget, control] : w_.trackedNet) sync(widget, control);
}

void SettingsDialog::EditDictionary() {
  // Made absolute because the editor may not start in the game's working folder, where a relative
  // path would point elsewhere.
  const QString path =
      QFileInfo(QString::fromStdString(NativePath(z_.DictPath))).absoluteFilePath();
  // A failure is reported in the game's console and the dialog stays open.
  if (!launcher_(path)) {
    AddCommentToConsole(z_, "Cannot start a text editor for " + z_.DictPath);
  }
}

void OpenSettingsDialog(QWidget* parent, Zarvek& z) {
  EnbDisMnu(z, zarvek::MenuItem::lblSettings, false);
  SettingsDialog dialog(z, parent);
  // Runs its own event loop, in which the poll timer ticks too, and returns after accept() or
  // reject() has told the core. The dialog lives on the stack, so its widgets, style and timer go
  // when this function ends.
  dialog.exec();
}

}  // namespace zarvek::shell
