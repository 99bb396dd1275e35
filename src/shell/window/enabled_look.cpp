#include "shell/window/enabled_look.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

#include "shell/panels/menu_item.h"

namespace zarvek::shell {

namespace {

constexpr char kKeepsLook[] = "zarvekKeepsLookDisabled";

// The game's own widgets have no meta-object of their own; Qt's standard
// ones (scroll bars, text boxes) may grey when disabled.
// The meta-object first: a property is looked up by name, which costs more
// than the rest of an enabled change.
bool LooksTheSameDisabled(const QWidget& widget) {
  if (widget.metaObject() != &QWidget::staticMetaObject)
    return widget.property(kKeepsLook).toBool();
  if (const auto* item = dynamic_cast<const MenuItem*>(&widget)) return !item->EnabledLookStale();
  return true;
}

}  // namespace

void KeepsLookDisabled(QWidget& widget) {
  widget.setProperty(kKeepsLook, true);
}

bool TakeEnabledChangeQuietly(QWidget& widget) {
  if (!LooksTheSameDisabled(widget)) return false;
#if QT_CONFIG(accessibility)
  // With no screen reader listening, the notice would only make and cache
  // the widget's accessible interface.
  if (!QAccessible::isActive()) return true;
  QAccessible::State state;
  state.disabled = true;
  QAccessibleStateChangeEvent event(&widget, state);
  QAccessible::updateAccessibility(&event);
#endif
  return true;
}

}  // namespace zarvek::shell
