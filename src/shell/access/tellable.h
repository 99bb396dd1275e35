// Telling a screen reader what changed. Each accessible object of a painted
// view keeps what it said last; Tell() compares and emits the name and focus
// events a screen reader speaks.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>

namespace zarvek::shell {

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

}  // namespace zarvek::shell
