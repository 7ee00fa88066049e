// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/value_label.h"

#include <QAccessibleWidget>

namespace hanoi {

namespace {

// Qt names a label that has no text of its own after the label whose buddy it
// is, so an empty value would be read as its caption. This one reads as its
// text; the caption stays its label (the buddy relation Qt reports).
class ValueLabelAccessible : public QAccessibleWidget {
 public:
  explicit ValueLabelAccessible(ValueLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? static_cast<const ValueLabel*>(widget())->text() : name;
  }
};

}  // namespace

void ValueLabel::setQuiet(bool quiet) {
  if (quiet == quiet_) return;
  quiet_ = quiet;
  // A name, never empty while quiet: a blank reads as nothing.
  setAccessibleName(quiet ? (text().isEmpty() ? QStringLiteral(" ") : text()) : QString());
}

// Qt reads a label's buddy as labelled by it; the captions carry no mnemonic,
// so the buddy changes nothing else.
void labelValue(QLabel* caption, ValueLabel* value) { caption->setBuddy(value); }

QAccessibleInterface* valueLabelAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(ValueLabel::staticMetaObject.className())) return nullptr;
  auto* label = qobject_cast<ValueLabel*>(object);
  return label ? new ValueLabelAccessible(label) : nullptr;
}

}  // namespace hanoi
