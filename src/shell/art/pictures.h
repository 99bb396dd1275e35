// Every picture of the game: the window's mask and skin, the board, tiles,
// menu icons with their brightness frames, lamps, lights, buttons, arrows and
// the about box's pictures, drawn for the screen's device pixel ratio: at 1
// they are drawn at build time and stored in the program (picture_store.h),
// at any other ratio this drawing code makes them when the program starts.
// Every size and place below is in pixels; a picture at ratio 2 has twice as
// many device pixels each way and says so by its devicePixelRatio.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <array>

namespace zarvek::shell {

inline constexpr int kBrightnessFrames = 5;
// The fingertip of arrowPointer.
inline constexpr QPoint kArrowPointerHotSpot{8, 1};

struct Pictures {
  qreal ratio = 1;  // device pixels a pixel, in every picture but the tray's faces
  QImage mask;      // pic: the window outline, white transparent, black solid
  QPixmap skin;     // the window's background, 500 x 500
  QPixmap board;    // imgDesk, 333 x 333
  QPixmap strip;    // the bottom strip's background
  QPixmap side;     // the side panel's background
  QPixmap help;     // the help panel's background

  QPixmap tile;      // imgBut3, the hand tile
  QPixmap stopSign;  // the drag picture while a word is being marked

  std::array<QPixmap, kBrightnessFrames> bw;  // bw1 (disabled) .. bw5 (enabled)
  QPixmap lampG;                              // imgLampG1 / imgLampG2
  QPixmap lightOn, lightOff;                  // imgLight*_*
  QPixmap min1, min2, exit1, exit2;           // hide and close buttons, up and pressed
  QPixmap grip;                               // imgMnu1 / imgMnu2
  QPixmap arrowUp1, arrowUp2, arrowDown1, arrowDown2;
  std::array<QPixmap, 5> arrRight;  // arr1..arr5: the learn mode's arrow
  QPixmap back2;                    // imgBack2 / imgHideConsole
  QPixmap chooserLampOn, chooserLampOff;
  QPixmap pointer;       // curHelpBtns, the learn mode's pointer
  QPixmap arrowPointer;  // the mouse pointer over imgArrRight while a click ends the wait

  QPixmap aboutMain;       // imgFrmHelpBack, 200 x 125
  QPixmap aboutWinter;     // imgNewYear, 98 x 78
  QImage aboutMask;        // a2, 267 x 201
  QImage aboutMaskWinter;  // a1, 267 x 201
  QPixmap aboutBack;       // the about box's background

  std::array<QPixmap, 4> trayFaces;  // the tray icon at 16, 22, 32 and 48 pixels
};

// The device pixel ratio to draw pictures at: the primary screen's, 1 when
// there is none.
qreal ScreenRatio();

// Draws every picture at `ratio`; needs a QGuiApplication for the fonts.
Pictures MakePictures(qreal ratio = 1);

// The window and tray icon. Made after the window is up: building an icon
// loads Qt's icon engines, the icon theme and with them the fonts.
QIcon GameIcon(const Pictures& p);

// A hand tile with its letter and value, as a drag shows it (imgBut1).
QPixmap TileWithLetter(const Pictures& pictures, const QString& letter, const QString& value);

// Pieces of MakePictures, one file each.
void MakeWindowPictures(Pictures& p, qreal ratio);
void MakeBoardPictures(Pictures& p, qreal ratio);
void MakeIconPictures(Pictures& p, qreal ratio);
void MakeAboutPictures(Pictures& p, qreal ratio);

}  // namespace zarvek::shell
