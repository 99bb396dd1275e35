// Where things are on the main window, in pixels (the game's layout table is
// in twips; see twips.h).
#pragma once

#include <QRect>
#include <QRectF>

#include "core/model/desk.h"
#include "shell/board/twips.h"

namespace zarvek::shell::layout {

inline constexpr int kWindowSize = 500;
inline constexpr int kMaskWidth = 476;
inline constexpr int kMaskHeight = 461;

inline const QRect kDesk{20, 20, 333, 333};
inline const QRect kStrip{20, 358, 333, 74};
inline const QRect kSide{359, 43, 104, 285};

// The window's outline: the body around desk and strip, the wing around the
// side panel and the medallion below it.
inline const QRectF kBody{4, 4, 368, 440};
inline const QRectF kWing{346, 24, 126, 322};
inline constexpr double kMedallionX = 414;
inline constexpr double kMedallionY = 396;
inline constexpr double kMedallionR = 54;

// A desk cell's label inside the desk panel (270 x 270 twips, pitch 326).
inline constexpr int kCellTwips = 270;
inline constexpr int kCellPitchTwips = 326;
inline constexpr int kCellOffsetTwips = 100;
inline constexpr int kSelectRaiseTwips = 30;

inline QRect CellRect(int index) {
  const int left = kCellOffsetTwips + kCellPitchTwips * (CellX(index) - 1);
  const int top = kCellOffsetTwips + kCellPitchTwips * (CellY(index) - 1);
  return QRect(Px(left), Px(top), Px(kCellTwips), Px(kCellTwips));
}
// The square of the board picture behind a cell, a little larger than the
// label and placed on the exact twip grid.
inline QRectF SquareRect(int index) {
  const double left = (kCellOffsetTwips + kCellPitchTwips * (CellX(index) - 1)) / 15.0;
  const double top = (kCellOffsetTwips + kCellPitchTwips * (CellY(index) - 1)) / 15.0;
  return QRectF(left - 1.0, top - 1.0, kCellTwips / 15.0 + 2.0, kCellTwips / 15.0 + 2.0);
}

// Hand slot i (1..7) of player p inside the strip: tile, letter and value.
inline constexpr int kTileWidth = 28;
inline constexpr int kTileHeight = 25;
inline QRect TileRect(int player, int slot) {
  return QRect(PxPoint(450 * slot + 700, player == 1 ? 150 : 590), QSize(kTileWidth, kTileHeight));
}
inline QRect LetterRect(int player, int slot) {
  return QRect(PxPoint(450 * slot + 740, player == 1 ? 220 : 660), QSize(19, 18));
}
inline QRect ValueRect(int player, int slot) {
  return QRect(PxPoint(450 * slot + 1000, player == 1 ? 341 : 781), QSize(9, 11));
}

// The message line and its lamps, in twips inside the strip.
inline constexpr int kCommentLeft = 1260;
inline constexpr int kCommentTop = 940;
inline constexpr int kCommentWidth = 2900;
inline constexpr int kCommentHeight = 180;
inline constexpr int kLamp1Left = 1140;
inline constexpr int kLamp2Left = 4190;
inline constexpr int kLampTop = 990;
inline constexpr int kLampWidth = 60;
inline constexpr int kLampHeight = 75;

// The panels that slide up into the strip (console, statistics, chooser).
inline constexpr int kStripPanelLeft = 1000;
inline constexpr int kStripPanelWidth = 3360;
inline constexpr int kStripPanelHeight = 1080;

// Side panel contents, in twips.
inline constexpr int kSidePanelWidth = 1570;
inline constexpr int kSidePanelHeight = 4280;
inline constexpr int kMenuItemLeft = 240;
inline constexpr int kMenuItemTop = 500;
inline constexpr int kMenuItemPitch = 270;
inline constexpr int kHelpPanelWidth = 1755;

}  // namespace zarvek::shell::layout
