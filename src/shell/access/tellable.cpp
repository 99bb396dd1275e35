/*
 * Compares an object's current name and focus with what was last told, and announces only the
 * differences.
 */
#include "shell/access/tellable.h"

#include <QMetaObject>

namespace zarvek::shell {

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
  // Stored when the focus is lost too, so that regaining it is announced again.
  told = focused;
}

void Later(QWidget* owner, std::function<void()> action) {
  // The call is queued on the owner, so it is dropped if the owner is destroyed first.
  QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}

}  // namespace zarvek::shell
