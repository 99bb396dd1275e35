// The settings dialog window on the offscreen platform: its widgets drive the
// core's routines and show what the core keeps.
#include "shell/settings/settings_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>

#include "core/flow/language.h"
#include "core/model/cp1251.h"
#include "core/model/players.h"
#include "core/zarvek.h"
#include "shell/settings/dialog_title_bar.h"
#include "shell/settings/settings_widgets.h"
#include "support/recording_port.h"
#include "support/working_folder.h"

namespace zarvek::testing {
namespace {

using shell::SettingScrollBar;
using shell::SettingsDialog;

// Presses a part of a scroll bar (an arrow, the track) with the mouse.
void PressPart(SettingScrollBar* bar, QStyle::SubControl part) {
  // The style finds a part from this option alone, so it has to mirror the bar's range, position
  // and steps; otherwise the click could land on a different part.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = Qt::Vertical;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
  // A failed ASSERT leaves only PressPart: the calling test is marked as failed but runs on.
  ASSERT_TRUE(rect.isValid()) << part;
  QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
}

// Sends straight to the target whatever has the focus, and returns once both events are handled,
// so a check may follow at once. The text is what a line edit inserts; keys such as Delete or Up
// need none.
void Key(QWidget* target, Qt::Key key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

void Type(QWidget* target, const QString& text) {
  // Qt numbers its letter keys by the upper-case character, so 'o' goes out as key code 0x4F while
  // the text keeps the small letter.
  for (const QChar c : text) Key(target, static_cast<Qt::Key>(c.toUpper().unicode()), c);
}

// The order of the members matters: z is built over port, and dialog, declared last, is destroyed
// first, while z still exists.
class SettingsWindowTest : public ::testing::Test {
 protected:
  SettingsWindowTest() { InitEngLanguage(z); }

  // A second call builds the new dialog on the same z before the old one is destroyed. The dialog
  // is shown without a modal loop, so the test keeps control and reads the outcome from result().
  SettingsDialog& Open() {
    dialog = std::make_unique<SettingsDialog>(z);
    dialog->show();
    return *dialog;
  }

  template <typename T>
  T* Find(const char* name) {
    // The class has to match as well as the name: a widget of another type gives null too, which
    // is reported here and still returned to the caller.
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  QString Text(const char* label) { return Find<QLabel>(label)->text(); }
  // Push buttons, radio buttons and check boxes all go through here. click() does nothing on a
  // disabled button.
  void Click(const char* button) { Find<QAbstractButton>(button)->click(); }
  // The stack counts from 0, the dialog's pages from 1.
  int ShownPage() { return Find<QStackedWidget>("pages")->currentIndex() + 1; }

  WorkingFolder folder{40, 7};
  RecordingPort port;
  Zarvek z{port, 7};
  std::unique_ptr<SettingsDialog> dialog;
};

// Tab reaches the four bars of page 2 in their order on the page, and the
// arrow keys move the one that has the focus.
TEST_F(SettingsWindowTest, TabReachesTheScrollBarsAndTheKeysMoveThem) {
  Open();
  // Only a widget in the active window gets the focus; without this focusWidget() could be null in
  // the loop.
  QApplication::setActiveWindow(dialog.get());
  Click("btnPage2");
  ASSERT_EQ(ShownPage(), 2);
  std::vector<std::string> reached;
  Find<SettingScrollBar>("scrIQ")->setFocus();
  // Looks at six stops and passes over those that are not scroll bars. The exact list of four
  // names below also means that no bar may turn up twice among the six.
  for (int k = 0; k < 6; ++k) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (dynamic_cast<SettingScrollBar*>(focus))
      reached.push_back(focus->objectName().toStdString());
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(reached,
            (std::vector<std::string>{"scrIQ", "scrPointsLimit", "scrMinLen", "scrBonus"}));
  auto* bonus = Find<SettingScrollBar>("scrBonus");
  bonus->setFocus();
  // Value() is the setting's own number, which grows upwards, whereas Qt's raw position is
  // smallest at the top.
  const int before = bonus->Value();
  QTest::keyClick(bonus, Qt::Key_Up);
  EXPECT_EQ(bonus->Value(), before + bonus->singleStep());
}

TEST_F(SettingsWindowTest, ScrollBarsRiseUpwardsAndTheirLabelsFollowUntilCancel) {
  Open();
  auto* iq = Find<SettingScrollBar>("scrIQ");
  EXPECT_EQ(iq->orientation(), Qt::Vertical);
  EXPECT_EQ(iq->sliderPosition(), iq->minimum());  // 100, the largest value, at the top
  // From 30 the small steps go to 31, then down through 30 to 29; the large step of 5 then gives
  // 24.
  iq->SetValue(30);
  EXPECT_EQ(Text("lblIQ2"), "30");
  EXPECT_EQ(Text("lblIQ3"), "12 words");
  PressPart(iq, QStyle::SC_ScrollBarSubLine);  // the upper arrow: one small step up
  EXPECT_EQ(Text("lblIQ2"), "31");
  PressPart(iq, QStyle::SC_ScrollBarAddLine);
  PressPart(iq, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(Text("lblIQ2"), "29");
  PressPart(iq, QStyle::SC_ScrollBarAddPage);  // the track below the thumb: a large step down
  EXPECT_EQ(Text("lblIQ2"), "24");

  auto* limit = Find<SettingScrollBar>("scrPointsLimit");
  EXPECT_EQ(Text("lblPointsLimit1"), "0.0");
  // The small step of this bar is 10, and a limit of 0 is shown as "0.0" rather than "0".
  PressPart(limit, QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(limit->Value(), 10);
  EXPECT_EQ(Text("lblPointsLimit1"), "10");
  limit->setFocus();
  Key(limit, Qt::Key_Up);  // the keys follow the arrows
  EXPECT_EQ(Text("lblPointsLimit1"), "20");
  // Two steps down from 20 pass 10 and end at 0, the lowest value, where one more step must change
  // nothing.
  Key(limit, Qt::Key_Down);
  Key(limit, Qt::Key_Down);
  EXPECT_EQ(Text("lblPointsLimit1"), "0.0");
  PressPart(limit, QStyle::SC_ScrollBarAddLine);  // already at the bottom
  EXPECT_EQ(limit->Value(), 0);

  Click("btnCancel");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // The bar stood at 24 when Cancel was pressed, yet the setting still has the value it had before
  // the dialog opened.
  EXPECT_EQ(z.PC_IQ, 100);
  // However the dialog is closed, the port must get this call once and not twice; the close box is
  // held to the same count in the next test.
  EXPECT_EQ(port.CallsStartingWith("EnbDisMnu|lblSettings|1").size(), 1u);
}

// The dialog draws its own caption, so no window manager can add minimise
// or maximise buttons: a title, a close box and a fixed size.
TEST_F(SettingsWindowTest, FrameHasTitleAndCloseBoxOnlyAndAFixedSize) {
  Open();
  EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  auto* bar = Find<shell::DialogTitleBar>("titleBar");
  // The close box is no widget of its own but an area of the bar, so the click below has to be
  // aimed through CloseRect().
  EXPECT_EQ(bar->findChildren<QWidget*>().size(), 0);
  EXPECT_EQ(bar->width(), dialog->width() - 2);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->CloseRect().center());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(port.CallsStartingWith("EnbDisMnu|lblSettings|1").size(), 1u);
}

// As the main window: a press on the caption moves the dialog only once the
// pointer has travelled the drag distance.
TEST_F(SettingsWindowTest, CaptionMovesTheDialogOnceThePointerTravelledTheDragDistance) {
  Open();
  auto* bar = Find<shell::DialogTitleBar>("titleBar");
  const QPoint from(bar->width() / 3, bar->height() / 2);
  const QPoint start = dialog->pos();
  QTest::mousePress(bar, Qt::LeftButton, {}, from);
  // Two pixels stay under the drag distance, which is 10 by default in Qt, so this still counts as
  // a plain click.
  QTest::mouseMove(bar, from + QPoint(2, 0));
  EXPECT_EQ(dialog->pos(), start);
  const int far = QApplication::startDragDistance() + 5;
  // The first move crosses the drag distance and the second continues the drag, so the check holds
  // whether the dialog follows from the crossing move or from the one after it.
  QTest::mouseMove(bar, from + QPoint(far, 0));
  QTest::mouseMove(bar, from + QPoint(far + 10, 0));
  EXPECT_NE(dialog->pos(), start);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(far + 10, 0));
  const QPoint moved = dialog->pos();
  // With the button released, a further move must no longer carry the dialog along.
  QTest::mouseMove(bar, from + QPoint(far + 40, 0));
  EXPECT_EQ(dialog->pos(), moved);
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SettingsWindowTest, ArrowsStopAtTheEndsAndTheDialogReopensOnItsPage) {
  Open();
  EXPECT_FALSE(Find<QPushButton>("btnPage1")->isEnabled());
  // Four steps lead from page 1 to page 5, the last one, where the forward button switches itself
  // off.
  for (int i = 0; i < 4; ++i) Click("btnPage2");
  EXPECT_EQ(ShownPage(), 5);
  EXPECT_FALSE(Find<QPushButton>("btnPage2")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("btnPage1")->isEnabled());
  EXPECT_EQ(Text("lblNumPage"), "Page: 5/5");
  Click("btnPage1");
  Click("btnOK");

  // This is a new dialog object, so the page it opens on, 4 after one step back from 5, has to be
  // remembered outside the dialog.
  Open();
  EXPECT_EQ(ShownPage(), 4);
  EXPECT_EQ(Text("lblNumPage"), "Page: 4/5");
}

TEST_F(SettingsWindowTest, RussianThenEscapeRestoresEveryCaption) {
  const auto captionsBefore = z.captions;
  Open();
  // The language changes as soon as the option is clicked, before OK, which is why Escape has
  // something to undo.
  Click("Option1.1");
  EXPECT_EQ(Find<QPushButton>("btnOK")->text(), QString::fromUtf8("ОК"));
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Настройки"));
  EXPECT_EQ(Find<QComboBox>("cmbTactic")->itemText(3).left(2), "3)");
  EXPECT_EQ(Text("lblIQ3"), QString::fromUtf8("7 слов"));
  // The core keeps its captions in code page 1251, so the expected text is converted before
  // comparing.
  EXPECT_EQ(z.captions[Caption::lblSettings], Utf8ToCp1251("Настройки"));  // the main window too

  Key(dialog.get(), Qt::Key_Escape);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // Comparing the whole set catches any caption that the way back to English misses.
  EXPECT_EQ(z.captions, captionsBefore);
  EXPECT_EQ(z.FlagSelLanguage, 0);
}

// A screen reader names a scroll bar or a text box by the label beside it,
// in the language the captions are in.
TEST_F(SettingsWindowTest, ControlsAreNamedByTheirLabelsInEitherLanguage) {
  Open();
  const auto name = [this](const char* control) {
    return QAccessible::queryAccessibleInterface(Find<QWidget>(control))->text(QAccessible::Name);
  };
  EXPECT_EQ(name("scrPointsLimit"), "points limit to end game");
  EXPECT_EQ(name("scrBonus"), Text("lblBonus2"));
  EXPECT_EQ(name("txtPlayer1"), "First player name:");
  Click("Option1.1");
  EXPECT_EQ(name("scrPointsLimit"), QString::fromUtf8("очков для победы"));
  EXPECT_EQ(name("txtPlayer1"), Text("lblPlayer1"));
  // Without this check the one above would also pass if label and name had both stayed English.
  EXPECT_NE(name("txtPlayer1"), "First player name:");
}

TEST_F(SettingsWindowTest, RussianThenOkKeepsRussian) {
  Open();
  Click("Option1.1");
  EXPECT_FALSE(Find<QRadioButton>("Option1.0")->isChecked());
  Click("btnOK");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // 1 stands for Russian here; the Escape test expects 0 for English.
  EXPECT_EQ(z.FlagSelLanguage, 1);
  EXPECT_EQ(z.captions[Caption::btnCancel], Utf8ToCp1251("Отмена"));
}

TEST_F(SettingsWindowTest, BonusMarksBoxOnTheFirstPageInBothLanguagesReachesTheSetting) {
  Open();
  auto* box = Find<QAbstractButton>("chkBonusMarks");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parentWidget()->objectName(), "frmPage1");
  EXPECT_FALSE(box->isChecked());
  EXPECT_TRUE(box->text().startsWith("Mark bonus squares")) << box->text().toStdString();
  Click("Option1.1");
  EXPECT_TRUE(box->text().startsWith(QString::fromUtf8("Подписывать")))
      << box->text().toStdString();
  // The page's lowest box still fits on the page.
  const QWidget* last = Find<QWidget>("chkPlayerPureRule");
  // geometry() is relative to the page, and bottom() is the last row inside the box: on a page 300
  // high the lowest row allowed is 299. The Russian captions are showing at this point.
  EXPECT_LE(last->geometry().bottom(), last->parentWidget()->height() - 1);
  Click("chkBonusMarks");
  Click("btnOK");
  EXPECT_TRUE(z.FlagBonusMarks);
}

TEST_F(SettingsWindowTest, DefaultSettingsThenCancelChangesNothing) {
  // Each value differs from its default, so both the reset and the return to the old values can be
  // seen.
  z.PC_IQ = 30;
  z.FlagPlaySound = false;
  z.Player1Name = "Anna";
  UpdatePlayersNames(z);
  Open();
  Click("btnDef");
  EXPECT_EQ(Find<SettingScrollBar>("scrIQ")->Value(), 100);
  EXPECT_TRUE(Find<QAbstractButton>("chkPlaySound")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("txtPlayer1")->text(), "Player-1");
  // The default name reaches the main window's caption before OK, so Cancel has to put back the
  // caption as well as the setting.
  EXPECT_EQ(z.captions[Caption::player1], "Player-1");
  Click("btnCancel");
  EXPECT_EQ(z.PC_IQ, 30);
  EXPECT_FALSE(z.FlagPlaySound);
  EXPECT_EQ(z.Player1Name, "Anna");
  EXPECT_EQ(z.captions[Caption::player1], "Anna");
}

TEST_F(SettingsWindowTest, NameBoxesRefuseCommaAndQuoteAndReachTheMainWindowAtOnce) {
  Open();
  auto* box = Find<QLineEdit>("txtPlayer1");
  box->setFocus();
  box->selectAll();
  Key(box, Qt::Key_Delete);
  // The comma and the quote are dropped, leaving "John Smith-Jones"; the box stops at 10
  // characters, which is "John Smith".
  Type(box, "Jo,\"hn Smith-Jones");
  EXPECT_EQ(box->text(), "John Smith");
  EXPECT_EQ(z.captions[Caption::player1], "John Smith");
  // Only the caption follows the typing; the setting keeps the old name while the dialog is open.
  EXPECT_EQ(z.Player1Name, "Player-1");
}

TEST_F(SettingsWindowTest, ServerPortKeepsOnlyDigits) {
  Open();
  // The connection list is open to the player.
  auto* connection = Find<QComboBox>("cmbConnection");
  EXPECT_TRUE(connection->isEnabled());
  connection->setCurrentIndex(1);
  Click("btnCreateGame");
  EXPECT_EQ(ShownPage(), 4);
  // Within this test the name hides the fixture's recording port.
  auto* port = Find<QLineEdit>("txtServerPort");
  ASSERT_TRUE(port->isEnabled());
  port->setFocus();
  port->selectAll();
  Type(port, "26a0");
  EXPECT_EQ(port->text(), "260");
  EXPECT_EQ(z.txtServerPort, "260");
  port->selectAll();
  // Emptying the box does not leave it blank: it falls back to "0".
  Key(port, Qt::Key_Backspace);
  EXPECT_EQ(port->text(), "0");
}

TEST_F(SettingsWindowTest, TheAddressBoxOffersTheGamesHeardOnTheNetwork) {
  Open();
  Find<QComboBox>("cmbConnection")->setCurrentIndex(1);
  Click("btnJoinToGame");
  // The game is added to the core while the dialog is already open, so the list has to pick it up
  // by itself; hence the wait below.
  z.netHeardGames.push_back({"Host", "192.168.0.2", "2601", 0});
  auto* box = Find<QLineEdit>("txtConnectToAdress");
  auto* offer = box->completer();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return offer->model()->rowCount() == 1; }, 2000));
  const QModelIndex game = offer->model()->index(0, 0);
  EXPECT_EQ(game.data(Qt::DisplayRole).toString(), QStringLiteral("Host [192.168.0.2:2601]"));
  // Shown whole, though the box is narrower than the line.
  offer->complete();
  ASSERT_TRUE(QTest::qWaitFor([&] { return offer->popup()->isVisible(); }, 2000));
  const int lineWidth =
      offer->popup()->fontMetrics().horizontalAdvance(game.data(Qt::DisplayRole).toString());
  // Makes sure the case is a real one: if the box were as wide as the line, the popup's width
  // would prove nothing.
  EXPECT_LT(box->width(), lineWidth);
  EXPECT_GT(offer->popup()->viewport()->width(), lineWidth);
  offer->popup()->hide();
  // Fires the signal that choosing the line would. QCompleter has two signals called activated,
  // and the argument type selects the one that takes an index.
  QMetaObject::invokeMethod(offer, "activated", Q_ARG(QModelIndex, game));
  EXPECT_EQ(z.txtConnectToAdress, "192.168.0.2");
  EXPECT_EQ(z.txtConnectToPort, "2601");
  // The core's values are checked straight away, but the box may get its text later, through the
  // event loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() == QStringLiteral("192.168.0.2"); }, 2000));
  EXPECT_EQ(Find<QLineEdit>("txtConnectToPort")->text(), QStringLiteral("2601"));
}

TEST_F(SettingsWindowTest, AnEditorThatCannotStartIsLoggedAndTheDialogStaysUsable) {
  Open();
  QString asked;
  // Returning false plays an editor that fails to start. The lambda refers to a local, while the
  // dialog lives on in the fixture, so the launcher must not run after the test body ends.
  dialog->SetEditorLauncher([&asked](const QString& path) {
    asked = path;
    return false;
  });
  Click("btnPage2");
  Click("btnDic");
  EXPECT_TRUE(asked.endsWith("dicts/dict_eng.txt")) << asked.toStdString();
  // ConCurLine is one past the line written last. The log names the file with a backslash, while
  // the launcher gets a path with forward slashes.
  EXPECT_EQ(z.ConLines[z.ConCurLine - 1], "Cannot start a text editor for dicts\\dict_eng.txt");
  EXPECT_TRUE(dialog->isVisible());
  Click("btnPage2");
  EXPECT_EQ(ShownPage(), 3);
}

}  // namespace
}  // namespace zarvek::testing
