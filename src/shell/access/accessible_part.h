// The accessibility of painted controls. A painted widget (the desk, the
// strip, a panel) draws many controls that are no widgets of their own: each
// becomes a part, an accessible object read from the core's view state by
// the functions of its PartTraits. An AccessibleOwner is the widget's own
// accessible object; its children are its parts, then its child widgets.
// Tell() compares what each part says with what it said last and emits the
// name and focus events a screen reader speaks.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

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

// Where the changes go: QAccessible::updateAccessibility, which passes them
// to the platform's screen reader, or a test's listener.
using Announce = std::function<void(QAccessibleEvent&)>;

// Something whose changes can be told to the screen reader.
class Tellable {
 public:
  virtual ~Tellable() = default;
  virtual void Tell(const Announce& announce) = 0;
};

// Announces a name change when `iface`'s name is no longer `told`.
void TellName(QAccessibleInterface* iface, QString& told, const Announce& announce);
// Announces the focus when `focused` newly holds.
void TellFocus(QAccessibleInterface* iface, bool focused, bool& told, const Announce& announce);

// Runs an action after the current event, not inside the screen reader's call.
void Later(QWidget* owner, std::function<void()> action);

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

class AccessibleOwner : public QAccessibleWidget, public Tellable {
 public:
  AccessibleOwner(QWidget* widget, QAccessible::Role role, std::function<QString()> name,
                  std::vector<PartTraits> parts);
  ~AccessibleOwner() override;
  AccessibleOwner(const AccessibleOwner&) = delete;
  AccessibleOwner& operator=(const AccessibleOwner&) = delete;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  int PartCount() const { return static_cast<int>(parts_.size()); }
  AccessiblePart* Part(int index) const;
  void Tell(const Announce& announce) override;

 private:
  std::function<QString()> name_ = {};
  std::vector<QAccessible::Id> parts_;
  QString toldName_;
};

}  // namespace zarvek::shell
