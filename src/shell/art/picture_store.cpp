/*
 * Turns the game's pictures into one flat run of bytes and back. Writing and reading both walk the
 * list from PictureSlots, so its order and names are part of the format. Loading checks each field
 * against the bytes that remain and gives up on the first mismatch. StoredPictures ties it
 * together: it takes the built-in store if that loads and otherwise draws the pictures.
 */
#include "shell/art/picture_store.h"

#include <QResource>
#include <cstdint>
#include <cstring>

namespace zarvek::shell {

namespace {

constexpr std::uint32_t kMagic = 0x4349505A;  // "ZPIC"
constexpr std::uint32_t kVersion = 1;
const char* const kResource = ":/zarvek/pictures.bin";

// Words go out in the machine's own byte order and Cursor::Word reads them the same way, so writer
// and reader must agree on it; with another order the first word already fails the test against
// kMagic.
void PutWord(QByteArray& out, std::uint32_t word) {
  out.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// Pads to a whole word so that the next picture's pixels stay aligned.
void PutPadded(QByteArray& out, QByteArrayView bytes) {
  out.append(bytes.data(), bytes.size());
  // The outer modulo keeps whole words unpadded: 5 bytes get 3 zeros, 8 bytes get none.
  out.append((4 - bytes.size() % 4) % 4, '\0');
}

// Reads the store from front to back. pos_ never passes the end, and a read that fails leaves it
// where it was.
class Cursor {
 public:
  explicit Cursor(QByteArrayView bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ == bytes_.size(); }
  std::optional<std::uint32_t> Word() {
    if (bytes_.size() - pos_ < 4) return std::nullopt;
    std::uint32_t word;
    std::memcpy(&word, bytes_.data() + pos_, sizeof word);
    pos_ += 4;
    return word;
  }
  // The next `size` bytes, skipping the padding after them.
  std::optional<QByteArrayView> Bytes(std::uint64_t size) {
    // The sum is done in 64 bits, so a size built from two 32-bit words of a picture header cannot
    // wrap here. A size of 5 needs 8 bytes left and returns a view of 5.
    const std::uint64_t padded = (size + 3) / 4 * 4;
    if (static_cast<std::uint64_t>(bytes_.size() - pos_) < padded) return std::nullopt;
    const QByteArrayView bytes = bytes_.sliced(pos_, static_cast<qsizetype>(size));
    pos_ += static_cast<qsizetype>(padded);
    return bytes;
  }

 private:
  QByteArrayView bytes_;
  qsizetype pos_ = 0;
};

// All the accepted formats take 4 bytes per pixel, which the stride test in ReadImage relies on. A
// picture stored in another format makes the whole load fail.
bool KnownFormat(std::uint32_t format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

// The image over the stored pixels, copied only when they are not aligned
// as QImage needs them.
std::optional<QImage> ReadImage(Cursor& in) {
  // The declarators are evaluated from left to right, so their order must match the order in which
  // StorePictures writes the header.
  const auto width = in.Word(), height = in.Word(), format = in.Word(), stride = in.Word();
  if (!width || !height || !format || !stride || !KnownFormat(*format)) return std::nullopt;
  // The limit of 4096 is tested before the multiplication, so width * 4 stays small; a width of
  // 500 needs a stride of at least 2000.
  if (*width == 0 || *height == 0 || *width > 4096 || *height > 4096 || *stride < *width * 4) {
    return std::nullopt;
  }
  const auto pixels = in.Bytes(std::uint64_t{*stride} * *height);
  if (!pixels) return std::nullopt;
  // This constructor does not copy: the image refers to the store's bytes.
  const QImage image(reinterpret_cast<const uchar*>(pixels->data()), static_cast<int>(*width),
                     static_cast<int>(*height), static_cast<qsizetype>(*stride),
                     static_cast<QImage::Format>(*format));
  // Everything before the pixels fills whole words, so only the address at which the store itself
  // begins decides this.
  if (reinterpret_cast<std::uintptr_t>(pixels->data()) % 4 != 0) return image.copy();
  return image;
}

}  // namespace

QByteArray StorePictures(Pictures& pictures) {
  const std::vector<PictureSlot> entries = PictureSlots(pictures);
  QByteArray out;
  PutWord(out, kMagic);
  PutWord(out, kVersion);
  PutWord(out, static_cast<std::uint32_t>(entries.size()));
  for (const PictureSlot& slot : entries) {
    const QImage image = SlotImage(slot);
    const QByteArrayView name(slot.name);
    PutWord(out, static_cast<std::uint32_t>(name.size()));
    PutPadded(out, name);
    PutWord(out, static_cast<std::uint32_t>(image.width()));
    PutWord(out, static_cast<std::uint32_t>(image.height()));
    PutWord(out, static_cast<std::uint32_t>(image.format()));
    PutWord(out, static_cast<std::uint32_t>(image.bytesPerLine()));
    // The byte count is the stride times the height, the same product ReadImage forms from the
    // header.
    PutPadded(out, QByteArrayView(image.constBits(), image.sizeInBytes()));
  }
  return out;
}

// Fills a local set through the slots' pointers, so a failure halfway hands out nothing. The ratio
// is not stored and keeps its default of 1.
std::optional<Pictures> LoadPictures(QByteArrayView store) {
  Pictures pictures;
  const std::vector<PictureSlot> entries = PictureSlots(pictures);
  Cursor in(store);
  // An empty optional is unequal to every number, so a store that ends inside its header is
  // refused here too.
  if (in.Word() != kMagic || in.Word() != kVersion || in.Word() != entries.size()) {
    return std::nullopt;
  }
  // The store is written in the order of the entries.
  for (const PictureSlot& slot : entries) {
    const auto length = in.Word();
    const auto name = length ? in.Bytes(*length) : std::nullopt;
    if (!name || *name != QByteArrayView(slot.name)) return std::nullopt;
    std::optional<QImage> image = ReadImage(in);
    if (!image) return std::nullopt;
    if (auto* target = std::get_if<QImage*>(&slot.picture)) {
      **target = std::move(*image);
    } else {
      *std::get<QPixmap*>(slot.picture) = QPixmap::fromImage(std::move(*image));
    }
  }
  // Bytes left over after the last picture also count as damage.
  if (!in.AtEnd()) return std::nullopt;
  return pictures;
}

std::optional<Pictures> BuiltInPictures() {
  const QResource resource(QString::fromLatin1(kResource));
  // Compressed data would have to be unpacked first, and the pictures could not refer to it in
  // place. The bytes belong to the registered resource, not to this object, so they remain after
  // the return.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return std::nullopt;
  }
  return LoadPictures(
      QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size()));
}

Pictures StoredPictures() {
  if (std::optional<Pictures> pictures = BuiltInPictures()) return std::move(*pictures);
  return MakePictures();
}

QImage SlotImage(const PictureSlot& slot) {
  if (const auto* image = std::get_if<QImage*>(&slot.picture)) return **image;
  return std::get<QPixmap*>(slot.picture)->toImage();
}

// The slots point into `p`, so they are valid only while it stays where it is. Adding, removing,
// renaming or reordering an entry changes the format, and a store built from the old list no
// longer loads.
std::vector<PictureSlot> PictureSlots(Pictures& p) {
  std::vector<PictureSlot> entries = {
      {"mask", &p.mask},
      {"skin", &p.skin},
      {"board", &p.board},
      {"strip", &p.strip},
      {"side", &p.side},
      {"help", &p.help},
      {"tile", &p.tile},
      {"stopSign", &p.stopSign},
      {"bw1", &p.bw[0]},
      {"bw2", &p.bw[1]},
      {"bw3", &p.bw[2]},
      {"bw4", &p.bw[3]},
      {"bw5", &p.bw[4]},
      {"lampG", &p.lampG},
      {"lightOn", &p.lightOn},
      {"lightOff", &p.lightOff},
      {"min1", &p.min1},
      {"min2", &p.min2},
      {"exit1", &p.exit1},
      {"exit2", &p.exit2},
      {"grip", &p.grip},
      {"arrowUp1", &p.arrowUp1},
      {"arrowUp2", &p.arrowUp2},
      {"arrowDown1", &p.arrowDown1},
      {"arrowDown2", &p.arrowDown2},
      {"arr1", &p.arrRight[0]},
      {"arr2", &p.arrRight[1]},
      {"arr3", &p.arrRight[2]},
      {"arr4", &p.arrRight[3]},
      {"arr5", &p.arrRight[4]},
      {"back2", &p.back2},
      {"chooserLampOn", &p.chooserLampOn},
      {"chooserLampOff", &p.chooserLampOff},
      {"pointer", &p.pointer},
      {"arrowPointer", &p.arrowPointer},
      {"aboutMain", &p.aboutMain},
      {"aboutWinter", &p.aboutWinter},
      {"aboutMask", &p.aboutMask},
      {"aboutMaskWinter", &p.aboutMaskWinter},
      {"aboutBack", &p.aboutBack},
      {"tray16", &p.trayFaces[0]},
      {"tray22", &p.trayFaces[1]},
      {"tray32", &p.trayFaces[2]},
      {"tray48", &p.trayFaces[3]},
  };
  return entries;
}

}  // namespace zarvek::shell
