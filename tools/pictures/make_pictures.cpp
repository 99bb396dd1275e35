// Build step: draws every picture of the game and writes the picture store
// that the program carries as a resource (shell/art/picture_store.h).
//   make-pictures OUTPUT_FILE
// Runs on the offscreen platform, so the build needs no display.
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "shell/art/picture_store.h"
#include "shell/art/pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-pictures OUTPUT_FILE\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  zarvek::shell::Pictures pictures = zarvek::shell::MakePictures();
  const QByteArray store = zarvek::shell::StorePictures(pictures);
  QSaveFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly) || out.write(store) != store.size() || !out.commit()) {
    std::fprintf(stderr, "make-pictures: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
