// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
// Value labels as a screen reader reads them: by their own text, empty while
// empty, labelled by their caption, which labels them in turn.
#include "ui/value_label.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QWidget>
#include <memory>

#include "support/test_app.h"

namespace hanoi::test {
namespace {

// A caption and its value on one panel, with a second pair that is not joined.
class ValueLabelPair : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    panel = std::make_unique<QWidget>();
    caption = new QLabel(QStringLiteral("Время"), panel.get());
    value = new ValueLabel(panel.get());
    otherCaption = new QLabel(QStringLiteral("Шаги"), panel.get());
    otherValue = new ValueLabel(QStringLiteral("0"), panel.get());
    labelValue(caption, value);
  }
  static QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

  std::unique_ptr<QWidget> panel;
  QLabel* caption = nullptr;
  ValueLabel* value = nullptr;
  QLabel* otherCaption = nullptr;
  ValueLabel* otherValue = nullptr;
};

TEST_F(ValueLabelPair, ReadsAsItsOwnTextEmptyOrFilled) {
  ASSERT_NE(of(value), nullptr);
  EXPECT_EQ(of(value)->role(), QAccessible::StaticText);
  EXPECT_EQ(of(value)->text(QAccessible::Name), QString());  // not «Время»
  value->setText(QStringLiteral("0,015"));
  EXPECT_EQ(of(value)->text(QAccessible::Name), QStringLiteral("0,015"));
  value->setText(QString());
  EXPECT_EQ(of(value)->text(QAccessible::Name), QString());
  EXPECT_EQ(of(caption)->text(QAccessible::Name), QStringLiteral("Время"));
  // A name given on purpose still wins.
  value->setAccessibleName(QStringLiteral("время решения"));
  EXPECT_EQ(of(value)->text(QAccessible::Name), QStringLiteral("время решения"));
}

TEST_F(ValueLabelPair, IsLabelledByItsCaptionOnly) {
  const auto labels = of(value)->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.first().first, of(caption));
  EXPECT_EQ(labels.first().second, QAccessible::Label);
  const auto labelled = of(caption)->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.first().first, of(value));
  // The pair not joined stays apart.
  EXPECT_TRUE(of(otherValue)->relations(QAccessible::Label).isEmpty());
  EXPECT_TRUE(of(otherCaption)->relations(QAccessible::Labelled).isEmpty());
  EXPECT_EQ(of(otherValue)->text(QAccessible::Name), QStringLiteral("0"));
}

}  // namespace
}  // namespace hanoi::test
