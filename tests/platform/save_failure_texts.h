// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// The error box's texts of a failed save, written out here as the user reads
// them, so the tests do not take them from the code they check.
#include <string>
#include <vector>

namespace hanoi::test {

using Names = std::vector<std::string>;

inline constexpr const char* kCreate = "Не удаётся создать файл \"";
inline constexpr const char* kWrite = "Ошибка записи в файл \"";
inline constexpr const char* kLocked = "Файл открыт и заблокирован другой программой";
inline constexpr const char* kLink = "Это символическая ссылка, а не обычный файл";
inline constexpr const char* kNotRegular = "Это не обычный файл";
inline constexpr const char* kHardLink =
    "У файла есть другие имена (жёсткие ссылки), а папка не даёт заменить его новым";

// The box's text: the head, the file's full path, and the system's reason.
inline std::string failure(const char* head, const std::string& fullPath, const std::string& reason) {
  return head + fullPath + "\".\n" + reason;
}

}  // namespace hanoi::test
