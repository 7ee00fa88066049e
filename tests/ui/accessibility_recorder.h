// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QObject>
#include <QString>
#include <vector>

namespace hanoi::test {

// Turns Qt's accessibility on as a screen reader's arrival would, and records
// the events sent to it instead of passing them on. Qt sends none while no
// reader is there, so the events of a widget can only be seen this way.
class AccessibilityRecorder {
 public:
  struct Event {
    QAccessible::Event type;
    const QObject* object;
    int child;
    QString childText;  // the Name of the child the event is about
    QAccessibleTableModelChangeEvent::ModelChangeType change = QAccessibleTableModelChangeEvent::ModelReset;
    int firstRow = -1;
    int lastRow = -1;
  };

  AccessibilityRecorder() {
    current() = this;
    previous_ = QAccessible::installUpdateHandler(&AccessibilityRecorder::record);
    platform()->setActive(true);
  }
  ~AccessibilityRecorder() {
    platform()->setActive(false);
    QAccessible::installUpdateHandler(previous_);
    current() = nullptr;
  }
  AccessibilityRecorder(const AccessibilityRecorder&) = delete;
  AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

  // The events about one object, oldest first.
  std::vector<Event> about(const QObject* object) const {
    std::vector<Event> out;
    for (const Event& e : events_)
      if (e.object == object) out.push_back(e);
    return out;
  }
  void clear() { events_.clear(); }

 private:
  static QPlatformAccessibility* platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }
  static AccessibilityRecorder*& current() {
    static AccessibilityRecorder* recorder = nullptr;
    return recorder;
  }
  static void record(QAccessibleEvent* event) {
    if (!current()) return;
    Event e{event->type(), event->object(), event->child(), {}};
    if (event->child() >= 0)
      if (QAccessibleInterface* iface = event->accessibleInterface()) e.childText = iface->text(QAccessible::Name);
    if (event->type() == QAccessible::TableModelChanged) {
      const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
      e.change = change->modelChangeType();
      e.firstRow = change->firstRow();
      e.lastRow = change->lastRow();
    }
    current()->events_.push_back(e);
  }

  QAccessible::UpdateHandler previous_ = nullptr;
  std::vector<Event> events_;
};

}  // namespace hanoi::test
