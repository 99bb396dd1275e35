// The accessible object of a painted widget that is one control (a menu
// item, a picture button, the learn arrow, the about box): its role, a name
// and state read from the view state, and a press action that runs what a
// click runs.
#pragma once

#include <QAccessibleWidget>
#include <functional>

#include "shell/access/tellable.h"

namespace zarvek::shell {

struct ControlTraits {
  QAccessible::Role role = QAccessible::Button;
  std::function<QString()> name = {};
  std::function<bool()> focused = {};  // none: the widget's own focus
  std::function<bool()> enabled = {};  // none: the widget's own enabled state
  std::function<void()> press = {};    // none: no press action
};

class AccessibleControl : public QAccessibleWidget, public Tellable {
 public:
  AccessibleControl(QWidget* widget, ControlTraits traits);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  void Tell(const Announce& announce) override;

 private:
  bool Pressable() const;
  ControlTraits traits_;
  QString toldName_;
  bool toldFocus_ = false;
  bool toldEnabled_ = true;
};

}  // namespace zarvek::shell
