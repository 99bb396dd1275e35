/*
 * Answers for one painted control by calling the callbacks in traits_ afresh on each query, with
 * QAccessibleWidget answering where a callback is missing. Pressable, actionNames and doAction all
 * decide from state(), and Tell compares it with the told values. The constructor fills those
 * values, so the first Tell reports only later changes.
 */
#include "shell/access/accessible_control.h"

namespace zarvek::shell {

AccessibleControl::AccessibleControl(QWidget* widget, ControlTraits traits)
    : QAccessibleWidget(widget, traits.role), traits_(std::move(traits)) {
  toldName_ = text(QAccessible::Name);
  const QAccessible::State s = state();
  toldFocus_ = s.focused;
  toldEnabled_ = !s.disabled;
}

QString AccessibleControl::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && traits_.name) return traits_.name();
  return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleControl::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  if (traits_.enabled) s.disabled = !traits_.enabled();
  if (traits_.focused) {
    s.focusable = true;
    s.focused = traits_.focused();
  }
  return s;
}

// Only what a click could reach: shown and enabled.
bool AccessibleControl::Pressable() const {
  const QAccessible::State s = state();
  return traits_.press && !s.disabled && !s.invisible;
}

QStringList AccessibleControl::actionNames() const {
  if (!Pressable()) return QAccessibleWidget::actionNames();
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleControl::doAction(const QString& actionName) {
  if (actionName != pressAction() || !traits_.press) return QAccessibleWidget::doAction(actionName);
  // Checked again here because the control may have been disabled or hidden since its actions were
  // listed; the press is then dropped.
  if (Pressable()) Later(widget(), traits_.press);
}

void AccessibleControl::Tell(const Announce& announce) {
  TellName(this, toldName_, announce);
  const QAccessible::State s = state();
  // toldEnabled_ has the opposite sense of disabled, so equal values mean a change: told true, now
  // disabled true. The event's disabled bit marks what changed, not the new value.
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
