// The pictures the program carries are the ones its drawing code makes, pixel
// for pixel, and a damaged store is refused rather than shown.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <string>
#include <vector>

#include "shell/art/picture_store.h"
#include "shell/art/pictures.h"

namespace zarvek::shell {
namespace {

TEST(PictureStoreTest, BuiltInPicturesAreTheDrawnOnes) {
  std::optional<Pictures> stored = BuiltInPictures();
  ASSERT_TRUE(stored) << "the program holds no picture store";
  Pictures drawn = MakePictures();
  const std::vector<PictureSlot> want = PictureSlots(drawn);
  const std::vector<PictureSlot> got = PictureSlots(*stored);
  ASSERT_EQ(want.size(), got.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const QImage a = SlotImage(want[i]), b = SlotImage(got[i]);
    ASSERT_FALSE(a.isNull()) << want[i].name;
    EXPECT_EQ(a.size(), b.size()) << want[i].name;
    EXPECT_EQ(a.format(), b.format()) << want[i].name;
    EXPECT_TRUE(a == b) << want[i].name << " differs from its drawing";
  }
  // The icon is the same at every size.
  for (int size : {16, 22, 32, 48}) {
    EXPECT_TRUE(GameIcon(*stored).pixmap(size).toImage() == GameIcon(drawn).pixmap(size).toImage())
        << "tray icon at " << size;
  }
}

TEST(PictureStoreTest, DamagedStoresAreRefused) {
  Pictures drawn = MakePictures();
  const QByteArray store = StorePictures(drawn);
  ASSERT_TRUE(LoadPictures(store));
  const qsizetype firstName = 16;  // after magic, version, count and the name's length
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const std::vector<Case> cases = {
      {"empty", QByteArray()},
      {"only the header", store.left(12)},
      {"cut in the first picture", store.left(100)},
      {"cut by one byte", store.chopped(1)},
      {"one byte too many", store + QByteArray(1, '\0')},
      {"another magic", QByteArray("XPIC") + store.mid(4)},
      {"another version", store.left(4) + QByteArray("\x02\0\0\0", 4) + store.mid(8)},
      {"a renamed picture", store.left(firstName) + "X" + store.mid(firstName + 1)},
      {"a width beyond any picture",
       store.left(firstName + 4) + QByteArray("\xff\xff\xff\x7f", 4) + store.mid(firstName + 8)},
  };
  for (const Case& c : cases) EXPECT_FALSE(LoadPictures(c.bytes)) << c.what;
}

}  // namespace
}  // namespace zarvek::shell
