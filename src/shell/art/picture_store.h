// The pictures kept in the program: drawing them takes longer than the rest
// of the start together, so the build draws them once at device pixel ratio 1
// (tools/pictures) and stores their pixels as a resource, which the program
// only has to map. On a screen of another ratio the main window draws them
// again once its first frame is up (MainWindow::SharpenPictures).
//
// The store is a sequence of pictures, each its name and an image header
// (width, height, format, bytes per line) followed by the raw pixels, all
// 32-bit words, so a picture's pixels can be used where they lie.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <variant>
#include <vector>

#include "shell/art/pictures.h"

namespace zarvek::shell {

// Every stored picture of Pictures by a fixed name, in the store's order.
struct PictureSlot {
  const char* name;
  std::variant<QImage*, QPixmap*> picture;
};
std::vector<PictureSlot> PictureSlots(Pictures& p);
// The slot's picture as an image (a pixmap's pixels).
QImage SlotImage(const PictureSlot& slot);

// The bytes of the store for every picture of PictureSlots.
QByteArray StorePictures(Pictures& pictures);
// The pictures of a store; nullopt when it is damaged or lacks a picture.
// The pictures may point into `store`, which must outlive them.
std::optional<Pictures> LoadPictures(QByteArrayView store);
// The pictures built into the program; nullopt when it holds none.
std::optional<Pictures> BuiltInPictures();
// The built-in pictures, or freshly drawn ones when the program holds none.
Pictures StoredPictures();

}  // namespace zarvek::shell
