// The language tables as a whole: every named text of both languages, the
// letter values and heap counts, and the bonus squares of the board, each
// against one table written out here by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "core/model/desk.h"
#include "core/model/hands.h"
#include "core/model/texts.h"

namespace zarvek {
namespace {

// Code page 1251 of a UTF-8 text made of ASCII and the Cyrillic letters
// U+0410..U+044F; a character outside those gives "?" so the comparison fails.
std::string Cp1251(std::u8string_view utf8) {
  // The game's Russian texts are compared byte by byte, one byte to a letter, while the table
  // below is written in UTF-8 with two bytes to a Cyrillic letter. The loop therefore reads
  // characters but writes single bytes, and the result is shorter than the input wherever there is
  // Cyrillic.
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      // Code page 1251 agrees with ASCII below 0x80, so spaces, digits, punctuation and Latin
      // letters pass through unchanged.
      out += static_cast<char>(c);
    } else if ((c == 0xD0 || c == 0xD1) && i + 1 < utf8.size()) {
      // The lead byte gives its low five bits and the second byte its low six. For U+042F the
      // bytes are D0 AF: 0x10 << 6 is 0x400, and 0x2F completes 0x42F. The ++i here uses up the
      // second byte, so the loop's own step lands on the next character. The length test in the
      // condition keeps this read inside the text; a lead byte at the very end gives "?" instead.
      const int code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
      // The code page keeps these 64 letters in one unbroken run from 0xC0 to 0xFF in Unicode
      // order, so a shift is enough: 0x42F - 0x410 is 0x1F, which gives 0xDF. Letters outside the
      // run have no such fixed distance and must not be shifted.
      out += code >= 0x410 && code <= 0x44F ? static_cast<char>(0xC0 + code - 0x410) : '?';
    } else {
      // Reached once for each byte, so a three-byte character such as a long dash gives three
      // question marks.
      out += '?';
    }
  }
  return out;
}

// One row ties a field of LanguageTexts to the text it must hold in each language. The views own
// nothing; they may point at string literals because those live as long as the program.
struct NamedTexts {
  // Only printed when a comparison fails, since a pointer to member cannot tell which field it
  // stands for.
  std::string_view name;
  // A pointer to member rather than to a string: the same row can then read its field from the
  // English object and from the Russian one. Only fields of type std::string fit.
  std::string LanguageTexts::*member;
  std::string_view english;
  // Kept in UTF-8 so that the table stays readable, and put through Cp1251 just before the
  // comparison.
  std::u8string_view russian;
};

using T = LanguageTexts;

// Every named text but StrSet28, which is a computed count.
const NamedTexts kNamedTexts[] = {
    {"StrNextPlayer", &T::StrNextPlayer, "Next player", u8"Следующий игрок"},
    {"StrWordInUse", &T::StrWordInUse, "Word in use !", u8"Слово уже используется !"},
    {"StrDoubleClickEmpty", &T::StrDoubleClickEmpty, "Double click on empty cell or press Delete",
     u8"Щелкните дважды на пустой клетке или Delete"},
    {"StrFirstMoveCentre", &T::StrFirstMoveCentre, "In first move you must use central cell !",
     u8"В 1-м ходе используйте центр. клетку"},
    {"StrUseDeskLetter", &T::StrUseDeskLetter, "Use minimum one letter from desk !",
     u8"Использ. минимум одну букву с поля !"},
    {"StrSelectAllWord", &T::StrSelectAllWord, "You must select all word !",
     u8"Вы должны выделить все слово !"},
    {"StrSelectChanged", &T::StrSelectChanged, "Select changed letters",
     u8"Выберите заменяемые буквы ..."},
    {"StrNeedAllLetters", &T::StrNeedAllLetters, "You must have all 7 letters in hands ...",
     u8"Вы должны иметь на руках все 7 букв !"},
    {"StrMissMove", &T::StrMissMove, "You are miss one move", u8"Вы пропускаете один ход ..."},
    {"StrDropLettersFirst", &T::StrDropLettersFirst, "First, drop letters from desk ...",
     u8"Сначала, уберите свои буквы с поля ..."},
    {"StrFinishChange", &T::StrFinishChange, "Please, finish change letters !",
     u8"Пожалуйста, завершите смену букв ..."},
    {"StrBeginSelecting", &T::StrBeginSelecting, "You are begin selecting word !",
     u8"Вы уже начали выделение слова !"},
    {"StrUseCrossword", &T::StrUseCrossword, "Please, use crossword rules !",
     u8"Используйте правило кроссворда !"},
    {"StrYourMove", &T::StrYourMove, "Your move, ", u8"Ваш ход, "},
    {"StrEndOfGame", &T::StrEndOfGame, "-   E n d   o f   g a m e   -",
     u8"-   К о н е ц   и г р ы   -"},
    {"StrPCNoLetters", &T::StrPCNoLetters, "I have not more letters", u8"У меня нет больше букв"},
    {"StrPCCantMove", &T::StrPCCantMove, "I can't do more move ...", u8"Не могу сделать ход ..."},
    {"StrGoodMove", &T::StrGoodMove, "Good move ...", u8"Сильный ход ..."},
    {"StrPCChanges", &T::StrPCChanges, "I want change letters ...", u8"Я меняю буквы ..."},
    {"StrPCThatAll", &T::StrPCThatAll, "That all ...", u8"Пока это все ..."},
    {"StrYouNoLetters", &T::StrYouNoLetters, "You haven't more letters", u8"У вас нет больше букв"},
    {"StrPCReturnStar", &T::StrPCReturnStar, "I return star", u8"Я забираю звездочку"},
    {"StrWord", &T::StrWord, "Word ", u8"Слово "},
    {"StrPts", &T::StrPts, " pts.", u8" очк."},
    {"StrNotCorrect", &T::StrNotCorrect, " is not correct ...", u8" неизвестно ..."},
    {"StrPlus", &T::StrPlus, "Plus ", u8"Плюс "},
    {"StrPlayerSuffix", &T::StrPlayerSuffix, " - player", u8"-й игрок"},
    {"StrSureEnd", &T::StrSureEnd, "Are you sure want end this game ?",
     u8"Вы действительно хотите закончить игру ?"},
    {"StrAddWord", &T::StrAddWord, "Add new word to dictionary ?",
     u8"Добавить это слово в словарь ?"},
    {"StrSelectWordHint", &T::StrSelectWordHint, "Select word (click right mouse button",
     u8"Выделите слово правой кнопкой мыши"},
    {"StrMoveStarHint", &T::StrMoveStarHint, "Just move star to you letter",
     u8"Перенесите звездочку на такую же букву"},
    {"StrMaxPoints", &T::StrMaxPoints, "Maximum points ...", u8"Набрано максимальное кол-во очков"},
    {"StrWin", &T::StrWin, " win", u8" победил"},
    {"StrInHeap", &T::StrInHeap, "In heap - ", u8"Осталось - "},
    {"StrLoadSaved", &T::StrLoadSaved, "Load saved game now ?", u8"Загрузить сохраненную игру ?"},
    {"StrSaveGame", &T::StrSaveGame, "Save this game ?", u8"Сохранить эту игру ?"},
    {"StrSmallFont", &T::StrSmallFont,
     "Programm can work only with small font (Screen properties->Settings->Advanced->Font "
     "size->Small font(96dpi))",
     u8"Программа может работать только с мелким размером шрифта (Свойства "
     u8"экрана->Настройка->Дополнительно->Размер шрифта->Мелкий шрифт(96dpi))"},
    {"StrLearn1", &T::StrLearn1, "You have 7 letters", u8"У вас на руках 7 букв"},
    {"StrLearn2", &T::StrLearn2, "And you can create words from this letters",
     u8"И вы должны составлять из них слова"},
    {"StrLearn3", &T::StrLearn3, "From left to right or from up to down",
     u8"Слева направо или сверху вниз"},
    {"StrLearn4", &T::StrLearn4, "In first move you must use central square",
     u8"В первом ходе используйте центр. клетку"},
    {"StrLearn5", &T::StrLearn5, "For example: you may put ", u8"Например, можно выложить "},
    {"StrLearn6", &T::StrLearn6, " to desk", u8" "},
    {"StrLearn7", &T::StrLearn7, "Each letter have some points",
     u8"Каждая буква имеет некоторое кол-во очков"},
    {"StrLearn8", &T::StrLearn8, "For example: ", u8"Например, "},
    {"StrLearn9", &T::StrLearn9, " have ", u8" стоит "},
    {"StrLearn10", &T::StrLearn10, " pts.", u8" очк."},
    {"StrLearn11", &T::StrLearn11, "But, if you put letter to bonus square ...",
     u8"Но, если вы попадете на призовую клетку ..."},
    {"StrLearn12", &T::StrLearn12, "You points increase", u8"Вы получите премиальные очки"},
    {"StrLearn13", &T::StrLearn13, "Green square doubles the score of letter",
     u8"Зеленая клетка удваивает очки за букву"},
    {"StrLearn14", &T::StrLearn14, "Yellow square triples the score of letter",
     u8"Желтая клетка утраивает очки за букву"},
    {"StrLearn15", &T::StrLearn15, "Blue square doubles the score of word",
     u8"Синяя клетка удваивает очки за слово"},
    {"StrLearn16", &T::StrLearn16, "Red square triples the score of word",
     u8"Красная клетка утраивает очки за слово"},
    {"StrLearn17", &T::StrLearn17, "Use left button to drag letters to desk ...",
     u8"Левая кнопка - перенос букв на доску ..."},
    {"StrLearn18", &T::StrLearn18, "And right button to select word", u8"Правая - выделение слова"},
    {"StrLearn19", &T::StrLearn19, "For more help in game press F1",
     u8"Подробная помощь по игре - F1"},
    {"StrLearn20", &T::StrLearn20, "Use ESC for hide help or exit from game",
     u8"ESC - отмена помощи или выход из игры"},
    {"StrLearn21", &T::StrLearn21, "You can click here for show/hide statistic",
     u8"Щелчок здесь показ/скрытие статистики"},
    {"StrLearn22", &T::StrLearn22, "-  E n d  o f  l e a r n  m o d e  -",
     u8"-  К о н е ц  р е ж и м а  о б у ч е н и я  -"},
    {"StrLearn23", &T::StrLearn23, "If you use all letters - plus ",
     u8"Использование всех букв - плюс "},
    {"StrBonus1", &T::StrBonus1, "Letter x 2", u8"Буква х 2"},
    {"StrBonus2", &T::StrBonus2, "Word x 2", u8"Слово х 2"},
    {"StrBonus3", &T::StrBonus3, "Letter x 3", u8"Буква х 3"},
    {"StrBonus4", &T::StrBonus4, "Word x 3", u8"Слово х 3"},
    {"StrMenu1", &T::StrMenu1, "One player", u8"Один игрок"},
    {"StrMenu2", &T::StrMenu2, "Settings", u8"Настройки"},
    {"StrMenu3", &T::StrMenu3, "Statistics", u8"Статистика"},
    {"StrMenu4", &T::StrMenu4, "Demo mode", u8"Демо режим"},
    {"StrMenu5", &T::StrMenu5, "Help", u8"Помощь"},
    {"StrMenu6", &T::StrMenu6, "About", u8"О программе"},
    {"StrMenu7", &T::StrMenu7, "Exit", u8"Выход"},
    {"StrMenu8", &T::StrMenu8, "Next player move", u8"Следующ. игрок"},
    {"StrMenu9", &T::StrMenu9, "Change letters", u8"Поменять буквы"},
    {"StrMenu10", &T::StrMenu10, "Ok, i'm finish ", u8"У меня все ..."},
    {"StrMenu11", &T::StrMenu11, "Exit from game", u8"Выход из игры"},
    {"StrMenu12", &T::StrMenu12, "Player", u8"Игрок"},
    {"StrMenu13", &T::StrMenu13, "Learn mode", u8"Режим обучения"},
    {"StrMenu14", &T::StrMenu14, "Back", u8"Вернуться"},
    {"StrMenu15", &T::StrMenu15, "Two players", u8"Два игрока"},
    {"StrMenu16", &T::StrMenu16, "Load game", u8"Загрузить игру"},
    {"StrMenu17", &T::StrMenu17, "Save this game", u8"Сохранить игру"},
    {"StrMenu18", &T::StrMenu18, "Hide window", u8"Спрятать окно"},
    {"StrMenu19", &T::StrMenu19, "Show window", u8"Показать окно"},
    {"StrMenu20", &T::StrMenu20, "Exit from menu", u8"Выйти из меню"},
    {"StrSet1", &T::StrSet1, " Language", u8" Язык"},
    {"StrSet2", &T::StrSet2, " Interface", u8" Интерфейс"},
    {"StrSet3", &T::StrSet3, "English", u8"Английский"},
    {"StrSet4", &T::StrSet4, "Russian", u8"Русский"},
    {"StrSet5", &T::StrSet5, "Custom", u8"Пользовательский"},
    {"StrSet6", &T::StrSet6, "Play sounds", u8"Проигрывать звуки"},
    {"StrSet7", &T::StrSet7, "Then PC move, hide programm to system tray",
     u8"Скрываться в system tray, во время хода компьютера"},
    {"StrSet8", &T::StrSet8, "Update all correct words", u8"Показывать перебор слов"},
    {"StrSet9", &T::StrSet9, " Additional rules", u8" Дополнительные правила"},
    {"StrSet10", &T::StrSet10, " PC tactic of move",
     u8" Тактика выбора текущего слова компьютером"},
    {"StrSet11", &T::StrSet11, "PC moves is crossword Rule",
     u8"PC должен ходить по правилу кроссворда"},
    {"StrSet12", &T::StrSet12, "PC can returned stars from desk",
     u8"PC может забирать звездочки с поля"},
    {"StrSet13", &T::StrSet13, "Player moves is crossword Rule",
     u8"Игрок должен ходить по правилу кроссворда"},
    {"StrSet14", &T::StrSet14, "%   PC_AI", u8"%   PC_AI"},
    {"StrSet15", &T::StrSet15, "points add if use all letters",
     u8"очков премии за использование всех букв"},
    {"StrSet16", &T::StrSet16, "OK", u8"ОК"},
    {"StrSet17", &T::StrSet17, "Cancel", u8"Отмена"},
    {"StrSet18", &T::StrSet18, "Edit Dictionary", u8"Редактировать словарь"},
    {"StrSet19", &T::StrSet19, "Default Settings", u8"По умолчанию"},
    {"StrSet20", &T::StrSet20, "0) Points/use letters=max",
     u8"0) Отношение очков к потрач. буквам -> max"},
    {"StrSet21", &T::StrSet21, "1) Best points word (for equ. with min using letters)",
     u8"1) Макс. очков (для одинак. то , где исп. меньше букв)"},
    {"StrSet22", &T::StrSet22, "2) Best points word (for equ. with max using letters)",
     u8"2) Макс. очков (для  одинак. то , где исп. больше букв)"},
    {"StrSet23", &T::StrSet23, "3) Most long word (for equ. with max points)",
     u8"3) Длиннейшее слово (для одинак. то , где очков больше)"},
    {"StrSet24", &T::StrSet24, "points limit to end game", u8"очков для победы"},
    {"StrSet25", &T::StrSet25, "letters - min len of PC using word",
     u8"букв(ы) - мин. длина слов используемых PC"},
    {"StrSet26", &T::StrSet26, " Basic rules", u8" Основные правила"},
    {"StrSet27", &T::StrSet27, " words", u8" слов"},
    {"StrSet29", &T::StrSet29, " Players names", u8" Имена игроков"},
    {"StrSet30", &T::StrSet30, "First player name:", u8"Имя первого игрока:"},
    {"StrSet31", &T::StrSet31, "Second player name:", u8"Имя второго игрока:"},
    {"StrSet32", &T::StrSet32, " Connection type", u8" Тип соединения"},
    {"StrSet33", &T::StrSet33, "Create game", u8"Создать игру"},
    {"StrSet34", &T::StrSet34, "Page: ", u8"Страница: "},
    {"StrSet35", &T::StrSet35, "Join to game", u8"Подключиться к игре"},
    {"StrSet36", &T::StrSet36, "No connections", u8"Нет сетевого соединения"},
    {"StrSet37", &T::StrSet37, "TCP/IP connection (LAN/Internet)",
     u8"TCP/IP соединение (LAN/Internet)"},
    {"StrSet38", &T::StrSet38, " List of available games", u8" Список доступных игр"},
    {"StrSet39", &T::StrSet39, "Start server", u8"Старт сервера"},
    {"StrSet40", &T::StrSet40, "port", u8"порт"},
    {"StrSet41", &T::StrSet41, " List of connected players", u8" Список подключенных игроков"},
    {"StrSet42", &T::StrSet42, "Connect to server", u8"Подключиться к серверу"},
};

// Fills one object for each language and walks the table once, reading both through the same
// member pointer. The comparisons are exact, so the leading and trailing spaces of texts that get
// joined to others, such as " pts." or "Word ", count as well.
TEST(LanguageTables, EveryNamedTextOfBothLanguagesIsExact) {
  // Two separate objects, so that a field one language leaves unset cannot be hidden by the text
  // the other has put there.
  LanguageTexts english;
  LanguageTexts russian;
  AssignEnglishTexts(english);
  AssignRussianTexts(russian);
  for (const NamedTexts& t : kNamedTexts) {
    EXPECT_EQ(english.*t.member, t.english) << t.name;
    // Latin and Cyrillic letters that look alike differ in their bytes, so a text typed with the
    // wrong one of the two fails here although it reads the same on the screen.
    EXPECT_EQ(russian.*t.member, Cp1251(t.russian)) << t.name;
  }
  // The sum follows the groups of the table: 37 texts with names of their own, 23 StrLearn, 4
  // StrBonus, 20 StrMenu and 41 StrSet, which is 42 less StrSet28; 125 rows in all. It notices a
  // row that was dropped, but it counts rows and not the fields of LanguageTexts. A new text
  // therefore needs a row above and a higher number for its group here.
  EXPECT_EQ(std::size(kNamedTexts), 37u + 23u + 4u + 20u + 41u);
}

// The converter of this file must not hide a fault of the table.
TEST(LanguageTables, TheTablesCp1251IsTheCodePage) {
  // The four letters are the first and last capital and the first and last small one, so both ends
  // of the run 0xC0 to 0xFF are covered. They are written as escapes, which keeps the check
  // independent of how the source is encoded. The space after \xFF also ends that escape, which
  // would otherwise take in any hex digits that follow.
  EXPECT_EQ(Cp1251(u8"\u0410\u042F\u0430\u044F OK"), "\xC0\xDF\xE0\xFF OK");
  // Its bytes D0 81 decode to 0x401, just below 0x410. Both bytes are used up together, hence a
  // single question mark.
  EXPECT_EQ(Cp1251(u8"\u0401"), "?");  // the letter yo is not in the alphabet
}

// What one letter is worth and how many of it a full heap holds. Both languages share the type,
// and in both tables the position of a row is the letter's place in the alphabet.
struct LetterRow {
  // For Russian a single code page 1251 byte, which is negative where char is signed; convert it
  // to unsigned char before comparing it with a code.
  char letter;
  int value;
  int inHeap;
};

// Rows must stay in alphabetical order without gaps, because the test takes the index into the
// game's arrays from the row number. Q is row 16, so its value 10 is looked up in ValuesEng[16]
// and its count 1 in HeapEng[17]. The counts add up to 67.
constexpr std::array<LetterRow, 26> kEnglish = {{
    {'A', 1, 6}, {'B', 3, 2}, {'C', 3, 2},  {'D', 2, 3}, {'E', 1, 7},  {'F', 4, 2}, {'G', 2, 2},
    {'H', 4, 2}, {'I', 1, 5}, {'J', 8, 1},  {'K', 5, 1}, {'L', 1, 3},  {'M', 3, 2}, {'N', 1, 3},
    {'O', 1, 5}, {'P', 3, 2}, {'Q', 10, 1}, {'R', 1, 4}, {'S', 1, 3},  {'T', 1, 3}, {'U', 1, 2},
    {'V', 4, 1}, {'W', 4, 2}, {'X', 8, 1},  {'Y', 4, 1}, {'Z', 10, 1},
}};

// Letters by their code page 1251 codes, 192 (\u0410) to 223 (\u042F).
constexpr std::array<LetterRow, 32> kRussian = {{
    {'\xC0', 1, 10}, {'\xC1', 3, 3},  {'\xC2', 2, 5},  {'\xC3', 3, 3}, {'\xC4', 2, 5},
    {'\xC5', 1, 9},  {'\xC6', 5, 2},  {'\xC7', 5, 2},  {'\xC8', 1, 8}, {'\xC9', 2, 4},
    {'\xCA', 2, 6},  {'\xCB', 2, 4},  {'\xCC', 2, 5},  {'\xCD', 1, 8}, {'\xCE', 1, 10},
    {'\xCF', 2, 6},  {'\xD0', 2, 6},  {'\xD1', 2, 6},  {'\xD2', 2, 5}, {'\xD3', 3, 3},
    {'\xD4', 10, 1}, {'\xD5', 5, 2},  {'\xD6', 10, 1}, {'\xD7', 5, 2}, {'\xD8', 10, 1},
    {'\xD9', 10, 1}, {'\xDA', 10, 1}, {'\xDB', 5, 2},  {'\xDC', 5, 2}, {'\xDD', 10, 1},
    {'\xDE', 10, 1}, {'\xDF', 3, 3},
}};

// Compares the arrays filled by FillLetterTables with the two tables above, row by row, and then
// checks the tables' own sums against the known heap sizes.
TEST(LanguageTables, LetterValuesAndHeapCountsOfBothLanguages) {
  HandState h;
  FillLetterTables(h);
  // Entry 0 of each heap belongs to no letter of the alphabet and so has no row in the tables; it
  // is checked apart.
  EXPECT_EQ(h.HeapEng[0], 3);
  EXPECT_EQ(h.HeapRus[0], 3);
  for (std::size_t i = 0; i < kEnglish.size(); ++i) {
    const LetterRow& row = kEnglish[i];
    // Guards the table, not the game: with a row missing or out of place, every later comparison
    // would look at the wrong letter. That is why it is an ASSERT, which ends the test at the
    // first such row.
    ASSERT_EQ(row.letter, static_cast<char>('A' + i));
    EXPECT_EQ(h.ValuesEng[i], row.value) << row.letter;
    // The heap is one entry ahead of the values because of entry 0: A has its value at 0 and its
    // count at 1.
    EXPECT_EQ(h.HeapEng[i + 1], row.inHeap) << row.letter;
  }
  for (std::size_t i = 0; i < kRussian.size(); ++i) {
    const LetterRow& row = kRussian[i];
    // Without the cast '\xC0' would be -64 where char is signed and could not equal 192.
    ASSERT_EQ(static_cast<unsigned char>(row.letter), 192 + i);
    // The message gives the code as a number, since the bare byte may not be readable in a UTF-8
    // terminal. The + binds tighter than <<, so it is the sum that gets printed.
    EXPECT_EQ(h.ValuesRus[i], row.value) << 192 + i;
    EXPECT_EQ(h.HeapRus[i + 1], row.inHeap) << 192 + i;
  }
  // Starts from the entry that has no row and adds the tables' counts, not those of h. English
  // gives 3 + 67 = 70 and Russian 3 + 128 = 131, so a pair of wrong counts, made alike here and in
  // the game, still shows unless the errors cancel out.
  int english = h.HeapEng[0], russian = h.HeapRus[0];
  for (const LetterRow& row : kEnglish) english += row.inHeap;
  for (const LetterRow& row : kRussian) russian += row.inHeap;
  EXPECT_EQ(english, 70);
  EXPECT_EQ(russian, 131);
}

// The board as the player sees it, row y = 1 on top: 2 and 3 double and
// triple a letter, D and T a word, C is the centre, "." a plain square.
constexpr std::array<std::string_view, 15> kBoard = {
    "T..2...T...2..T",  //
    ".D...3...3...D.",  //
    "..D...2.2...D..",  //
    "2..D...2...D..2",  //
    "....D.....D....",  //
    ".3...........3.",  //
    "..2...2.2...2..",  //
    "T..2...C...2..T",  //
    "..2...2.2...2..",  //
    ".3...........3.",  //
    "....D.....D....",  //
    "2..D...2...D..2",  //
    "..D...2.2...D..",  //
    ".D...3...3...D.",  //
    "T..2...T...2..T",  //
};

// Draws the board from the bonus tables, one character for each cell, and compares it with the
// picture above. A misplaced bonus fails even when the number of squares of each kind is still
// right.
TEST(LanguageTables, BonusSquaresFormTheBoard) {
  const BonusTables tables = StandardBonusTables();
  // Rows are the outer loop because a line of the picture is one row. CellIndex takes the column
  // first, so swapping its arguments would go unnoticed: the board is the same when mirrored along
  // its diagonal.
  for (int y = 1; y <= kDeskSize; ++y) {
    std::string row;
    for (int x = 1; x <= kDeskSize; ++x) {
      // Coordinates run from 1 and the index from 0: (1, 1) is 0, (15, 1) is 14 and (1, 2) is 15.
      const int index = CellIndex(x, y);
      // There is no default case. A Bonus value not listed here would add no character, leaving
      // the row too short to match its line.
      switch (BonusAt(tables, index)) {
        case Bonus::LetterX2:
          row += '2';
          break;
        case Bonus::LetterX3:
          row += '3';
          break;
        case Bonus::WordX2:
          row += 'D';
          break;
        case Bonus::WordX3:
          row += 'T';
          break;
        case Bonus::None:
          // The centre has no bonus of its own, so BonusAt cannot tell it from a plain square and
          // the index decides. This also fixes kCentreIndex at column 8 of row 8: any other plain
          // cell would get the C instead, and two places would differ from the picture.
          row += index == kCentreIndex ? 'C' : '.';
          break;
      }
    }
    // Comparing whole rows lets a failure show the drawn line beside the expected one. Row 8 comes
    // out as "T..2...C...2..T" and is held against kBoard[7], as the picture's lines count from 0.
    EXPECT_EQ(row, kBoard[y - 1]) << "row " << y;
  }
}

}  // namespace
}  // namespace zarvek
