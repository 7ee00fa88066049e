// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/keys_help.h"

#include <QMessageBox>

#include "ui/window_keys.h"

namespace hanoi {

namespace {

QString cell(const char* utf8) { return QString::fromUtf8(utf8).toHtmlEscaped(); }

// The keys of a line: a line may break between two keys, never inside one
// («Page Up», «Ctrl+Shift+Z»).
QString keysCell(const char* utf8) {
  QStringList keys = QString::fromUtf8(utf8).split(QStringLiteral(", "));
  for (QString& k : keys) k = k.toHtmlEscaped().replace(u' ', QChar::Nbsp);
  return keys.join(QStringLiteral(", "));
}

// Two columns, a heading row before each group, each action beside its keys.
QString keysTable() {
  QString html = QStringLiteral("<table width=\"560\" cellspacing=\"0\" cellpadding=\"2\">");
  bool first = true;
  KeyGroup group{};
  for (const KeyRow& row : keyTable()) {
    if (first || row.group != group) {
      html += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>").arg(cell(keyGroupHeading(row.group)));
      group = row.group;
      first = false;
    }
    html += QStringLiteral("<tr><td width=\"35%\">%1</td><td>%2</td></tr>").arg(keysCell(row.keys), cell(row.action));
  }
  html += QStringLiteral("</table><p>%1</p>").arg(cell(keyTableNote()));
  return html;
}

}  // namespace

void showKeysHelp(QWidget* parent) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Клавиши"), keysTable(), QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("keysHelp"));
  box.setTextFormat(Qt::RichText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace hanoi
