/*
 * Supplies Qt with accessible objects for the game's painted widgets. When Qt asks about an
 * object, Factory has KindOf classify the widget, GameOf find the game through its window, and
 * Make build either an AccessibleOwner with a list of parts or an AccessibleControl for a single
 * item. The traits hold lambdas that capture the game by reference and widgets by pointer, so
 * answers follow the current state, and both must outlive the accessible object. Press actions go
 * through the game's mouse handlers, simulated clicks or the widget's own methods.
 */
#include "shell/access/accessible_views.h"

#include <QApplication>
#include <QMouseEvent>

#include "core/computer/learn.h"
#include "core/keys/desk_keys.h"
#include "core/keys/menu_keys.h"
#include "core/model/cp1251.h"
#include "core/move/chooser.h"
#include "core/product.h"
#include "core/zarvek.h"
#include "shell/access/accessible_control.h"
#include "shell/access/accessible_owner.h"
#include "shell/access/accessible_texts.h"
#include "shell/board/desk_view.h"
#include "shell/board/layout.h"
#include "shell/board/strip_view.h"
#include "shell/panels/about_box.h"
#include "shell/panels/chooser_panel.h"
#include "shell/panels/console_panel.h"
#include "shell/panels/menu_item.h"
#include "shell/panels/picture_button.h"
#include "shell/panels/side_panel.h"
#include "shell/panels/statistics_panel.h"
#include "shell/window/main_window.h"

namespace zarvek::shell {

namespace {

using namespace layout;

// The views of the main window read the game of the window they lie in.
Zarvek* GameOf(QWidget* widget) {
  // Null when the top-level window is not a MainWindow, for instance before the widget is placed
  // in one; Factory then makes no object.
  auto* main = dynamic_cast<MainWindow*>(widget->window());
  return main ? &main->Game() : nullptr;
}

std::vector<PartTraits> DeskParts(const Zarvek& z, const DeskView* desk) {
  std::vector<PartTraits> cells;
  for (int i = 0; i < kCells; ++i) {
    // The index is captured by value because the loop variable is gone when Qt asks; z refers to
    // the game object itself, so it stays valid after this function returns. Since the focus test
    // compares one cursorCell with i, at most one cell has the focus.
    cells.push_back(PartTraits{
        .role = QAccessible::Cell,
        .name = [&z, i] { return CellName(z, i); },
        .value = [&z, i] { return CellValue(z, i); },
        .description = [&z, i] { return CellPremium(z, i); },
        .rect = [desk, i] { return desk->ShownCellRect(i); },
        .focused = [&z, i] { return DeskCursorShown(z) && z.cursorCell == i; },
    });
  }
  return cells;
}

QRect PlayerRowRect(int player) {
  // Player 1's row covers y 10 to 29 and player 2's 39 to 58, so the two do not overlap.
  return QRect(3, player == 1 ? 10 : 39, 330, 20);
}

PartTraits HandPart(const Zarvek& z, int player) {
  // The list's rectangle is the bounding box of the first and last slots. Slots run from 1, as
  // TileName and TileRect expect.
  PartTraits hand{
      .role = QAccessible::List,
      .name = [&z, player] { return HandName(z, player); },
      .rect = [player] { return TileRect(player, 1).united(TileRect(player, kHandSlots)); },
  };
  for (int s = 1; s <= kHandSlots; ++s) {
    hand.parts.push_back(PartTraits{
        .role = QAccessible::ListItem,
        .name = [&z, player, s] { return TileName(z, player, s); },
        .rect = [player, s] { return TileRect(player, s); },
    });
  }
  return hand;
}

std::vector<PartTraits> StripParts(const Zarvek& z) {
  std::vector<PartTraits> parts;
  for (int player = 1; player <= 2; ++player) {
    parts.push_back(PartTraits{
        .role = QAccessible::StaticText,
        .name = [&z, player] { return PlayerRowName(z, player); },
        .value = [&z, player] { return QString::number(PlayerScore(z, player)); },
        .rect = [player] { return PlayerRowRect(player); },
    });
    parts.push_back(HandPart(z, player));
  }
  // The name and the shown state both hang on lblCommentVisible. If Tell runs while the line is
  // hidden, the remembered name becomes empty, so the same message shown again counts as a change
  // and is announced.
  parts.push_back(PartTraits{
      .role = QAccessible::StatusBar,
      .name = [&z] { return MessageName(z); },
      .rect = [] { return CommentTextRect(); },
      .shown = [&z] { return z.lblCommentVisible; },
  });
  return parts;
}

std::vector<PartTraits> StatisticsParts(const StatisticsPanel* panel) {
  std::vector<PartTraits> labels;
  for (int i = 0; i < 33; ++i) {
    // These parts give no rectangle, so they report the panel's. A label without a caption is not
    // shown, and its name is empty rather than a stray space and hover text.
    labels.push_back(PartTraits{
        .role = QAccessible::StaticText,
        .name =
            [panel, i] {
              const QString caption = panel->Caption(i);
              return caption.isEmpty() ? QString() : caption + QLatin1Char(' ') + panel->Hover(i);
            },
        .shown = [panel, i] { return !panel->Caption(i).isEmpty(); },
    });
  }
  return labels;
}

std::vector<PartTraits> ChooserParts(Zarvek& z) {
  std::vector<PartTraits> cells;
  for (int j = 0; j < kChooserCells; ++j) {
    // The cell is looked up at each call, so caption and position are current. The explicit return
    // type keeps it a reference; without it every call would copy the cell. The traits below each
    // hold a copy of this small lambda.
    const auto cell = [&z, j]() -> const ChooserCell& { return z.frmSelectLetter.lblSelLetter[j]; };
    cells.push_back(PartTraits{
        .role = QAccessible::Button,
        .name = [cell] { return FromGame(cell().caption); },
        .rect = [cell] { return PxRect(cell().Left, cell().Top, 285, 285); },
        .shown = [cell] { return !cell().caption.empty(); },
        .focused = [&z, j] { return z.chooserHighlight == j; },
        .press =
            [&z, j] {
              // Down then up on the same cell, the order of a real click, given straight to the
              // game's handlers without a mouse event.
              lblSelLetter_MouseDown(z, z, z.ui, j);
              lblSelLetter_MouseUp(z, j);
            },
    });
  }
  return cells;
}

std::vector<PartTraits> MovesParts(const Zarvek& z) {
  return {
      PartTraits{
          .role = QAccessible::StaticText,
          .name =
              [&z] {
                // Lower-casing comes before FromGame because LowerCase1251 works on the game's own
                // encoding.
                return Say(z, Spoken::CurrentWord) + QStringLiteral(": ") +
                       FromGame(LowerCase1251(z.lblWord));
              },
          .rect = [] { return QRect(4, 138, 96, 15); },
      },
      PartTraits{
          .role = QAccessible::StaticText,
          .name =
              [&z] {
                // Captions "*" and "0" read as "* 0"; while LetterOfStarVisible is set and its
                // caption is "C", the name becomes "* 0 = C".
                QString text =
                    FromGame(z.letterCaption) + QLatin1Char(' ') + FromGame(z.lettervalueCaption);
                if (z.LetterOfStarVisible)
                  text += QStringLiteral(" = ") + FromGame(z.LetterOfStarCaption);
                return text;
              },
          .rect = [] { return QRect(8, 158, 64, 30); },
          .shown = [&z] { return z.FlagLetterInfoShown && !z.letterCaption.empty(); },
      },
  };
}

// A press and release of the left button in the middle, as a click makes.
void ClickMiddle(QWidget* widget) {
  const QPointF at = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(at);
  // sendEvent delivers at once, so the press is fully handled before the release is sent, and the
  // events can live on the stack. The widget must therefore survive its own press handler.
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  // The held buttons are already empty here, since Qt reports them as they are after the release.
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

QAccessibleInterface* MenuItemInterface(MenuItem* item, const Zarvek& z) {
  return new AccessibleControl(
      item, ControlTraits{
                .role = QAccessible::MenuItem,
                .name = [item] { return item->Text(); },
                .focused = [item, &z] { return HighlightedMenuItem(z, z) == item->Item(); },
                // Only the item's own state: a panel disabled around it during an
                // animation does not make it unavailable.
                .enabled = [item] { return item->isEnabledTo(item->parentWidget()); },
                .press = [item] { item->Click(); },
            });
}

QAccessibleInterface* PictureButtonInterface(PictureButton* button, const Zarvek& z) {
  // The object name is read once, when the accessible object is made, so it must be set before
  // that. The caption is read at each call and follows the game's texts.
  const bool hide = button->objectName() == QLatin1String("imgHide");
  return new AccessibleControl(
      button, ControlTraits{
                  .name =
                      [hide, &z] {
                        return FromGame(
                            z.captions[hide ? Caption::mnuPopMenuHide : Caption::lblExitProgramm]);
                      },
                  .press = [button] { ClickMiddle(button); },
              });
}

QAccessibleInterface* ArrowInterface(QWidget* arrow, const Zarvek& z) {
  return new AccessibleControl(arrow, ControlTraits{
                                          .name = [&z] { return Say(z, Spoken::NextStep); },
                                          .press = [arrow] { ClickMiddle(arrow); },
                                      });
}

QAccessibleInterface* AboutInterface(AboutBox* about) {
  return new AccessibleControl(about, ControlTraits{
                                          .role = QAccessible::Dialog,
                                          .name = [] { return QString::fromLatin1(kWindowTitle); },
                                          .press = [about] { about->CloseBox(); },
                                      });
}

// Classifying is kept apart from making, so IsGameView can ask without creating an object.
enum class Kind {
  None,
  Main,
  About,
  Item,
  Button,
  Arrow,
  Desk,
  Strip,
  Statistics,
  Chooser,
  Console,
  Moves,
  Menu,
  Help
};

// Which of the game's views a widget is. A widget under construction is none
// yet: what Qt asked of it then is made again (AccessibleNews::Tell).
Kind KindOf(QWidget* w) {
  // The first match wins, so a class derived from another one tested here must come before its
  // base.
  if (dynamic_cast<MainWindow*>(w)) return Kind::Main;
  if (dynamic_cast<AboutBox*>(w)) return Kind::About;
  if (dynamic_cast<MenuItem*>(w)) return Kind::Item;
  if (dynamic_cast<PictureButton*>(w)) return Kind::Button;
  // The arrow is recognised by identity, as the widget its MovesPanel parent returns from
  // ArrowSpot. A null parent makes the cast null, so top-level widgets pass on to the tests below.
  if (auto* moves = dynamic_cast<MovesPanel*>(w->parentWidget());
      moves && moves->ArrowSpot() == w) {
    return Kind::Arrow;
  }
  if (dynamic_cast<DeskView*>(w)) return Kind::Desk;
  if (dynamic_cast<StripView*>(w)) return Kind::Strip;
  if (dynamic_cast<StatisticsPanel*>(w)) return Kind::Statistics;
  if (dynamic_cast<ChooserPanel*>(w)) return Kind::Chooser;
  if (dynamic_cast<ConsolePanel*>(w)) return Kind::Console;
  if (dynamic_cast<MovesPanel*>(w)) return Kind::Moves;
  if (dynamic_cast<MenuPanel*>(w)) return Kind::Menu;
  if (dynamic_cast<HelpPanel*>(w)) return Kind::Help;
  return Kind::None;
}

AccessibleOwner* Panel(QWidget* w, Zarvek& z, Spoken name, std::vector<PartTraits> parts) {
  // The lambda keeps the Spoken value and not its text, so the panel's name follows a change of
  // language.
  return new AccessibleOwner(
      w, QAccessible::Pane, [&z, name] { return Say(z, name); }, std::move(parts));
}

QAccessibleInterface* Make(Kind kind, QWidget* w, Zarvek& z) {
  // The static casts below rely on KindOf having proved the type with dynamic_cast, so kind and w
  // must belong together.
  switch (kind) {
    case Kind::Main:
      return new AccessibleOwner(w, QAccessible::Window,
                                 [] { return QString::fromLatin1(kWindowTitle); }, {});
    case Kind::Item:
      return MenuItemInterface(static_cast<MenuItem*>(w), z);
    case Kind::Button:
      return PictureButtonInterface(static_cast<PictureButton*>(w), z);
    case Kind::Arrow:
      return ArrowInterface(w, z);
    case Kind::Desk:
      return new AccessibleOwner(
          w, QAccessible::Table, [&z] { return Say(z, Spoken::Board); },
          DeskParts(z, static_cast<DeskView*>(w)));
    case Kind::Strip:
      return Panel(w, z, Spoken::Players, StripParts(z));
    case Kind::Statistics:
      return Panel(w, z, Spoken::HeapLetters, StatisticsParts(static_cast<StatisticsPanel*>(w)));
    case Kind::Chooser:
      return Panel(w, z, Spoken::Chooser, ChooserParts(z));
    case Kind::Console:
      // The whole console is one part with the default static text role. Carriage returns become
      // line feeds; replace returns a reference to a temporary, but the lambda returns a plain
      // QString, so the text is copied out in time.
      return Panel(w, z, Spoken::Console, {PartTraits{.name = [&z] {
                     return FromGame(z.txtConsole).replace(QLatin1Char('\r'), QLatin1Char('\n'));
                   }}});
    case Kind::Moves:
      return Panel(w, z, Spoken::GamePanel, MovesParts(z));
    case Kind::Menu:
      return Panel(w, z, Spoken::MainMenu, {});
    case Kind::Help:
      return Panel(w, z, Spoken::HelpPanel, {});
    case Kind::About:
    case Kind::None:
      break;
  }
  return nullptr;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // Null tells Qt to look further, so other widgets keep their standard objects. The class name Qt
  // passes is unused, since KindOf judges the object itself.
  if (!object || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  const Kind kind = KindOf(w);
  // The about box is handled before GameOf because its traits need no game, so it works in a
  // window that is not the MainWindow.
  if (kind == Kind::About) return AboutInterface(static_cast<AboutBox*>(w));
  if (kind == Kind::None) return nullptr;
  Zarvek* z = GameOf(w);
  return z ? Make(kind, w, *z) : nullptr;
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(Factory);
}

bool IsGameView(QWidget* widget) {
  // The widget must not be null, as KindOf reads its parent.
  return KindOf(widget) != Kind::None;
}

}  // namespace zarvek::shell
