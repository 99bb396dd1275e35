/*
 * Keeps one Qt translator installed in the application or removed from it, according to the
 * language Follow is given.
 */
#include "shell/platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "core/model/alphabet.h"

namespace zarvek::shell {

bool QtTranslations::Follow(int textsLanguage) {
  if (IsLanguage(textsLanguage, Language::Russian) && !installed_) {
    // A loaded catalogue is kept across switches; after a failed load russian_ stays empty, so the
    // next call tries again.
    if (russian_.isEmpty() && !russian_.load(QStringLiteral("qtbase_ru"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      return false;
    }
    installed_ = QCoreApplication::installTranslator(&russian_);
  } else if (IsLanguage(textsLanguage, Language::English) && installed_) {
    QCoreApplication::removeTranslator(&russian_);
    installed_ = false;
  }
  return true;
}

}  // namespace zarvek::shell
