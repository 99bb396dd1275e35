// The settings dialog's layout: a fixed 484 x 297 window (7260 x 4455 twips)
// with the pages on the left, OK, Cancel and the defaults on the right, and
// the title and the page arrows along the bottom. Fixed geometry keeps the
// pages where the game has always had them, whatever the caption lengths.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTextEdit>
#include <optional>

#include "core/flow/settings_dialog.h"
#include "core/product.h"
#include "shell/art/pictures.h"
#include "shell/settings/settings_widgets.h"

namespace zarvek::shell {

namespace {

namespace sd = settings_dialog;

// The pages are laid out by hand inside this 362 x 254 area. BuildSettingsWidgets puts the stack
// at (6, 6), so a page ends at x 368 and y 260, short of the separators at x 373 and y 265.
// Changing either size means checking the fixed rectangles below, since no Qt layout moves them.
constexpr int kPageWidth = 362;
constexpr int kPageHeight = 254;
constexpr int kHeadingHeight = 17;
constexpr int kRowHeight = 20;
constexpr int kButtonHeight = 23;
const QColor kHeadingGrey(128, 128, 128);
const QColor kEmbossDark(128, 128, 128);
const QColor kEmbossLight(255, 255, 255);

// The parent owns the widget through Qt, so callers never delete it. T needs a constructor that
// takes just a parent, as SettingScrollBar has. The object name matters beyond lookup by hand:
// BuildPage5 finds its labels by it.
template <typename T>
T* Place(QWidget* parent, const char* name, const QRect& where) {
  auto* widget = new T(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(where);
  return widget;
}

// The game's section headings: white text on a grey bar across the page.
QLabel* StyledHeading(QWidget* page, const char* name, int y) {
  auto* label = Place<QLabel>(page, name, QRect(0, y, kPageWidth, kHeadingHeight));
  // Without this a child label leaves its background to the parent, and the grey set in the
  // palette would not be painted.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, kHeadingGrey);
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// The label stays blank here. Its entry in `captioned` is what lets the dialog give it text in the
// current language.
QLabel* Heading(QWidget* page, SettingsWidgets& w, Caption caption, int y) {
  QLabel* label = StyledHeading(page, CaptionName(caption), y);
  w.captioned.emplace_back(label, caption);
  return label;
}

// Headings of the network log have fixed captions, not from the tables.
QLabel* FixedHeading(QWidget* page, const char* name, int y, const char* caption) {
  QLabel* label = StyledHeading(page, name, y);
  label->setText(QString::fromLatin1(caption));
  return label;
}

// The two Track overloads choose the list by the enum's type, so the template Control can register
// a widget without knowing whether the dialog or the network state governs it.
void Track(SettingsWidgets& w, QWidget* widget, DialogControl control) {
  w.tracked.emplace_back(widget, control);
}

void Track(SettingsWidgets& w, QWidget* widget, NetControl control) {
  w.trackedNet.emplace_back(widget, control);
}

// Overloaded for the same reason as Track: Control calls it for either enum. A third kind of
// control would need both a NameOf and a Track overload.
const char* NameOf(DialogControl control) {
  return DialogControlName(control);
}

const char* NameOf(NetControl control) {
  return NetControlName(control);
}

// A widget with a caption from the language tables, named as its caption.
template <typename T>
T* Captioned(QWidget* parent, SettingsWidgets& w, Caption caption, const QRect& where) {
  // Use this instead of Control when the core keeps no enabled state for the widget, or when that
  // state belongs to a control of another name, as with the broker's two buttons.
  T* widget = Place<T>(parent, CaptionName(caption), where);
  w.captioned.emplace_back(widget, caption);
  return widget;
}

QLabel* CaptionLabel(QWidget* parent, SettingsWidgets& w, Caption caption, const QRect& where) {
  return Captioned<QLabel>(parent, w, caption, where);
}

// Two labels 15 twips apart, dark above light, so the text looks pressed in.
void Embossed(QWidget* parent, const char* darkName, const char* lightName, const QString& text,
              const QRect& where, const QFont& font) {
  // Creation order decides the stacking: siblings made later lie on top in Qt. The light copy is
  // made first and moved one pixel right and down, so it shows only as a rim along the dark
  // letters.
  auto* light = Place<QLabel>(parent, lightName, where.translated(1, 1));
  auto* dark = Place<QLabel>(parent, darkName, where);
  for (QLabel* label : {light, dark}) {
    label->setText(text);
    label->setFont(font);
    // Both labels lie over other things, such as a picture, so clicks pass through them to what is
    // below.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  light->setStyleSheet(
      QStringLiteral("color: %1; background: transparent;").arg(kEmbossLight.name()));
  dark->setStyleSheet(
      QStringLiteral("color: %1; background: transparent;").arg(kEmbossDark.name()));
}

// A control whose enabled state the core keeps; its caption, if any, shares its name.
template <typename T, typename Name>
T* Control(QWidget* parent, SettingsWidgets& w, Name control, const QRect& where,
           std::optional<Caption> caption = std::nullopt) {
  // The enum value settles three things at once: the object name, the list the widget is tracked
  // in and, by its type, which overloads run. Pass a caption only for widgets that show one; line
  // edits, lists and combo boxes go without.
  T* widget = Place<T>(parent, NameOf(control), where);
  if (caption) w.captioned.emplace_back(widget, *caption);
  Track(w, widget, control);
  return widget;
}

SettingScrollBar* VerticalScrollBar(QWidget* parent, const char* name, sd::Slider which,
                                    const QRect& where) {
  auto* bar = Place<SettingScrollBar>(parent, name, where);
  // The range has to be in place before the first SetValue, because the bar mirrors values around
  // its two ends. With a range of 1 to 9, a shown 7 is stored as 9 + 1 - 7 = 3; the same stored 3
  // would read as another value under another range.
  const sd::SliderRange range = sd::RangeOf(which);
  bar->setRange(range.min, range.max);
  bar->setSingleStep(range.smallStep);
  bar->setPageStep(range.largeStep);
  return bar;
}

QLabel* ValueLabel(QWidget* parent, const char* name, const QRect& where) {
  auto* label = Place<QLabel>(parent, name, where);
  QFont font = label->font();
  font.setPixelSize(17);
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: #1f3f7a;"));
  return label;
}

// Captions differ in length between languages, so the text wraps from the top left corner of its
// fixed box instead of running past the page's edge.
QLabel* WrappedCaption(QWidget* parent, SettingsWidgets& w, Caption caption, const QRect& where) {
  QLabel* label = CaptionLabel(parent, w, caption, where);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The page has no parent until addWidget hands it to the stack, which then owns it. Pages are
// appended, so the order of the calls fixes the index: the first page built is index 0.
QWidget* Page(SettingsWidgets& w, const char* name) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  page->setFixedSize(kPageWidth, kPageHeight);
  w.pages->addWidget(page);
  return page;
}

void BuildPage1(SettingsWidgets& w) {
  QWidget* page = Page(w, "frmPage1");
  Heading(page, w, Caption::lblLanguage, 0);
  for (int i = 0; i < 3; ++i) {
    // The three buttons start at x 10, 128 and 246. With a width of 114 the last one ends at 360,
    // just inside the page.
    w.Option1[i] = Control<QRadioButton>(page, w, ItemOf(DialogControl::Option1_0, i),
                                         QRect(10 + 118 * i, 22, 114, kRowHeight),
                                         ItemOf(Caption::Option1_0, i));
    w.Option1[i]->setAutoExclusive(false);  // the core decides which one is set
  }

  Heading(page, w, Caption::lblInterface, 50);
  w.chkPlaySound = Captioned<QCheckBox>(page, w, Caption::chkPlaySound, QRect(10, 72, 350, 20));
  w.chHideToTray = Captioned<QCheckBox>(page, w, Caption::chHideToTray, QRect(10, 94, 350, 20));
  w.chkUpdateDesk = Captioned<QCheckBox>(page, w, Caption::chkUpdateDesk, QRect(10, 116, 350, 20));
  w.chkBonusMarks = Captioned<QCheckBox>(page, w, Caption::chkBonusMarks, QRect(10, 138, 350, 20));

  Heading(page, w, Caption::lblBRules, 166);
  w.chkPCPureRule = Captioned<QCheckBox>(page, w, Caption::chkPCPureRule, QRect(10, 188, 350, 20));
  w.chkPCRetStars = Captioned<QCheckBox>(page, w, Caption::chkPCRetStars, QRect(10, 210, 350, 20));
  w.chkPlayerPureRule =
      Captioned<QCheckBox>(page, w, Caption::chkPlayerPureRule, QRect(10, 232, 350, 20));
}

// One cell of page 2: a scroll bar on the left, its value and caption beside it.
struct SliderCell {
  // `slider` and `value` are object names, not texts; the number shown in the value label is
  // filled in later.
  const char* slider;
  sd::Slider which;
  const char* value;
  // Empty when the caller lays out its own widgets in the caption's place, as the IQ cell does.
  std::optional<Caption> caption;
  // The cell's top left corner, in page coordinates.
  QPoint at;
};

// The two widgets come back through the references, which callers bind to fields of `w`. A cell at
// (186, 113) gets its bar at (194, 115) and its caption at (220, 139), which ends at (360, 197),
// clear of the heading at y 208.
void BuildSliderCell(QWidget* page, SettingsWidgets& w, const SliderCell& cell,
                     SettingScrollBar*& slider, QLabel*& value) {
  const QPoint o = cell.at;
  slider = VerticalScrollBar(page, cell.slider, cell.which, QRect(o.x() + 8, o.y() + 2, 17, 84));
  value = ValueLabel(page, cell.value, QRect(o.x() + 34, o.y() + 2, 52, 22));
  if (cell.caption) WrappedCaption(page, w, *cell.caption, QRect(o.x() + 34, o.y() + 26, 140, 58));
}

void BuildPage2(SettingsWidgets& w) {
  QWidget* page = Page(w, "frmPage2");
  Heading(page, w, Caption::lblMoreRules, 0);
  BuildSliderCell(page, w, {"scrIQ", sd::Slider::IQ, "lblIQ2", std::nullopt, {0, 21}}, w.scrIQ,
                  w.lblIQ2);
  // The IQ cell was built without a caption, so this label, lblIQ3 and the dictionary button fill
  // the space beside its bar.
  CaptionLabel(page, w, Caption::lblIQ1, QRect(78, 27, 96, 16));
  w.lblIQ3 = Place<QLabel>(page, "lblIQ3", QRect(34, 47, 140, 16));
  w.btnDic = Captioned<QPushButton>(page, w, Caption::btnDic, QRect(34, 74, 140, kButtonHeight));

  BuildSliderCell(page, w,
                  {"scrPointsLimit",
                   sd::Slider::PointsLimit,
                   "lblPointsLimit1",
                   Caption::scrPointsLimit2,
                   {186, 21}},
                  w.scrPointsLimit, w.lblPointsLimit1);
  BuildSliderCell(page, w,
                  {"scrMinLen", sd::Slider::MinLen, "lblMinLen1", Caption::lblMinLen2, {0, 113}},
                  w.scrMinLen, w.lblMinLen1);
  BuildSliderCell(page, w,
                  {"scrBonus", sd::Slider::Bonus, "lblBonus1", Caption::lblBonus2, {186, 113}},
                  w.scrBonus, w.lblBonus1);

  Heading(page, w, Caption::lblTactic, 208);
  w.cmbTactic = Place<QComboBox>(page, "cmbTactic", QRect(0, 230, kPageWidth, 22));
  // The items are added blank so that each index exists before the dialog writes the texts. The
  // number of items is fixed here, so a new tactic needs the count raised as well.
  for (int i = 0; i < 5; ++i) w.cmbTactic->addItem(QString());
}

QLineEdit* NameBox(QWidget* page, SettingsWidgets& w, NetControl name, int y) {
  auto* box = Control<QLineEdit>(page, w, name, QRect(178, y, 130, 21));
  // The limit comes from the core, so the box and the core agree on the longest name.
  box->setMaxLength(static_cast<int>(sd::kNameMaxLength));
  // The saved game cannot hold a comma or a double quote in a name.
  box->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,\"]*")), box));
  // The validator stops typed or pasted characters only; Qt does not apply it to setText. An empty
  // name passes, because the pattern also matches no characters.
  return box;
}

void BuildPage3(SettingsWidgets& w) {
  QWidget* page = Page(w, "frmPage3");
  Heading(page, w, Caption::lblNames, 0);
  // The label goes into two lists: `captioned` for its text and `trackedNet` for its enabled
  // state, which is kept apart from that of the box beside it.
  Track(w, CaptionLabel(page, w, Caption::lblPlayer1, QRect(10, 26, 164, 21)),
        NetControl::lblPlayer1);
  w.txtPlayer1 = NameBox(page, w, NetControl::txtPlayer1, 26);
  Track(w, CaptionLabel(page, w, Caption::lblPlayer2, QRect(10, 54, 164, 21)),
        NetControl::lblPlayer2);
  w.txtPlayer2 = NameBox(page, w, NetControl::txtPlayer2, 54);

  Heading(page, w, Caption::lblConnect, 92);
  w.cmbConnection = Control<QComboBox>(page, w, NetControl::cmbConnection, QRect(10, 116, 342, 22));
  for (int i = 0; i < 3; ++i) w.cmbConnection->addItem(QString());
  w.btnCreateGame =
      Control<QPushButton>(page, w, NetControl::btnCreateGame, QRect(10, 148, 166, kButtonHeight),
                           Caption::btnCreateGame);
  w.btnJoinToGame =
      Control<QPushButton>(page, w, NetControl::btnJoinToGame, QRect(186, 148, 166, kButtonHeight),
                           Caption::btnJoinToGame);
}

QLineEdit* AddressBox(QWidget* page, SettingsWidgets& w, NetControl name, const QRect& where,
                      int maxLength) {
  auto* box = Control<QLineEdit>(page, w, name, where);
  // The limit counts characters and says nothing about their kind. A port box of 5 has room for
  // 65535, while one of 4 goes no higher than 9999.
  box->setMaxLength(maxLength);
  return box;
}

// The same label is known by two enums: the Caption names it and gives its text, the NetControl
// tells which enabled state it follows. Both must be passed, and they should mean the same label.
void PortLabel(QWidget* page, SettingsWidgets& w, Caption caption, NetControl control,
               const QRect& where) {
  QLabel* label = CaptionLabel(page, w, caption, where);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Track(w, label, control);
}

// Aligned like PortLabel's label but not tracked, so the core's enabled states never touch it.
QLabel* RightLabel(QWidget* page, SettingsWidgets& w, Caption caption, const QRect& where) {
  QLabel* label = CaptionLabel(page, w, caption, where);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// The broker's address and login, the open games heard, the invitation
// code with its copy button, and the host's and the guest's buttons.
void BuildBrokerPart(QWidget* frame, SettingsWidgets& w) {
  // Covers the whole page, exactly where tcpPart lies. The two are alternatives, and only one
  // should be visible at a time.
  QWidget* page = Place<QWidget>(frame, "brokerPart", QRect(0, 0, kPageWidth, kPageHeight));
  w.brokerPart = page;
  Heading(page, w, Caption::lblBroker, 0);
  RightLabel(page, w, Caption::lblBrokerAdress, QRect(0, 23, 58, 21));
  w.txtBrokerAdress = AddressBox(page, w, NetControl::txtBrokerAdress, QRect(62, 23, 156, 21), 255);
  RightLabel(page, w, Caption::lblBrokerPort, QRect(220, 23, 34, 21));
  w.txtBrokerPort = AddressBox(page, w, NetControl::txtBrokerPort, QRect(258, 23, 44, 21), 5);
  w.chkBrokerTls = Captioned<QCheckBox>(page, w, Caption::chkBrokerTls, QRect(306, 23, 56, 21));
  RightLabel(page, w, Caption::lblBrokerUser, QRect(0, 49, 58, 21));
  w.txtBrokerUser = AddressBox(page, w, NetControl::txtBrokerUser, QRect(62, 49, 110, 21), 255);
  RightLabel(page, w, Caption::lblBrokerPassword, QRect(174, 49, 80, 21));
  w.txtBrokerPassword =
      AddressBox(page, w, NetControl::txtBrokerPassword, QRect(258, 49, 104, 21), 255);
  // Masks only what is drawn; text() still returns what was typed.
  w.txtBrokerPassword->setEchoMode(QLineEdit::Password);
  // Unlike a player's name, a password may hold a comma; only the double quote is refused.
  w.txtBrokerPassword->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), page));

  Heading(page, w, Caption::lblOpenGames, 80);
  w.lstOpenGames = Place<QListWidget>(page, "lstOpenGames", QRect(0, 100, kPageWidth, 72));
  RightLabel(page, w, Caption::lblInviteCode, QRect(0, 181, 96, 23));
  w.txtInviteCode = AddressBox(page, w, NetControl::txtInviteCode, QRect(100, 180, 188, 25), 24);
  QFont code = w.txtInviteCode->font();
  code.setFamily(QStringLiteral("DejaVu Sans Mono"));
  code.setBold(true);
  code.setPixelSize(14);
  w.txtInviteCode->setFont(code);
  w.txtInviteCode->setAlignment(Qt::AlignCenter);
  w.btnCopyCode =
      Captioned<QPushButton>(page, w, Caption::btnCopyCode, QRect(294, 181, 68, kButtonHeight));
  w.btnHostBroker =
      Captioned<QPushButton>(page, w, Caption::btnHostBroker, QRect(0, 218, 176, kButtonHeight));
  // Follows the enabled state of btnStartServer, so that one control now has two widgets in
  // `trackedNet`. Building it with Control would have given both buttons the same object name.
  Track(w, w.btnHostBroker, NetControl::btnStartServer);
  w.btnJoinBroker =
      Captioned<QPushButton>(page, w, Caption::btnJoinBroker, QRect(186, 218, 176, kButtonHeight));
  // Shares btnConnectToServer's state in the same way.
  Track(w, w.btnJoinBroker, NetControl::btnConnectToServer);
}

void BuildPage4(SettingsWidgets& w) {
  QWidget* frame = Page(w, "frmPage4");
  QWidget* page = Place<QWidget>(frame, "tcpPart", QRect(0, 0, kPageWidth, kPageHeight));
  w.tcpPart = page;
  BuildBrokerPart(frame, w);
  // The broker part was made after tcpPart and would lie on top of it, taking its clicks. Hiding
  // it makes the local network's controls the starting view.
  w.brokerPart->hide();
  Heading(page, w, Caption::lblListGames, 0);
  w.lstGamesList =
      Control<QListWidget>(page, w, NetControl::lstGamesList, QRect(0, 20, kPageWidth, 52));
  w.btnStartServer =
      Control<QPushButton>(page, w, NetControl::btnStartServer, QRect(0, 78, 140, kButtonHeight),
                           Caption::btnStartServer);
  w.txtServerAdress = AddressBox(page, w, NetControl::txtServerAdress, QRect(146, 79, 106, 21), 15);
  PortLabel(page, w, Caption::lblServerPort, NetControl::lblServerPort, QRect(254, 79, 36, 21));
  w.txtServerPort = AddressBox(page, w, NetControl::txtServerPort, QRect(294, 79, 68, 21), 4);

  Heading(page, w, Caption::lblListPlayers, 118);
  w.lstPlayersList =
      Control<QListWidget>(page, w, NetControl::lstPlayersList, QRect(0, 138, kPageWidth, 52));
  w.btnConnectToServer =
      Control<QPushButton>(page, w, NetControl::btnConnectToServer,
                           QRect(0, 196, 140, kButtonHeight), Caption::btnConnectToServer);
  w.txtConnectToAdress =
      AddressBox(page, w, NetControl::txtConnectToAdress, QRect(146, 197, 106, 21), 15);
  // Shows "name [address:port]" of each heard game and puts its address in.
  w.heardGamesModel = new QStandardItemModel(w.txtConnectToAdress);
  // Model and completer are children of the address box, so they live exactly as long as it does.
  w.heardGames = new QCompleter(w.heardGamesModel, w.txtConnectToAdress);
  w.heardGames->setObjectName(QStringLiteral("heardGames"));
  // Lists every heard game whatever the box already holds; a filtering mode would drop those that
  // don't match the typed text.
  w.heardGames->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  // The text put into the box is read from this role, so whoever fills the model must store the
  // address there.
  w.heardGames->setCompletionRole(Qt::EditRole);
  w.txtConnectToAdress->setCompleter(w.heardGames);
  PortLabel(page, w, Caption::lblConnectToPort, NetControl::lblConnectToPort,
            QRect(254, 197, 36, 21));
  w.txtConnectToPort =
      AddressBox(page, w, NetControl::txtConnectToPort, QRect(294, 197, 68, 21), 4);
}

QLabel* Picture(QWidget* page, const char* name, const QRect& where, const QPixmap& pixmap) {
  auto* label = Place<QLabel>(page, name, where);
  // The label does not scale the pixmap, so callers draw it at the size of `where`.
  label->setPixmap(pixmap);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  return label;
}

// Nothing here is kept in `w` apart from the page in the stack: its texts and pictures are
// complete once built and are not redrawn from state.
void BuildPage5(SettingsWidgets& w) {
  QWidget* page = Page(w, "frmPage5");
  auto* note = Place<QTextEdit>(page, "lblFinal", QRect(0, 0, 226, kPageHeight));
  note->setReadOnly(true);
  note->setFrameShape(QFrame::StyledPanel);
  note->setHtml(ThanksNote());
  note->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  const QRect first(234, 0, 128, 112);
  Picture(page, "imgXP", first, BoardCornerPicture(first.width(), first.height(), ScreenRatio()));
  QFont font = page->font();
  font.setPixelSize(20);
  font.setBold(true);
  // The text sits near the picture's lower edge: bottom() is 111, so it starts at y 77 and is 28
  // high. It must be made after the picture to lie on top of it.
  Embossed(page, "lblXP1", "lblXP2", QStringLiteral("XP ready"),
           QRect(first.x(), first.bottom() - 34, first.width(), 28), font);
  // Embossed sets no alignment, so both copies are fetched by name and centred alike, which keeps
  // their one-pixel offset. Any other label on this page whose name starts with lblXP would be
  // centred too.
  for (auto* label : page->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblXP")))) {
    label->setAlignment(Qt::AlignCenter);
  }
  const QRect second(234, 120, 128, 134);
  Picture(page, "imgTiles", second, TilesPicture(second.width(), second.height(), ScreenRatio()));
}

QPlainTextEdit* LogBox(QWidget* page, const char* name, const QRect& where) {
  auto* box = Place<QPlainTextEdit>(page, name, where);
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Keeps each logged line on one row; long ones are reached by scrolling sideways.
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  return box;
}

QLabel* FixedLabel(QWidget* page, const char* name, const QString& text, const QRect& where) {
  auto* label = Place<QLabel>(page, name, where);
  label->setText(text);
  return label;
}

// The network log. Its captions are not in the language tables.
void BuildPage6(SettingsWidgets& w) {
  // No widget on this page is in the captioned or tracked lists, so a change of language or of
  // enabled states passes it by.
  QWidget* page = Page(w, "frmPage6");
  FixedHeading(page, "lblChat", 0, " Chat");
  FixedLabel(page, "lblClientSay", QStringLiteral("Client say:"), QRect(0, 22, 70, 21));
  w.txtClientSay = Place<QLineEdit>(page, "txtClientSay", QRect(74, 22, 288, 21));
  FixedLabel(page, "lblServerSay", QStringLiteral("Server say:"), QRect(0, 46, 70, 21));
  w.txtServerSay = Place<QLineEdit>(page, "txtServerSay", QRect(74, 46, 288, 21));
  FixedLabel(page, "lblServerData", QStringLiteral("Server data"), QRect(0, 70, 178, 16));
  FixedLabel(page, "lblClientData", QStringLiteral("Client data"), QRect(184, 70, 178, 16));
  w.txtServerData = LogBox(page, "txtServerData", QRect(0, 86, 178, 82));
  w.txtClientData = LogBox(page, "txtClientData", QRect(184, 86, 178, 82));
  FixedHeading(page, "lblErrors", 174, " Errors");
  w.txtErrors = LogBox(page, "txtErrors", QRect(0, 194, kPageWidth, 60));
}

QFrame* Separator(QWidget* parent, QFrame::Shape shape, const QRect& where) {
  auto* line = new QFrame(parent);
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(where);
  return line;
}

// These widgets belong to the dialog and not to a page, so they stay in place while the pages
// turn. Their coordinates are the dialog's: the button column ends at 382 + 96 = 478.
void BuildFrame(QWidget* dialog, SettingsWidgets& w) {
  Separator(dialog, QFrame::VLine, QRect(373, 6, 3, 258));
  Separator(dialog, QFrame::HLine, QRect(6, 265, 472, 3));

  w.btnOK = Captioned<QPushButton>(dialog, w, Caption::btnOK, QRect(382, 8, 96, kButtonHeight));
  w.btnOK->setDefault(true);
  w.btnCancel =
      Captioned<QPushButton>(dialog, w, Caption::btnCancel, QRect(382, 36, 96, kButtonHeight));
  w.btnDef = Captioned<QPushButton>(dialog, w, Caption::btnDef, QRect(382, 76, 96, kButtonHeight));
  // Buttons in a QDialog are auto-default, so the focused one would take the Enter key. Switching
  // that off leaves Enter to OK even when Cancel or the defaults button has the focus. The loop
  // includes OK, so the next line must come after it.
  for (QPushButton* b : {w.btnOK, w.btnCancel, w.btnDef}) b->setAutoDefault(false);
  w.btnOK->setAutoDefault(true);
  Place<QLabel>(dialog, "imgEmblem", QRect(382, 112, 96, 146))
      ->setPixmap(EmblemPicture(96, 146, ScreenRatio()));

  QFont title = dialog->font();
  title.setPixelSize(13);
  title.setBold(true);
  title.setItalic(true);
  Embossed(dialog, "es1", "es2", QString::fromLatin1(kDialogBanner), QRect(10, 273, 240, 20),
           title);

  w.lblNumPage = Place<QLabel>(dialog, "lblNumPage", QRect(262, 273, 114, 20));
  w.lblNumPage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  w.btnPage1 = Control<QPushButton>(dialog, w, DialogControl::btnPage1, QRect(382, 271, 46, 22));
  w.btnPage2 = Control<QPushButton>(dialog, w, DialogControl::btnPage2, QRect(432, 271, 46, 22));
  // The arrows were made without a caption, so their text is set once here and is the same in
  // every language.
  w.btnPage1->setText(QStringLiteral("<<"));
  w.btnPage2->setText(QStringLiteral(">>"));
  for (QPushButton* b : {w.btnPage1, w.btnPage2}) b->setAutoDefault(false);
}

}  // namespace

// The stack must exist before any page is built, and the pages must be built in this order, since
// page n is found at index n - 1. Pass a fresh `w`: the caption and tracking lists are only
// appended to, so a second call would leave the first call's widgets in them.
void BuildSettingsWidgets(QWidget* dialog, SettingsWidgets& w) {
  w.pages = Place<QStackedWidget>(dialog, "pages", QRect(6, 6, kPageWidth, kPageHeight));
  BuildPage1(w);
  BuildPage2(w);
  BuildPage3(w);
  BuildPage4(w);
  BuildPage5(w);
  BuildPage6(w);
  BuildFrame(dialog, w);
}

}  // namespace zarvek::shell
