// The window and tray icon is the SVG the desktop entry shows, sharp at every
// size, not the small drawn faces.
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>

#include "shell/art/pictures.h"

namespace zarvek::shell {
namespace {

TEST(GameIconTest, TheProgramCarriesTheInstalledSvg) {
  QFile carried(QStringLiteral(":/zarvek/zarvek.svg"));
  QFile installed(QStringLiteral(ZARVEK_DATA_DIR "/../packaging/zarvek.svg"));
  ASSERT_TRUE(carried.open(QIODevice::ReadOnly));
  ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
  EXPECT_EQ(carried.readAll(), installed.readAll());
}

TEST(GameIconTest, WindowIconIsTheSvgAtEverySize) {
  const Pictures pictures = MakePictures();
  const QIcon gameIcon = GameIcon(pictures);
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QImage icon = gameIcon.pixmap(size).toImage();
    EXPECT_EQ(icon.size(), QSize(size, size)) << "at " << size;
  }
  // Not the drawn face of the same size.
  EXPECT_FALSE(gameIcon.pixmap(48).toImage() == pictures.trayFaces[3].toImage());
}

}  // namespace
}  // namespace zarvek::shell
