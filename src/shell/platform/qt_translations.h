// Qt's own texts (the standard buttons of message boxes and dialogs) in the
// game's language: Qt's Russian translations while the game's texts are
// Russian, none while they are English.
#pragma once

#include <QTranslator>

namespace zarvek::shell {

class QtTranslations {
 public:
  // `textsLanguage` as the game's texts have it: 0 English, 1 Russian, -1 none.
  // False when Russian is asked for and Qt's translations cannot be loaded.
  bool Follow(int textsLanguage);
  bool RussianInstalled() const { return installed_; }

 private:
  QTranslator russian_;
  bool installed_ = false;
};

}  // namespace zarvek::shell
