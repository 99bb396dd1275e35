#include "shell/access/accessible_control.h"

namespace zarvek::shell {

AccessibleControl::AccessibleControl(QWidget* widget, ControlSpec spec)
    : QAccessibleWidget(widget, spec.role), spec_(std::move(spec)) {
  toldName_ = text(QAccessible::Name);
  const QAccessible::State s = state();
  toldFocus_ = s.focused;
  toldEnabled_ = !s.disabled;
}

QString AccessibleControl::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && spec_.name) return spec_.name();
  return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleControl::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  if (spec_.enabled) s.disabled = !spec_.enabled();
  if (spec_.focused) {
    s.focusable = true;
    s.focused = spec_.focused();
  }
  return s;
}

// Only what a click could reach: shown and enabled.
bool AccessibleControl::Pressable() const {
  const QAccessible::State s = state();
  return spec_.press && !s.disabled && !s.invisible;
}

QStringList AccessibleControl::actionNames() const {
  if (!Pressable()) return QAccessibleWidget::actionNames();
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleControl::doAction(const QString& actionName) {
  if (actionName != pressAction() || !spec_.press) return QAccessibleWidget::doAction(actionName);
  if (Pressable()) Later(widget(), spec_.press);
}

void AccessibleControl::Tell(const Announce& announce) {
  TellName(this, toldName_, announce);
  const QAccessible::State s = state();
  if (s.disabled == toldEnabled_) {
    toldEnabled_ = !s.disabled;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    announce(event);
  }
  TellFocus(this, s.focused, toldFocus_, announce);
}

}  // namespace zarvek::shell
