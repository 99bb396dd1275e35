// The yardstick for the start-up benchmark: the least a Qt Widgets program
// does to put a 500 x 500 window on the screen.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Hello"));
  label.setAlignment(Qt::AlignCenter);
  label.resize(500, 500);
  label.show();
  return QApplication::exec();
}
