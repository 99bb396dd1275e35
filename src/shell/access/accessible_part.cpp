/*
 * Builds and serves a tree of painted parts that have no widget of their own. RegisterParts
 * creates each part, whose constructor registers its own sub-parts the same way, and Qt's registry
 * holds them by id. Queries look ids up again and read the traits_ callbacks, so answers follow
 * the current view. Tell runs down the same tree, comparing with the values stored at
 * construction.
 */
#include "shell/access/accessible_part.h"

namespace zarvek::shell {

std::vector<QAccessible::Id> RegisterParts(QWidget* owner, AccessiblePart* parent,
                                           std::vector<PartTraits> traits) {
  std::vector<QAccessible::Id> ids;
  ids.reserve(traits.size());
  for (PartTraits& traits : traits) {
    ids.push_back(QAccessible::registerAccessibleInterface(
        new AccessiblePart(owner, parent, std::move(traits))));
  }
  return ids;
}

// Deleting a part runs its destructor, which unregisters its children, so the whole subtree goes.
void UnregisterParts(const std::vector<QAccessible::Id>& ids) {
  for (const QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
}

// The cast is unchecked, so the id must come from RegisterParts. An id no longer registered gives
// null, which callers have to test.
AccessiblePart* PartOf(QAccessible::Id id) {
  return static_cast<AccessiblePart*>(QAccessible::accessibleInterface(id));
}

int IndexOfPart(const std::vector<QAccessible::Id>& ids, const QAccessibleInterface* child) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (QAccessible::accessibleInterface(ids[i]) == child) return static_cast<int>(i);
  }
  return -1;
}

// The point is in screen coordinates, as rect() is. Where parts overlap, the first in list order
// wins.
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
    // The deepest focused part is wanted, so a part's children are searched before the part itself
    // is considered.
    if (QAccessibleInterface* inner = part->focusChild()) return inner;
    if (part->Focused()) return part;
  }
  return nullptr;
}

AccessiblePart::AccessiblePart(QWidget* owner, AccessiblePart* parent, PartTraits traits)
    : owner_(owner), parent_(parent), traits_(std::move(traits)) {
  // Children get this pointer as their parent while this part is still being built, before it has
  // an id of its own.
  children_ = RegisterParts(owner, this, std::move(traits_.parts));
  traits_.parts.clear();
  toldName_ = text(QAccessible::Name);
  toldFocus_ = Focused();
}

AccessiblePart::~AccessiblePart() {
  UnregisterParts(children_);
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

// A nested part answers with its enclosing part; a top-level one with the interface of the widget
// that paints it.
QAccessibleInterface* AccessiblePart::parent() const {
  if (parent_) return parent_;
  return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
}

QAccessibleInterface* AccessiblePart::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return PartOf(children_[index]);
}

int AccessiblePart::indexOfChild(const QAccessibleInterface* child) const {
  return IndexOfPart(children_, child);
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
  // The callback's rectangle is in the widget's own coordinates; without one the part covers the
  // whole widget. Only the corner is mapped: (10, 5) in a widget whose origin is at (200, 100) on
  // screen becomes (210, 105), with the size kept.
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
  // Without an enabled callback the part counts as enabled; without a focused callback it can't
  // take focus.
  s.disabled = traits_.enabled && !traits_.enabled();
  s.focusable = static_cast<bool>(traits_.focused);
  s.focused = Focused();
  return s;
}

void* AccessiblePart::interface_cast(QAccessible::InterfaceType type) {
  // Depends only on having a press callback, so a disabled part still offers the interface but
  // lists no actions.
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
  // Children are told first, and this part's own focus comes last.
  TellFocus(this, Focused(), toldFocus_, announce);
}

}  // namespace zarvek::shell
