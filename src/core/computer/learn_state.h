// What the learn mode shows besides the desk and the hands: the arrow that
// ends a wait, the blinking pointer picture and the parts of the bottom strip
// it blinks. Plain data; the shell draws it.
#pragma once

namespace zarvek {

struct LearnState {
  // Which of the pictures arr1..arr5 imgArrRight shows.
  int arrowPicture = 1;
  // The arrow takes the custom (clickable) mouse pointer while a wait runs.
  bool arrowClickable = false;
  // The pointer picture curHelpBtns in the bottom strip.
  bool curHelpBtnsVisible = true;
  // Blinks of the message line and of player 1's first tile letter and value.
  bool lblCommentVisible = true;
  bool letter1FirstVisible = true;
  bool value1FirstVisible = true;
};

}  // namespace zarvek
