#include "shell/access/accessible_part.h"

#include <QMetaObject>

namespace zarvek::shell {

namespace {

std::vector<QAccessible::Id> Register(QWidget* owner, AccessiblePart* parent,
                                      std::vector<PartTraits> traits) {
  std::vector<QAccessible::Id> ids;
  ids.reserve(traits.size());
  for (PartTraits& traits : traits) {
    ids.push_back(QAccessible::registerAccessibleInterface(
        new AccessiblePart(owner, parent, std::move(traits))));
  }
  return ids;
}

void Unregister(const std::vector<QAccessible::Id>& ids) {
  for (const QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
}

AccessiblePart* PartOf(QAccessible::Id id) {
  return static_cast<AccessiblePart*>(QAccessible::accessibleInterface(id));
}

int IndexOf(const std::vector<QAccessible::Id>& ids, const QAccessibleInterface* child) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (QAccessible::accessibleInterface(ids[i]) == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* PartAt(const std::vector<QAccessible::Id>& ids, QPoint at) {
  for (const QAccessible::Id id : ids) {
    AccessiblePart* part = PartOf(id);
    if (part && !part->state().invisible && part->rect().contains(at)) return part;
  }
  return nullptr;
}

QAccessibleInterface* FocusedPart(const std::vector<QAccessible::Id>& ids) {
  for (const QAccessible::Id id : ids) {
    AccessiblePart* part = PartOf(id);
    if (!part) continue;
    if (QAccessibleInterface* inner = part->focusChild()) return inner;
    if (part->Focused()) return part;
  }
  return nullptr;
}

}  // namespace

void TellName(QAccessibleInterface* iface, QString& told, const Announce& announce) {
  const QString name = iface->text(QAccessible::Name);
  if (name == told) return;
  told = name;
  QAccessibleEvent event(iface, QAccessible::NameChanged);
  announce(event);
}

void TellFocus(QAccessibleInterface* iface, bool focused, bool& told, const Announce& announce) {
  if (focused && !told) {
    QAccessibleEvent event(iface, QAccessible::Focus);
    announce(event);
  }
  told = focused;
}

void Later(QWidget* owner, std::function<void()> action) {
  QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}

AccessiblePart::AccessiblePart(QWidget* owner, AccessiblePart* parent, PartTraits traits)
    : owner_(owner), parent_(parent), traits_(std::move(traits)) {
  children_ = Register(owner, this, std::move(traits_.parts));
  traits_.parts.clear();
  toldName_ = text(QAccessible::Name);
  toldFocus_ = Focused();
}

AccessiblePart::~AccessiblePart() {
  Unregister(children_);
}

QWindow* AccessiblePart::window() const {
  return owner_ ? owner_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePart::focusChild() const {
  return FocusedPart(children_);
}

QAccessibleInterface* AccessiblePart::childAt(int x, int y) const {
  return PartAt(children_, QPoint(x, y));
}

QAccessibleInterface* AccessiblePart::parent() const {
  if (parent_) return parent_;
  return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
}

QAccessibleInterface* AccessiblePart::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return PartOf(children_[index]);
}

int AccessiblePart::indexOfChild(const QAccessibleInterface* child) const {
  return IndexOf(children_, child);
}

QString AccessiblePart::text(QAccessible::Text t) const {
  if (!owner_) return {};
  switch (t) {
    case QAccessible::Name:
      return traits_.name ? traits_.name() : QString();
    case QAccessible::Value:
      return traits_.value ? traits_.value() : QString();
    case QAccessible::Description:
      return traits_.description ? traits_.description() : QString();
    default:
      return {};
  }
}

QRect AccessiblePart::rect() const {
  if (!owner_) return {};
  const QRect r = traits_.rect ? traits_.rect() : owner_->rect();
  return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State AccessiblePart::state() const {
  QAccessible::State s;
  // A panel kept out of its parent's view is as hidden as one not shown.
  const bool hidden = !owner_ || !owner_->isVisible() || owner_->visibleRegion().isEmpty() ||
                      (traits_.shown && !traits_.shown());
  s.invisible = hidden;
  s.offscreen = hidden;
  s.disabled = traits_.enabled && !traits_.enabled();
  s.focusable = static_cast<bool>(traits_.focused);
  s.focused = Focused();
  return s;
}

void* AccessiblePart::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface && traits_.press) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  return nullptr;
}

// Only what a click could reach: shown and enabled.
bool AccessiblePart::Pressable() const {
  const QAccessible::State s = state();
  return traits_.press && !s.disabled && !s.invisible;
}

QStringList AccessiblePart::actionNames() const {
  if (!Pressable()) return {};
  return {pressAction()};
}

void AccessiblePart::doAction(const QString& actionName) {
  if (actionName == pressAction() && Pressable()) Later(owner_, traits_.press);
}

void AccessiblePart::Tell(const Announce& announce) {
  TellName(this, toldName_, announce);
  for (const QAccessible::Id id : children_) {
    if (AccessiblePart* part = PartOf(id)) part->Tell(announce);
  }
  TellFocus(this, Focused(), toldFocus_, announce);
}

AccessibleOwner::AccessibleOwner(QWidget* widget, QAccessible::Role role,
                                 std::function<QString()> name, std::vector<PartTraits> parts)
    : QAccessibleWidget(widget, role), name_(std::move(name)) {
  parts_ = Register(widget, nullptr, std::move(parts));
  toldName_ = text(QAccessible::Name);
}

AccessibleOwner::~AccessibleOwner() {
  Unregister(parts_);
}

int AccessibleOwner::childCount() const {
  return PartCount() + QAccessibleWidget::childCount();
}

AccessiblePart* AccessibleOwner::Part(int index) const {
  if (index < 0 || index >= PartCount()) return nullptr;
  return PartOf(parts_[index]);
}

QAccessibleInterface* AccessibleOwner::child(int index) const {
  if (index < PartCount()) return Part(index);
  return QAccessibleWidget::child(index - PartCount());
}

int AccessibleOwner::indexOfChild(const QAccessibleInterface* child) const {
  const int part = IndexOf(parts_, child);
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
