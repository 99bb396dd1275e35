// The English and Russian texts of the user interface and the captions they go to.
// One table holds both languages side by side so that a text cannot exist in one language only;
// the Russian column is written as UTF-8 for legibility and converted to code page 1251 on use.
#include "core/model/texts.h"

#include <string_view>

#include "core/model/cp1251.h"

namespace zarvek {

namespace {

// One text in both languages. The rows hold only a member pointer and views of string literals, so
// the table is a compile-time constant and owns no strings; real strings are made when one of the
// assign functions below walks it. A member of LanguageTexts that has no row here is left
// untouched by both functions, so a new text needs its row as well as its field.
struct TextRow {
  // Names a field without naming an object, so the same table can fill any LanguageTexts. The row
  // for StrWord, for example, makes the assign functions write to texts.StrWord of whichever
  // object they are given. A misspelt field does not compile, which a lookup by text name could
  // not promise.
  std::string LanguageTexts::*member;
  // Copied to the field byte for byte. The view takes its length from the literal, so the blank
  // that ends "Word " is counted and the text is 5 characters long, not 4.
  std::string_view english;
  // The u8 literals are UTF-8 whatever character set the compiler uses for plain strings. Their
  // character type is char8_t, which does not mix with std::string, so the column cannot be
  // assigned to a field by mistake without conversion. A text with nothing to say in Russian still
  // has a value: StrLearn6 is " to desk" in English and a single blank here, because the Russian
  // sentence is complete before the word that follows it.
  std::u8string_view russian;
};

// Leading and trailing blanks belong to the texts: callers glue them to names and numbers.
constexpr TextRow kTexts[] = {
    // Messages: comment line, message boxes and the word list.
    {&LanguageTexts::StrNextPlayer, "Next player", u8"Следующий игрок"},
    {&LanguageTexts::StrWordInUse, "Word in use !", u8"Слово уже используется !"},
    {&LanguageTexts::StrDoubleClickEmpty, "Double click on empty cell or press Delete",
     u8"Щелкните дважды на пустой клетке или Delete"},
    {&LanguageTexts::StrFirstMoveCentre, "In first move you must use central cell !",
     u8"В 1-м ходе используйте центр. клетку"},
    {&LanguageTexts::StrUseDeskLetter, "Use minimum one letter from desk !",
     u8"Использ. минимум одну букву с поля !"},
    {&LanguageTexts::StrSelectAllWord, "You must select all word !",
     u8"Вы должны выделить все слово !"},
    {&LanguageTexts::StrSelectChanged, "Select changed letters", u8"Выберите заменяемые буквы ..."},
    {&LanguageTexts::StrNeedAllLetters, "You must have all 7 letters in hands ...",
     u8"Вы должны иметь на руках все 7 букв !"},
    {&LanguageTexts::StrMissMove, "You are miss one move", u8"Вы пропускаете один ход ..."},
    {&LanguageTexts::StrDropLettersFirst, "First, drop letters from desk ...",
     u8"Сначала, уберите свои буквы с поля ..."},
    {&LanguageTexts::StrFinishChange, "Please, finish change letters !",
     u8"Пожалуйста, завершите смену букв ..."},
    {&LanguageTexts::StrBeginSelecting, "You are begin selecting word !",
     u8"Вы уже начали выделение слова !"},
    {&LanguageTexts::StrUseCrossword, "Please, use crossword rules !",
     u8"Используйте правило кроссворда !"},
    {&LanguageTexts::StrYourMove, "Your move, ", u8"Ваш ход, "},
    {&LanguageTexts::StrEndOfGame, "-   E n d   o f   g a m e   -",
     u8"-   К о н е ц   и г р ы   -"},
    {&LanguageTexts::StrPCNoLetters, "I have not more letters", u8"У меня нет больше букв"},
    {&LanguageTexts::StrPCCantMove, "I can't do more move ...", u8"Не могу сделать ход ..."},
    {&LanguageTexts::StrGoodMove, "Good move ...", u8"Сильный ход ..."},
    {&LanguageTexts::StrPCChanges, "I want change letters ...", u8"Я меняю буквы ..."},
    {&LanguageTexts::StrPCThatAll, "That all ...", u8"Пока это все ..."},
    {&LanguageTexts::StrYouNoLetters, "You haven't more letters", u8"У вас нет больше букв"},
    {&LanguageTexts::StrPCReturnStar, "I return star", u8"Я забираю звездочку"},
    {&LanguageTexts::StrWord, "Word ", u8"Слово "},
    {&LanguageTexts::StrPts, " pts.", u8" очк."},
    {&LanguageTexts::StrNotCorrect, " is not correct ...", u8" неизвестно ..."},
    {&LanguageTexts::StrPlus, "Plus ", u8"Плюс "},
    {&LanguageTexts::StrPlayerSuffix, " - player", u8"-й игрок"},
    {&LanguageTexts::StrSureEnd, "Are you sure want end this game ?",
     u8"Вы действительно хотите закончить игру ?"},
    {&LanguageTexts::StrAddWord, "Add new word to dictionary ?",
     u8"Добавить это слово в словарь ?"},
    {&LanguageTexts::StrSelectWordHint, "Select word (click right mouse button",
     u8"Выделите слово правой кнопкой мыши"},
    {&LanguageTexts::StrMoveStarHint, "Just move star to you letter",
     u8"Перенесите звездочку на такую же букву"},
    {&LanguageTexts::StrMaxPoints, "Maximum points ...", u8"Набрано максимальное кол-во очков"},
    {&LanguageTexts::StrWin, " win", u8" победил"},
    {&LanguageTexts::StrInHeap, "In heap - ", u8"Осталось - "},
    {&LanguageTexts::StrLoadSaved, "Load saved game now ?", u8"Загрузить сохраненную игру ?"},
    {&LanguageTexts::StrSaveGame, "Save this game ?", u8"Сохранить эту игру ?"},
    // The network game that passes the turn between two machines.
    {&LanguageTexts::StrOtherPlayersMove, "It is the other player's move ...",
     u8"Сейчас ход другого игрока ..."},
    {&LanguageTexts::StrLeftGame, " has left the game", u8" покинул игру"},
    {&LanguageTexts::StrConnectionLost, "Connection lost, the game is over",
     u8"Связь потеряна, игра окончена"},
    {&LanguageTexts::StrSmallFont,
     "Programm can work only with small font (Screen properties->Settings->Advanced->Font "
     "size->Small font(96dpi))",
     u8"Программа может работать только с мелким размером шрифта (Свойства "
     u8"экрана->Настройка->Дополнительно->Размер шрифта->Мелкий шрифт(96dpi))"},
    {&LanguageTexts::StrHint, "Hint", u8"Подсказка"},
    {&LanguageTexts::StrNoHint, "No word possible ...", u8"Нет подходящего слова ..."},
    {&LanguageTexts::StrTakeBack, "Take back move", u8"Вернуть ход"},
    {&LanguageTexts::StrReplayTurn, "Play move again", u8"Повторить ход"},
    {&LanguageTexts::StrNoTurnToTakeBack, "No move to take back ...",
     u8"Нет хода для возврата ..."},
    {&LanguageTexts::StrNoTurnToReplay, "No move to play again ...", u8"Нет хода для повтора ..."},
    {&LanguageTexts::StrContinueKept, "Continue the game you left ?",
     u8"Продолжить прерванную игру ?"},
    {&LanguageTexts::StrSaveRecord, "Save game record ...", u8"Сохранить запись игры ..."},
    {&LanguageTexts::StrOpenRecord, "Open game record ...", u8"Открыть запись игры ..."},
    {&LanguageTexts::StrFirstTurn, "First move", u8"Первый ход"},
    {&LanguageTexts::StrLastTurn, "Last move", u8"Последний ход"},
    {&LanguageTexts::StrReview, "Review the game", u8"Разбор игры"},
    {&LanguageTexts::StrReviewPlayed, "played", u8"сыграно"},
    {&LanguageTexts::StrReviewGaveUp, "gave up", u8"упущено"},
    {&LanguageTexts::StrScoresByTurn, "Scores by turn", u8"Очки по ходам"},
    {&LanguageTexts::StrRecordNotRead,
     "This game record cannot be played:", u8"Эту запись игры нельзя воспроизвести:"},
    {&LanguageTexts::StrStatistics, "Statistics ...", u8"Статистика ..."},
    {&LanguageTexts::StrStatsOnePlayer, "One player", u8"Один игрок"},
    {&LanguageTexts::StrStatsTwoPlayers, "Two players", u8"Два игрока"},
    {&LanguageTexts::StrStatsPlayer, "Player", u8"Игрок"},
    {&LanguageTexts::StrStatsGames, "Games", u8"Игр"},
    {&LanguageTexts::StrStatsWon, "Won", u8"Побед"},
    {&LanguageTexts::StrStatsAverage, "Average", u8"В среднем"},
    {&LanguageTexts::StrStatsBestGame, "Best game", u8"Лучшая игра"},
    {&LanguageTexts::StrStatsBestTurn, "Best move", u8"Лучший ход"},
    {&LanguageTexts::StrStatsBonusWords, "Bonus words", u8"Слова с премией"},
    {&LanguageTexts::StrStatsNone, "No finished games yet", u8"Законченных игр пока нет"},
    {&LanguageTexts::StrStatsReset, "Reset", u8"Сбросить"},
    {&LanguageTexts::StrStatsSureReset, "Reset all statistics ?", u8"Сбросить всю статистику ?"},
    // Learn mode, shown one after another.
    {&LanguageTexts::StrLearn1, "You have 7 letters", u8"У вас на руках 7 букв"},
    {&LanguageTexts::StrLearn2, "And you can create words from this letters",
     u8"И вы должны составлять из них слова"},
    {&LanguageTexts::StrLearn3, "From left to right or from up to down",
     u8"Слева направо или сверху вниз"},
    {&LanguageTexts::StrLearn4, "In first move you must use central square",
     u8"В первом ходе используйте центр. клетку"},
    {&LanguageTexts::StrLearn5, "For example: you may put ", u8"Например, можно выложить "},
    {&LanguageTexts::StrLearn6, " to desk", u8" "},
    {&LanguageTexts::StrLearn7, "Each letter have some points",
     u8"Каждая буква имеет некоторое кол-во очков"},
    {&LanguageTexts::StrLearn8, "For example: ", u8"Например, "},
    {&LanguageTexts::StrLearn9, " have ", u8" стоит "},
    {&LanguageTexts::StrLearn10, " pts.", u8" очк."},
    {&LanguageTexts::StrLearn11, "But, if you put letter to bonus square ...",
     u8"Но, если вы попадете на призовую клетку ..."},
    {&LanguageTexts::StrLearn12, "You points increase", u8"Вы получите премиальные очки"},
    {&LanguageTexts::StrLearn13, "Green square doubles the score of letter",
     u8"Зеленая клетка удваивает очки за букву"},
    {&LanguageTexts::StrLearn14, "Yellow square triples the score of letter",
     u8"Желтая клетка утраивает очки за букву"},
    {&LanguageTexts::StrLearn15, "Blue square doubles the score of word",
     u8"Синяя клетка удваивает очки за слово"},
    {&LanguageTexts::StrLearn16, "Red square triples the score of word",
     u8"Красная клетка утраивает очки за слово"},
    {&LanguageTexts::StrLearn17, "Use left button to drag letters to desk ...",
     u8"Левая кнопка - перенос букв на доску ..."},
    {&LanguageTexts::StrLearn18, "And right button to select word", u8"Правая - выделение слова"},
    {&LanguageTexts::StrLearn19, "For more help in game press F1",
     u8"Подробная помощь по игре - F1"},
    {&LanguageTexts::StrLearn20, "Use ESC for hide help or exit from game",
     u8"ESC - отмена помощи или выход из игры"},
    {&LanguageTexts::StrLearn21, "You can click here for show/hide statistic",
     u8"Щелчок здесь показ/скрытие статистики"},
    {&LanguageTexts::StrLearn22, "-  E n d  o f  l e a r n  m o d e  -",
     u8"-  К о н е ц  р е ж и м а  о б у ч е н и я  -"},
    {&LanguageTexts::StrLearn23, "If you use all letters - plus ",
     u8"Использование всех букв - плюс "},
    // Names of the bonus squares, for their tool tips.
    {&LanguageTexts::StrBonus1, "Letter x 2", u8"Буква х 2"},
    {&LanguageTexts::StrBonus2, "Word x 2", u8"Слово х 2"},
    {&LanguageTexts::StrBonus3, "Letter x 3", u8"Буква х 3"},
    {&LanguageTexts::StrBonus4, "Word x 3", u8"Слово х 3"},
    // Main window captions and menu items.
    {&LanguageTexts::StrMenu1, "One player", u8"Один игрок"},
    {&LanguageTexts::StrMenu2, "Settings", u8"Настройки"},
    {&LanguageTexts::StrMenu3, "Statistics", u8"Статистика"},
    {&LanguageTexts::StrMenu4, "Demo mode", u8"Демо режим"},
    {&LanguageTexts::StrMenu5, "Help", u8"Помощь"},
    {&LanguageTexts::StrMenu6, "About", u8"О программе"},
    {&LanguageTexts::StrMenu7, "Exit", u8"Выход"},
    {&LanguageTexts::StrMenu8, "Next player move", u8"Следующ. игрок"},
    {&LanguageTexts::StrMenu9, "Change letters", u8"Поменять буквы"},
    {&LanguageTexts::StrMenu10, "Ok, i'm finish ", u8"У меня все ..."},
    {&LanguageTexts::StrMenu11, "Exit from game", u8"Выход из игры"},
    {&LanguageTexts::StrMenu12, "Player", u8"Игрок"},
    {&LanguageTexts::StrMenu13, "Learn mode", u8"Режим обучения"},
    {&LanguageTexts::StrMenu14, "Back", u8"Вернуться"},
    {&LanguageTexts::StrMenu15, "Two players", u8"Два игрока"},
    {&LanguageTexts::StrMenu16, "Load game", u8"Загрузить игру"},
    {&LanguageTexts::StrMenu17, "Save this game", u8"Сохранить игру"},
    {&LanguageTexts::StrMenu18, "Hide window", u8"Спрятать окно"},
    {&LanguageTexts::StrMenu19, "Show window", u8"Показать окно"},
    {&LanguageTexts::StrMenu20, "Exit from menu", u8"Выйти из меню"},
    // Settings dialog.
    {&LanguageTexts::StrSet1, " Language", u8" Язык"},
    {&LanguageTexts::StrSet2, " Interface", u8" Интерфейс"},
    {&LanguageTexts::StrSet3, "English", u8"Английский"},
    {&LanguageTexts::StrSet4, "Russian", u8"Русский"},
    {&LanguageTexts::StrSet5, "Custom", u8"Пользовательский"},
    {&LanguageTexts::StrSet6, "Play sounds", u8"Проигрывать звуки"},
    {&LanguageTexts::StrSet7, "Then PC move, hide programm to system tray",
     u8"Скрываться в system tray, во время хода компьютера"},
    {&LanguageTexts::StrSet8, "Update all correct words", u8"Показывать перебор слов"},
    {&LanguageTexts::StrSet9, " Additional rules", u8" Дополнительные правила"},
    {&LanguageTexts::StrSet10, " PC tactic of move",
     u8" Тактика выбора текущего слова компьютером"},
    {&LanguageTexts::StrSet11, "PC moves is crossword Rule",
     u8"PC должен ходить по правилу кроссворда"},
    {&LanguageTexts::StrSet12, "PC can returned stars from desk",
     u8"PC может забирать звездочки с поля"},
    {&LanguageTexts::StrSet13, "Player moves is crossword Rule",
     u8"Игрок должен ходить по правилу кроссворда"},
    {&LanguageTexts::StrSet14, "%   PC_AI", u8"%   PC_AI"},
    {&LanguageTexts::StrSet15, "points add if use all letters",
     u8"очков премии за использование всех букв"},
    {&LanguageTexts::StrSet16, "OK", u8"ОК"},
    {&LanguageTexts::StrSet17, "Cancel", u8"Отмена"},
    {&LanguageTexts::StrSet18, "Edit Dictionary", u8"Редактировать словарь"},
    {&LanguageTexts::StrSet19, "Default Settings", u8"По умолчанию"},
    {&LanguageTexts::StrSet20, "0) Points/use letters=max",
     u8"0) Отношение очков к потрач. буквам -> max"},
    {&LanguageTexts::StrSet21, "1) Best points word (for equ. with min using letters)",
     u8"1) Макс. очков (для одинак. то , где исп. меньше букв)"},
    {&LanguageTexts::StrSet22, "2) Best points word (for equ. with max using letters)",
     u8"2) Макс. очков (для  одинак. то , где исп. больше букв)"},
    {&LanguageTexts::StrSet23, "3) Most long word (for equ. with max points)",
     u8"3) Длиннейшее слово (для одинак. то , где очков больше)"},
    {&LanguageTexts::StrSet24, "points limit to end game", u8"очков для победы"},
    {&LanguageTexts::StrSet25, "letters - min len of PC using word",
     u8"букв(ы) - мин. длина слов используемых PC"},
    {&LanguageTexts::StrSet26, " Basic rules", u8" Основные правила"},
    {&LanguageTexts::StrSet27, " words", u8" слов"},
    {&LanguageTexts::StrSet29, " Players names", u8" Имена игроков"},
    {&LanguageTexts::StrSet30, "First player name:", u8"Имя первого игрока:"},
    {&LanguageTexts::StrSet31, "Second player name:", u8"Имя второго игрока:"},
    {&LanguageTexts::StrSet32, " Connection type", u8" Тип соединения"},
    {&LanguageTexts::StrSet33, "Create game", u8"Создать игру"},
    {&LanguageTexts::StrSet34, "Page: ", u8"Страница: "},
    {&LanguageTexts::StrSet35, "Join to game", u8"Подключиться к игре"},
    {&LanguageTexts::StrSet36, "No connections", u8"Нет сетевого соединения"},
    {&LanguageTexts::StrSet37, "TCP/IP connection (LAN/Internet)",
     u8"TCP/IP соединение (LAN/Internet)"},
    {&LanguageTexts::StrSet38, " List of available games", u8" Список доступных игр"},
    {&LanguageTexts::StrSet39, "Start server", u8"Старт сервера"},
    {&LanguageTexts::StrSet40, "port", u8"порт"},
    {&LanguageTexts::StrSet41, " List of connected players", u8" Список подключенных игроков"},
    {&LanguageTexts::StrSet42, "Connect to server", u8"Подключиться к серверу"},
    {&LanguageTexts::StrSet43, "Mark bonus squares with their kind (2L, 3W ...)",
     u8"Подписывать бонусные клетки (2Б, 3С ...)"},
    // Bonus marks: Б for буква (letter), С for слово (word).
    {&LanguageTexts::StrMark1, "2L", u8"2Б"},
    {&LanguageTexts::StrMark2, "3L", u8"3Б"},
    {&LanguageTexts::StrMark3, "2W", u8"2С"},
    {&LanguageTexts::StrMark4, "3W", u8"3С"},
};

// Bridges the char8_t column to the plain char view that is passed to Utf8ToCp1251. It copies and
// converts nothing: the bytes are still UTF-8, so the result must not be shown or stored as a 1251
// text. The view is valid as long as the bytes behind it, which for the literals of the table is
// the whole run of the program.
std::string_view AsChars(std::u8string_view utf8) {
  // The cast is allowed because char may be used to read the bytes of an object of any type. The
  // size is passed on as a count of bytes, not letters: "Игрок" has 5 letters but gives 10, since
  // a Cyrillic letter takes two bytes in UTF-8.
  return {reinterpret_cast<const char*>(utf8.data()), utf8.size()};
}

}  // namespace

// Overwrites every field that has a row, whatever language was there before, so it can be called
// for the first fill and for a later switch alike. The caption tables below need no change after
// it, as they point to fields and not to their contents. A string copied out of a field earlier
// keeps the old language until it is copied again.
void AssignEnglishTexts(LanguageTexts& texts) {
  // The member access binds tighter than the pointer-to-member operator, so this reads as
  // texts.*(row.member) without brackets. Rows are taken from top to bottom; if two named the same
  // field, the lower one would win without any warning, so keep one row for each field.
  for (const TextRow& row : kTexts) texts.*row.member = std::string(row.english);
  // Set after the loop, once all the texts are in place. The number 0 goes with the English column
  // and 1 with the Russian one; the two functions must keep setting different numbers, or the
  // field could no longer tell which column was loaded.
  texts.TextsLanguage = 0;
}

// Fills the same fields as AssignEnglishTexts, from the other column, so calling one after the
// other leaves no text of the earlier language in a field that has a row. The conversion is done
// anew on each call and no converted copy is kept besides the fields themselves.
void AssignRussianTexts(LanguageTexts& texts) {
  // The fields hold one byte per letter afterwards: "Слово " is 11 bytes in the table, two for
  // each of its 5 letters and one for the blank, and 6 bytes in code page 1251. Digits, blanks and
  // Latin letters have the same single byte in both encodings. Keep the Russian column to
  // characters that code page 1251 has, because any other has no byte there to become.
  for (const TextRow& row : kTexts) texts.*row.member = Utf8ToCp1251(AsChars(row.russian));
  // Like the 0 of the English function, this is written last, so the number does not change while
  // the fields are still a mixture of both languages.
  texts.TextsLanguage = 1;
}

// Pairs the captions of the settings with the fields their texts come from. The rows hold no text,
// so a caller must read the field from a filled LanguageTexts, and the same rows serve both
// languages. Pairing is not one to one: StrSet40, "port", goes to both lblServerPort and
// lblConnectToPort, so changing it changes both. StrSet27 and StrSet34 are filled by the assign
// functions but go to no caption in this table.
const std::vector<CaptionRow>& SettingsCaptions() {
  using T = LanguageTexts;
  using C = Caption;
  // Built on the first call and kept until the program ends; the language guarantees that this
  // happens once even if two threads call at the same time. The numbered captions must keep their
  // partners: cmbTactic_0 to cmbTactic_3 take the texts that begin "0)" to "3)", and Option1_0 to
  // Option1_2 take English, Russian and Custom. Swapping two fields would compile and put the
  // wrong label on a choice.
  static const std::vector<CaptionRow> kCaptions = {
      {C::lblLanguage, &T::StrSet1},
      {C::lblInterface, &T::StrSet2},
      {C::Option1_0, &T::StrSet3},
      {C::Option1_1, &T::StrSet4},
      {C::Option1_2, &T::StrSet5},
      {C::chkPlaySound, &T::StrSet6},
      {C::chHideToTray, &T::StrSet7},
      {C::chkUpdateDesk, &T::StrSet8},
      {C::lblMoreRules, &T::StrSet9},
      {C::lblTactic, &T::StrSet10},
      {C::chkPCPureRule, &T::StrSet11},
      {C::chkPCRetStars, &T::StrSet12},
      {C::chkPlayerPureRule, &T::StrSet13},
      {C::lblIQ1, &T::StrSet14},
      {C::lblBonus2, &T::StrSet15},
      {C::btnOK, &T::StrSet16},
      {C::btnCancel, &T::StrSet17},
      {C::btnDic, &T::StrSet18},
      {C::btnDef, &T::StrSet19},
      {C::cmbTactic_0, &T::StrSet20},
      {C::cmbTactic_1, &T::StrSet21},
      {C::cmbTactic_2, &T::StrSet22},
      {C::cmbTactic_3, &T::StrSet23},
      {C::scrPointsLimit2, &T::StrSet24},
      {C::lblMinLen2, &T::StrSet25},
      {C::lblBRules, &T::StrSet26},
      {C::lblNames, &T::StrSet29},
      {C::lblPlayer1, &T::StrSet30},
      {C::lblPlayer2, &T::StrSet31},
      {C::lblConnect, &T::StrSet32},
      {C::btnCreateGame, &T::StrSet33},
      {C::btnJoinToGame, &T::StrSet35},
      {C::cmbConnection_0, &T::StrSet36},
      {C::cmbConnection_1, &T::StrSet37},
      {C::lblListGames, &T::StrSet38},
      {C::btnStartServer, &T::StrSet39},
      {C::lblServerPort, &T::StrSet40},
      {C::lblConnectToPort, &T::StrSet40},
      {C::lblListPlayers, &T::StrSet41},
      {C::btnConnectToServer, &T::StrSet42},
      {C::chkBonusMarks, &T::StrSet43},
  };
  // Returns the static table itself and not a copy, so the reference may be kept after the call;
  // being const, it gives callers no way to change the rows.
  return kCaptions;
}

// Does for the main window's labels and the pop-up menu what SettingsCaptions does for the
// settings. The window title frmSettings is set here too and shares StrMenu2 with the menu item
// lblSettings, so the two read the same in either language. StrMenu3, StrMenu10 and StrMenu12 are
// filled with the other texts but go to no caption in this table.
const std::vector<CaptionRow>& MainCaptions() {
  using T = LanguageTexts;
  using C = Caption;
  // The numbers in the field names do not follow the order of the rows, and a caption's name may
  // differ from its text: lblNewGame takes StrMenu1, "One player", and lblPeople takes StrMenu15,
  // "Two players". Each row therefore names its field outright. A new row can go anywhere and
  // needs no count to be adjusted, since the vector takes its size from the list.
  static const std::vector<CaptionRow> kCaptions = {
      {C::lblNewGame, &T::StrMenu1},      {C::lblPeople, &T::StrMenu15},
      {C::lblSettings, &T::StrMenu2},     {C::lblDemo, &T::StrMenu4},
      {C::lblHelp, &T::StrMenu5},         {C::lblAbout, &T::StrMenu6},
      {C::lblExitProgramm, &T::StrMenu7}, {C::lblLearn, &T::StrMenu13},
      {C::lblLoadGame, &T::StrMenu16},    {C::lblSaveGame, &T::StrMenu17},
      {C::lblNext, &T::StrMenu8},         {C::lblChange, &T::StrMenu9},
      {C::lblExitGame, &T::StrMenu11},    {C::frmSettings, &T::StrMenu2},
      {C::lblBackHelp, &T::StrMenu14},    {C::mnuPopMenuHide, &T::StrMenu18},
      {C::mnuPopMenuShow, &T::StrMenu19}, {C::mnuPopMenuExit, &T::StrMenu20},
  };
  // As with the settings table, later calls hand out the same object without building it again.
  return kCaptions;
}

}  // namespace zarvek
