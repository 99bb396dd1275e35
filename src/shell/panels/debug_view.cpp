/*
 * Turns the core's state variables into pairs of label name and text, and shows them in a grid
 * beside a read-only text box and two buttons. Nothing here follows the state by itself:
 * ShowStatistic must run for new values to appear, and both buttons end with it. It creates the
 * labels when first called and afterwards only rewrites them.
 */
#include "shell/panels/debug_view.h"

#include <QGridLayout>
#include <QPushButton>

#include "core/product.h"
#include "core/zarvek.h"
#include "shell/window/shell_context.h"

namespace zarvek::shell {

namespace {

// A bool picks this overload exactly; without it the value would be promoted to int and print as 1
// or 0.
std::string Text(bool value) {
  return value ? "True" : "False";
}
std::string Text(int value) {
  return std::to_string(value);
}

}  // namespace

// The order here decides each label's place in the grid, while the names only become object names.
// The 37 entries fill two columns of 19 rows with one place to spare; a 39th entry would land in
// the third column, on top of the text box.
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
      {"Label30", "FlagGameMode " + Text(ModeNumber(z.FlagGameMode))},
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

std::string ArrDeskText(const Zarvek& z) {
  std::string text;
  // Desk indices run from 1 to kDeskSize, with x first. The inner loop goes over x, so each line
  // of text is one row of the desk.
  for (int y = 1; y <= kDeskSize; ++y) {
    for (int x = 1; x <= kDeskSize; ++x) {
      const std::string& cell = z.ArrDesk[x][y];
      text += cell.empty() ? std::string(" ") : cell;
    }
    text += "\r\n";
  }
  return text;
}

namespace {
// The labels fill columns of this many rows. In the third column the text box spans rows 0 to 16,
// and the buttons take 17 and 18.
constexpr int kRows = 19;
}  // namespace

// The state is held by reference and must outlive the view.
DebugView::DebugView(Zarvek& z, QWidget* parent) : QWidget(parent, Qt::Tool), z_(z) {
  setWindowTitle(QString::fromLatin1(kProductShortName) + QStringLiteral(" state"));
  auto* grid = new QGridLayout(this);
  txtTemp_ = new QPlainTextEdit(this);
  txtTemp_->setReadOnly(true);
  txtTemp_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  txtTemp_->setMinimumSize(200, 240);
  grid->addWidget(txtTemp_, 0, 2, kRows - 2, 1);
  auto* createArrDesk = new QPushButton(QStringLiteral("CreateArrDesk"), this);
  auto* showArrDesk = new QPushButton(QStringLiteral("ShowArrDesk"), this);
  grid->addWidget(createArrDesk, kRows - 2, 2);
  grid->addWidget(showArrDesk, kRows - 1, 2);
  connect(createArrDesk, &QPushButton::clicked, this, [this] {
    CreateArrDesk(z_);
    ShowStatistic();
  });
  connect(showArrDesk, &QPushButton::clicked, this, [this] {
    // The text goes through the state, not straight into the box, because ShowStatistic reloads
    // the box from txtTemp and would overwrite it.
    z_.txtTemp = ArrDeskText(z_);
    ShowStatistic();
  });
}

void DebugView::ShowStatistic() {
  const Zarvek& z = z_;
  txtTemp_->setPlainText(FromGame(z.txtTemp));
  const auto lines = DebugLines(z);
  // The constructor installs a QGridLayout and nothing here replaces it, which is what the static
  // cast relies on.
  auto* grid = static_cast<QGridLayout*>(layout());
  while (labels_.size() < lines.size()) {
    auto* label = new QLabel(this);
    const int i = static_cast<int>(labels_.size());
    // Labels fill a column downwards before starting the next: index 18 goes to row 18 of column
    // 0, index 19 to row 0 of column 1.
    grid->addWidget(label, i % kRows, i / kRows);
    labels_.push_back(label);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    labels_[i]->setObjectName(QString::fromStdString(lines[i].first));
    labels_[i]->setText(FromGame(lines[i].second));
  }
}

}  // namespace zarvek::shell
