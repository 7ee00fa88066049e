// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#include "ui/keys_help.h"

#include <QMessageBox>

namespace hanoi {

namespace {
const char* const kKeysText =
    "P или Pause — пауза решения и продолжение (Pause — также в полях ввода и в подсказке)\n"
    "N — во время паузы: ещё один ход решения\n"
    "Ctrl+Z — взять назад последний ход рукой\n"
    "Ctrl+Y или Ctrl+Shift+Z — сделать взятый назад ход снова\n"
    "H — подсказка: следующий ход к цели (нажимайте снова и снова)\n"
    "R — окно «Ход решения»: вызовы решения на этом ходу (открыть и закрыть; Ctrl+Плюс, Ctrl+Минус, Ctrl+0 — размер "
    "текста, Escape — закрыть)\n"
    "1–4 на доске (также на цифровой клавиатуре) — прутки A–D: сначала откуда, потом куда\n"
    "Tab, Shift+Tab — к следующему или предыдущему элементу окна\n"
    "Пробел, Enter — нажать кнопку или поставить флажок\n"
    "Вверх, Вниз в полях дисков и задержки — изменить число\n"
    "Вверх, Вниз, Page Up, Page Down, Home, End, буквы и цифры в списке ходов — выбрать ход "
    "(список записывается в xxx.xxx)\n"
    "F1 — эта справка\n"
    "Alt+F4 — закрыть окно\n"
    "\n"
    "Буквы действуют и в русской раскладке; пока курсор в поле дисков, поле задержки или "
    "подсказке, клавиши остаются этим полям.";
}  // namespace

void showKeysHelp(QWidget* parent) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Клавиши"), QString::fromUtf8(kKeysText), QMessageBox::Ok,
                  parent);
  box.setObjectName(QStringLiteral("keysHelp"));
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace hanoi
