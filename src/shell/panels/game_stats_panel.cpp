/*
 * Builds HTML tables from the players' statistics and shows them in a single rich-text label of a
 * modal dialog. Sync rebuilds all the text each time: ModeTable picks the rows of one mode, Row
 * makes their cells, and a mode without rows yields nothing, heading included. It runs at the end
 * of the constructor, once the label and the button exist, and again after a reset that went
 * through.
 */
#include "shell/panels/game_stats_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/flow/stats.h"
#include "core/zarvek.h"
#include "shell/settings/dialog_title_bar.h"

namespace zarvek::shell {

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 330;
constexpr std::size_t kBonusWordsShown = 3;

QString Cell(const QString& text, bool head = false) {
  const QString tag = head ? QStringLiteral("th") : QStringLiteral("td");
  // Escaping keeps a name such as "<b>" from being read as a tag. Both values go into one arg
  // call, so a "%1" inside the text is not taken for a placeholder.
  return QStringLiteral("<%1 align=\"left\">%2</%1>").arg(tag, text.toHtmlEscaped());
}

QString Average(const PlayerStats& row) {
  // A row with no games would otherwise divide by zero.
  if (row.games == 0) return QStringLiteral("0");
  // The cast comes before the division to keep the fraction: 250 points in 3 games give 83.3.
  return QString::number(static_cast<double>(row.totalScore) / row.games, 'f', 1);
}

QString BonusWords(const PlayerStats& row) {
  QStringList words;
  for (const auto& [word, times] : MostFrequentBonusWords(row, kBonusWordsShown)) {
    // The count is added only from 2 up, so a word played once stands alone.
    words << FromGame(word) + (times > 1 ? QStringLiteral(" \u00d7%1").arg(times) : QString());
  }
  return words.join(QStringLiteral(", "));
}

QString Row(const PlayerStats& row) {
  return QStringLiteral("<tr>") + Cell(FromGame(row.name)) + Cell(QString::number(row.games)) +
         Cell(QString::number(row.wins)) + Cell(Average(row)) +
         Cell(QString::number(row.bestGame)) + Cell(QString::number(row.bestTurn)) +
         Cell(BonusWords(row)) + QStringLiteral("</tr>");
}

QString ModeTable(const Zarvek& z, int mode, const std::string& title) {
  QString rows;
  for (const PlayerStats& row : z.stats.players) {
    if (row.mode == mode) rows += Row(row);
  }
  if (rows.isEmpty()) return QString();
  QString head = QStringLiteral("<tr>");
  // These seven headings must keep the order of the cells in Row, as nothing else ties a heading
  // to its column.
  for (const std::string* text :
       {&z.StrStatsPlayer, &z.StrStatsGames, &z.StrStatsWon, &z.StrStatsAverage,
        &z.StrStatsBestGame, &z.StrStatsBestTurn, &z.StrStatsBonusWords}) {
    head += Cell(FromGame(*text), true);
  }
  return QStringLiteral("<p style=\"color:#b2b5f1\"><b>") + FromGame(title).toHtmlEscaped() +
         QStringLiteral("</b></p><table cellspacing=\"0\" cellpadding=\"3\">") + head +
         QStringLiteral("</tr>") + rows + QStringLiteral("</table>");
}

}  // namespace

GameStatsPanel::GameStatsPanel(const ShellContext& c, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), c_(c) {
  setObjectName(QStringLiteral("frmGameStatsPanel"));
  setModal(true);
  setFixedSize(kWidth, kHeight);
  new DialogTitleBar(this, [this] { close(); });
  auto* layout = new QVBoxLayout(this);
  // The title bar is not in the layout, so the top margin has to keep the table clear of it.
  layout->setContentsMargins(12, DialogTitleBar::kHeight + 10, 12, 10);
  table_ = new QLabel(this);
  table_->setObjectName(QStringLiteral("statsTable"));
  table_->setTextFormat(Qt::RichText);
  table_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  table_->setWordWrap(true);
  table_->setStyleSheet(QStringLiteral("color: white;"));
  layout->addWidget(table_, 1);
  reset_ = new QPushButton(this);
  reset_->setObjectName(QStringLiteral("statsReset"));
  layout->addWidget(reset_, 0, Qt::AlignRight);
  connect(reset_, &QPushButton::clicked, this, [this] {
    if (AskResetStats(c_.z, c_.z, c_.z, c_.z.ui)) Sync();
  });
  Sync();
}

// This is the label's HTML source, tags included, not the plain words on screen.
QString GameStatsPanel::TableText() const {
  return table_->text();
}

void GameStatsPanel::Sync() {
  const Zarvek& z = c_.z;
  setWindowTitle(FromGame(z.StrStatistics).remove(QStringLiteral(" ...")));
  QString text = ModeTable(z, 1, z.StrStatsOnePlayer) + ModeTable(z, 2, z.StrStatsTwoPlayers);
  if (text.isEmpty()) text = FromGame(z.StrStatsNone).toHtmlEscaped();
  table_->setText(text);
  reset_->setText(FromGame(z.StrStatsReset));
  // The button looks at the whole list, not at the tables: a row of a mode other than 1 or 2 is
  // not shown, yet still enables it.
  reset_->setEnabled(!z.stats.players.empty());
}

void GameStatsPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(64, 64, 96));
  p.setPen(QColor(166, 202, 240));
  // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is shrunk
  // to keep the right and bottom edges visible.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zarvek::shell
