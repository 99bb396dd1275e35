/*
 * Shows the game's state variables as lines of text. DebugLines turns the state into pairs of
 * label name and finished line, and ShowStatistic writes each pair into the label at the same
 * index. The window shows the state as it was at the last call; nothing here refreshes it in
 * between.
 */
#include "shell/debug_view.h"

#include <QGridLayout>

#include "core/zarvek.h"
#include "shell/shell_context.h"

namespace zarvek::shell {

namespace {

// The variable's type picks the format, so a flag declared as int prints as a number. A string
// literal passed to Text would convert to bool and print True, so fixed text is joined on
// directly.
std::string Text(bool value) {
  return value ? "True" : "False";
}
std::string Text(int value) {
  return std::to_string(value);
}

}  // namespace

// The position in this list decides the place in the window, not the number in the label's name.
// The two part titles carry no value but take a place like the others.
std::vector<std::pair<std::string, std::string>> DebugLines(const Zarvek& z) {
  return {
      {"Label3", "xLetter " + Text(z.xLetter)},
      {"Label4", "yLetter " + Text(z.yLetter)},
      {"Label5", "BeginWordX " + Text(z.BeginWordX)},
      {"Label6", "BeginWordY " + Text(z.BeginWordY)},
      {"Label7", "EndWordX " + Text(z.EndWordX)},
      {"Label8", "EndWordY " + Text(z.EndWordY)},
      {"Label9", "FlagGorizontal " + Text(z.FlagGorizontal)},
      {"Label10", "FlagVertical " + Text(z.FlagVertical)},
      {"Label11", "FlagFirstMove " + Text(z.FlagFirstMove)},
      {"Label12", "LettersOnDesk " + Text(z.LettersOnDesk)},
      {"Label14", "FinBeginWord " + Text(z.FinBeginWord)},
      {"Label15", "FinEndWord " + Text(z.FinEndWord)},
      {"Label16", "FlagBeginSelect " + Text(z.FlagBeginSelect)},
      {"Label17", "FlagMostFirstMove " + Text(z.FlagMostFirstMove)},
      {"Label18", "FlagBeginChange " + Text(z.FlagBeginChange)},
      {"Label2", "FlagFinStayWord " + Text(z.FlagFinStayWord)},
      {"Label13", "FlagEndDemo " + Text(z.FlagEndDemo) + " <max " + "3" + ">"},
      {"Label19", "FlagEndGame " + Text(z.FlagEndGame) + " <max " + "4" + ">"},
      {"Label20", "PC_IQ " + Text(z.PC_IQ)},
      {"Label21", "PCTactic " + Text(z.PCTactic)},
      {"Label22", "FlagPCPureRule " + Text(z.FlagPCPureRule)},
      {"Label23", "FlagPlayerPureRule " + Text(z.FlagPlayerPureRule)},
      {"Label24", "FlagPCUpdateDesk " + Text(z.FlagPCUpdateDesk)},
      {"Label25", "FlagPCRetStars " + Text(z.FlagPCRetStars)},
      {"Label26", "BonusPoints " + Text(z.BonusPoints)},
      {"Label27", "FlagGameInAction " + Text(z.FlagGameInAction)},
      {"Label28", "FlagLearn " + Text(z.FlagLearn)},
      {"Label29", "ActivePlayer " + Text(z.ActivePlayer)},
      {"Label30", "FlagGameMode " + Text(z.FlagGameMode)},
      {"Label31", "Server part"},
      {"Label33", "NetFlagImServer " + Text(z.NetFlagImServer)},
      {"Label34", "NetFlagServerStarted " + Text(z.NetFlagServerStarted)},
      {"Label32", "Client part"},
      {"Label35", "NetFlagClientConnected " + Text(z.NetFlagClientConnected)},
      {"Label36", "NetConnectionType " + Text(z.NetConnectionType)},
      {"Label37", "NetFlagGameStarted " + Text(z.NetFlagGameStarted)},
      {"Label38", "NetFlagActivePlayer " + Text(z.NetFlagActivePlayer)},
  };
}

DebugView::DebugView(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setWindowTitle(QStringLiteral("Zarvek state"));
  // ShowStatistic casts this layout to QGridLayout without a check, so the two must change
  // together.
  setLayout(new QGridLayout);
}

void DebugView::ShowStatistic(const Zarvek& z) {
  const auto lines = DebugLines(z);
  auto* grid = static_cast<QGridLayout*>(layout());
  // Labels are made on the first call and reused afterwards. The view owns them as their parent;
  // `labels_` only refers to them.
  while (labels_.size() < lines.size()) {
    auto* label = new QLabel(this);
    const int i = static_cast<int>(labels_.size());
    // Nineteen rows to a column: index 18 ends the first column, and index 19, PCTactic, starts
    // the second.
    grid->addWidget(label, i % 19, i / 19);
    labels_.push_back(label);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    labels_[i]->setObjectName(QString::fromStdString(lines[i].first));
    labels_[i]->setText(FromGame(lines[i].second));
  }
}

}  // namespace zarvek::shell
