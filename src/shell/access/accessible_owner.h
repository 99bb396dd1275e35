// The accessible object of a painted widget: its children are the parts it
// paints (AccessiblePart), then its child widgets.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "shell/access/accessible_part.h"
#include "shell/access/tellable.h"

namespace zarvek::shell {

// Keeps the painted parts as accessibility ids rather than pointers, so each use looks the part up
// and can find it gone. The object owns those registrations for its whole life, which is why it
// can't be copied: a second copy would unregister the same ids.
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

  // Also the offset of the first child widget in the child list, since parts come first.
  int PartCount() const { return static_cast<int>(parts_.size()); }
  AccessiblePart* Part(int index) const;
  void Tell(const Announce& announce) override;

 private:
  std::function<QString()> name_ = {};
  std::vector<QAccessible::Id> parts_;
  // The name as last told, against which Tell looks for a change.
  QString toldName_;
};

}  // namespace zarvek::shell
