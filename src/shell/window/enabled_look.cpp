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
bool LooksTheSameDisabled(const QWidget& widget) {
  if (widget.property(kKeepsLook).toBool()) return true;
  if (widget.metaObject() != &QWidget::staticMetaObject) return false;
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
  QAccessible::State state;
  state.disabled = true;
  QAccessibleStateChangeEvent event(&widget, state);
  QAccessible::updateAccessibility(&event);
#endif
  return true;
}

}  // namespace zarvek::shell
