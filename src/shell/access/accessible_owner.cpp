/*
 * Joins painted parts and real child widgets into one child list and passes queries to whichever
 * side holds the answer. The constructor registers the parts and keeps their ids; the destructor
 * unregisters them. Tell starts the walk that lets every part compare itself with what was last
 * told.
 */
#include "shell/access/accessible_owner.h"

namespace zarvek::shell {

AccessibleOwner::AccessibleOwner(QWidget* widget, QAccessible::Role role,
                                 std::function<QString()> name, std::vector<PartTraits> parts)
    : QAccessibleWidget(widget, role), name_(std::move(name)) {
  parts_ = RegisterParts(widget, nullptr, std::move(parts));
  toldName_ = text(QAccessible::Name);
}

AccessibleOwner::~AccessibleOwner() {
  UnregisterParts(parts_);
}

int AccessibleOwner::childCount() const {
  return PartCount() + QAccessibleWidget::childCount();
}

AccessiblePart* AccessibleOwner::Part(int index) const {
  if (index < 0 || index >= PartCount()) return nullptr;
  return PartOf(parts_[index]);
}

// Indices past the parts are shifted down for Qt: with 3 parts, child 4 is widget child 1. A
// negative index goes to Part, which returns null.
QAccessibleInterface* AccessibleOwner::child(int index) const {
  if (index < PartCount()) return Part(index);
  return QAccessibleWidget::child(index - PartCount());
}

// Must stay the inverse of child(): with 3 parts, widget child 1 is reported as 4.
int AccessibleOwner::indexOfChild(const QAccessibleInterface* child) const {
  const int part = IndexOfPart(parts_, child);
  if (part >= 0) return part;
  const int widget = QAccessibleWidget::indexOfChild(child);
  return widget < 0 ? -1 : PartCount() + widget;
}

QAccessibleInterface* AccessibleOwner::childAt(int x, int y) const {
  // Child widgets lie over the painted parts.
  if (QAccessibleInterface* over = QAccessibleWidget::childAt(x, y)) return over;
  return PartAt(parts_, QPoint(x, y));
}

QAccessibleInterface* AccessibleOwner::focusChild() const {
  if (QAccessibleInterface* part = FocusedPart(parts_)) return part;
  return QAccessibleWidget::focusChild();
}

QString AccessibleOwner::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && name_) {
    // A name set on the widget itself wins over the name_ callback, which is asked only when that
    // is empty.
    const QString accessibleName = widget()->accessibleName();
    return accessibleName.isEmpty() ? name_() : accessibleName;
  }
  return QAccessibleWidget::text(t);
}

void AccessibleOwner::Tell(const Announce& announce) {
  TellName(this, toldName_, announce);
  for (const QAccessible::Id id : parts_) {
    if (AccessiblePart* part = PartOf(id)) part->Tell(announce);
  }
}

}  // namespace zarvek::shell
