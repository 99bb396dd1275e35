// Every language-dependent text of the user interface, under the name the routines use for it,
// and which window caption shows which text. Texts are code page 1251 bytes, like all game text.
#pragma once

#include <string>
#include <vector>

#include "core/model/captions.h"

namespace zarvek {

struct LanguageTexts {
  // Messages: comment line, message boxes and the word list.
  std::string StrNextPlayer;
  std::string StrWordInUse;
  std::string StrDoubleClickEmpty;
  std::string StrFirstMoveCentre;
  std::string StrUseDeskLetter;
  std::string StrSelectAllWord;
  std::string StrSelectChanged;
  std::string StrNeedAllLetters;
  std::string StrMissMove;
  std::string StrDropLettersFirst;
  std::string StrFinishChange;
  std::string StrBeginSelecting;
  std::string StrUseCrossword;
  std::string StrYourMove;
  std::string StrEndOfGame;
  std::string StrPCNoLetters;
  std::string StrPCCantMove;
  std::string StrGoodMove;
  std::string StrPCChanges;
  std::string StrPCThatAll;
  std::string StrYouNoLetters;
  std::string StrPCReturnStar;
  std::string StrWord;
  std::string StrPts;
  std::string StrNotCorrect;
  std::string StrPlus;
  std::string StrPlayerSuffix;
  std::string StrSureEnd;
  std::string StrAddWord;
  std::string StrSelectWordHint;
  std::string StrMoveStarHint;
  std::string StrMaxPoints;
  std::string StrWin;
  std::string StrInHeap;
  std::string StrLoadSaved;
  std::string StrSaveGame;
  std::string StrSmallFont;
  // The network game that passes the turn between two machines.
  std::string StrOtherPlayersMove;
  std::string StrLeftGame;  // after the name of who left
  std::string StrConnectionLost;
  // The rules a joining player plays by: "Host's rules: points limit 150,
  // bonus 15, crossword rule" (the last part only when it holds).
  std::string StrHostRules;
  std::string StrNoLimit;
  std::string StrRulesBonus;
  std::string StrRulesCross;
  // Playing through a broker on the internet.
  std::string StrBrokerNoAddress;
  std::string StrBrokerUnreachable;
  std::string StrBrokerRefused;
  std::string StrBrokerLogin;
  std::string StrBrokerTls;
  std::string StrBrokerClosed;
  std::string StrBrokerGameOn;
  std::string StrBrokerJoined;
  std::string StrBrokerLost;
  std::string StrBadCode;
  std::string StrNoOpenGame;
  std::string StrGameTaken;
  std::string StrOtherVersion;    // followed by the other version's number
  std::string StrOpenGamePoints;  // after the points limit in the open games list
  // A dropped connection: the wait for the other machine, its return, and
  // two games that no longer agree.
  std::string StrWaitingForPeer;
  std::string StrPeerBack;
  std::string StrGamesDiffer;
  // The hint (F2): its menu item and message, and the answer when no word fits.
  std::string StrHint;
  std::string StrNoHint;
  // Taking back turns and playing them again (Ctrl+Z, Ctrl+Shift+Z), and the
  // game kept from the last run.
  std::string StrTakeBack;
  std::string StrReplayTurn;
  std::string StrNoTurnToTakeBack;
  std::string StrNoTurnToReplay;
  std::string StrContinueKept;
  // Game records (GCG): the pop-up menu's items and a record that cannot be read.
  std::string StrSaveRecord;
  std::string StrOpenRecord;
  std::string StrFirstTurn;
  std::string StrLastTurn;
  std::string StrRecordNotRead;
  // The review of a game and its scores by turn.
  std::string StrReview;
  std::string StrReviewPlayed;
  std::string StrReviewGaveUp;
  std::string StrScoresByTurn;
  // Statistics across games: the pop-up menu's item, the panel's headings,
  // its button and the question before emptying it.
  std::string StrStatistics;
  std::string StrStatsOnePlayer;
  std::string StrStatsTwoPlayers;
  std::string StrStatsPlayer;
  std::string StrStatsGames;
  std::string StrStatsWon;
  std::string StrStatsAverage;
  std::string StrStatsBestGame;
  std::string StrStatsBestTurn;
  std::string StrStatsBonusWords;
  std::string StrStatsNone;
  std::string StrStatsReset;
  std::string StrStatsSureReset;

  // Learn mode, shown one after another.
  std::string StrLearn1;
  std::string StrLearn2;
  std::string StrLearn3;
  std::string StrLearn4;
  std::string StrLearn5;
  std::string StrLearn6;
  std::string StrLearn7;
  std::string StrLearn8;
  std::string StrLearn9;
  std::string StrLearn10;
  std::string StrLearn11;
  std::string StrLearn12;
  std::string StrLearn13;
  std::string StrLearn14;
  std::string StrLearn15;
  std::string StrLearn16;
  std::string StrLearn17;
  std::string StrLearn18;
  std::string StrLearn19;
  std::string StrLearn20;
  std::string StrLearn21;
  std::string StrLearn22;
  std::string StrLearn23;

  // Names of the bonus squares, for their tool tips.
  std::string StrBonus1;
  std::string StrBonus2;
  std::string StrBonus3;
  std::string StrBonus4;

  // Main window captions and menu items.
  std::string StrMenu1;
  std::string StrMenu2;
  std::string StrMenu3;
  std::string StrMenu4;
  std::string StrMenu5;
  std::string StrMenu6;
  std::string StrMenu7;
  std::string StrMenu8;
  std::string StrMenu9;
  std::string StrMenu10;
  std::string StrMenu11;
  std::string StrMenu12;
  std::string StrMenu13;
  std::string StrMenu14;
  std::string StrMenu15;
  std::string StrMenu16;
  std::string StrMenu17;
  std::string StrMenu18;
  std::string StrMenu19;
  std::string StrMenu20;

  // Settings dialog.
  std::string StrSet1;
  std::string StrSet2;
  std::string StrSet3;
  std::string StrSet4;
  std::string StrSet5;
  std::string StrSet6;
  std::string StrSet7;
  std::string StrSet8;
  std::string StrSet9;
  std::string StrSet10;
  std::string StrSet11;
  std::string StrSet12;
  std::string StrSet13;
  std::string StrSet14;
  std::string StrSet15;
  std::string StrSet16;
  std::string StrSet17;
  std::string StrSet18;
  std::string StrSet19;
  std::string StrSet20;
  std::string StrSet21;
  std::string StrSet22;
  std::string StrSet23;
  std::string StrSet24;
  std::string StrSet25;
  std::string StrSet26;
  std::string StrSet27;
  std::string StrSet28;  // computed elsewhere: how many dictionary words the computer uses
  std::string StrSet29;
  std::string StrSet30;
  std::string StrSet31;
  std::string StrSet32;
  std::string StrSet33;
  std::string StrSet34;
  std::string StrSet35;
  std::string StrSet36;
  std::string StrSet37;
  std::string StrSet38;
  std::string StrSet39;
  std::string StrSet40;
  std::string StrSet41;
  std::string StrSet42;
  std::string StrSet43;
  std::string StrSet44;  // the strongest level's name in the tactic list
  // Page 4 for a game through a broker.
  std::string StrSetBroker;
  std::string StrSetBrokerItem;
  std::string StrSetBrokerAdress;
  std::string StrSetBrokerTls;
  std::string StrSetBrokerUser;
  std::string StrSetBrokerPassword;
  std::string StrSetOpenGames;
  std::string StrSetInviteCode;
  std::string StrSetCopyCode;
  std::string StrSetHostBroker;
  std::string StrSetJoinBroker;

  // The kinds of the bonus squares as the board marks them: letter x2, letter
  // x3, word x2, word x3.
  std::string StrMark1;
  std::string StrMark2;
  std::string StrMark3;
  std::string StrMark4;

  // The language the texts above are in: 0 English, 1 Russian, -1 none yet.
  // The custom language keeps the texts, and so the language, of the one before.
  int TextsLanguage = -1;
};

// Overwrite every text with the language's own; StrSet28 is left alone.
void AssignEnglishTexts(LanguageTexts& texts);
void AssignRussianTexts(LanguageTexts& texts);

// A window control and the text its caption shows.
struct CaptionRow {
  Caption control;
  std::string LanguageTexts::*text;
};

// Captions of the settings dialog. lblIQ3 and the page caption are missing: the dialog composes
// them from StrSet28, StrSet27 and StrSet34 itself.
const std::vector<CaptionRow>& SettingsCaptions();

// Captions of the main window, the settings dialog's window caption, the back button of the help
// panel and the tray menu.
const std::vector<CaptionRow>& MainCaptions();

}  // namespace zarvek
