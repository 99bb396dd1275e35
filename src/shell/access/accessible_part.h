// A painted control of a painted widget (the desk, the strip, a panel): no
// widget of its own, but an accessible object read from the core's view state
// by the functions of its PartTraits. Parts may hold parts; the widget's own
// accessible object (AccessibleOwner) holds the first ones.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "shell/access/tellable.h"

namespace zarvek::shell {

struct PartTraits {
  QAccessible::Role role = QAccessible::StaticText;
  std::function<QString()> name = {};
  std::function<QString()> value = {};        // none: no value
  std::function<QString()> description = {};  // none: no description
  std::function<QRect()> rect = {};           // in the owner widget's pixels; none: the owner's
  std::function<bool()> shown = {};           // none: always shown
  std::function<bool()> focused = {};         // none: never takes the focus
  std::function<bool()> enabled = {};         // none: always enabled
  std::function<void()> press = {};           // none: no press action
  std::vector<PartTraits> parts = {};
};

class AccessiblePart : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // `parent` is null for a part directly under the owner's interface.
  AccessiblePart(QWidget* owner, AccessiblePart* parent, PartTraits traits);
  ~AccessiblePart() override;
  AccessiblePart(const AccessiblePart&) = delete;
  AccessiblePart& operator=(const AccessiblePart&) = delete;

  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return static_cast<int>(children_.size()); }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return traits_.role; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  bool Focused() const { return traits_.focused && traits_.focused(); }
  bool Pressable() const;
  // Announces a name change for this part and its children whose names
  // changed, and the focus for the one that took it.
  void Tell(const Announce& announce);

 private:
  QPointer<QWidget> owner_;
  AccessiblePart* parent_;
  PartTraits traits_;
  std::vector<QAccessible::Id> children_;
  QString toldName_;
  bool toldFocus_ = false;
};

// The parts registered with Qt's accessibility, by their ids; an owner and a
// part keep their children so.
std::vector<QAccessible::Id> RegisterParts(QWidget* owner, AccessiblePart* parent,
                                           std::vector<PartTraits> traits);
void UnregisterParts(const std::vector<QAccessible::Id>& ids);
AccessiblePart* PartOf(QAccessible::Id id);
int IndexOfPart(const std::vector<QAccessible::Id>& ids, const QAccessibleInterface* child);
// The shown part under `at`, and the part (or a part inside it) that has the focus.
QAccessibleInterface* PartAt(const std::vector<QAccessible::Id>& ids, QPoint at);
QAccessibleInterface* FocusedPart(const std::vector<QAccessible::Id>& ids);

}  // namespace zarvek::shell
