#include "shell/platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zarvek::shell {

bool QtTranslations::Follow(int textsLanguage) {
  if (textsLanguage == 1 && !installed_) {
    if (russian_.isEmpty() && !russian_.load(QStringLiteral("qtbase_ru"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      return false;
    }
    installed_ = QCoreApplication::installTranslator(&russian_);
  } else if (textsLanguage == 0 && installed_) {
    QCoreApplication::removeTranslator(&russian_);
    installed_ = false;
  }
  return true;
}

}  // namespace zarvek::shell
