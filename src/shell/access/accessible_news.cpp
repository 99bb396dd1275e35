#include "shell/access/accessible_news.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "core/zarvek.h"
#include "shell/access/accessible_texts.h"
#include "shell/access/accessible_views.h"
#include "shell/panels/side_panel.h"

namespace zarvek::shell {

namespace {

// The interface of a view, made again if Qt asked for it while the view was
// being made.
QAccessibleInterface* InterfaceOf(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (!iface || dynamic_cast<Tellable*>(iface) || !IsGameView(w)) return iface;
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  return QAccessible::queryAccessibleInterface(w);
}

}  // namespace

void AccessibleNews::Tell() {
  if (!listener_ && !QAccessible::isActive()) return;
  const Announce announce = listener_ ? listener_ : [](QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
  };
  // The text boxes are Qt's own: their names say what they hold.
  for (auto* box : window_.findChildren<QPlainTextEdit*>()) {
    QString name;
    if (dynamic_cast<MovesPanel*>(box->parentWidget())) name = WordListName(z_);
    if (dynamic_cast<HelpPanel*>(box->parentWidget())) name = Say(z_, Spoken::HelpPanel);
    if (!name.isEmpty() && box->accessibleName() != name) box->setAccessibleName(name);
  }
  for (QWidget* top : QApplication::topLevelWidgets()) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
      if (auto* tellable = dynamic_cast<Tellable*>(InterfaceOf(w))) tellable->Tell(announce);
    }
  }
}

}  // namespace zarvek::shell
