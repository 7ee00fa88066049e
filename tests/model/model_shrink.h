// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
#pragma once
// Delta debugging: the shortest sequence still failing in the same way that
// removing chunks, then single items, can reach.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace hanoi::test::model {

// `fails` replays a candidate from a fresh start. At most `maxTries` replays.
template <class T>
std::vector<T> shrink(std::vector<T> items, const std::function<bool(const std::vector<T>&)>& fails,
                      std::size_t maxTries) {
  std::size_t parts = 2;
  std::size_t tries = 0;
  while (items.size() >= 2 && tries < maxTries) {
    const std::size_t chunk = (items.size() + parts - 1) / parts;
    bool removed = false;
    for (std::size_t start = 0; start < items.size() && tries < maxTries; start += chunk) {
      std::vector<T> rest(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(start));
      rest.insert(rest.end(), items.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, items.size())),
                  items.end());
      ++tries;
      if (fails(rest)) {
        items = std::move(rest);
        parts = std::max<std::size_t>(parts - 1, 2);
        removed = true;
        break;
      }
    }
    if (removed) continue;
    if (parts >= items.size()) break;  // no single item can go
    parts = std::min(items.size(), parts * 2);
  }
  return items;
}

}  // namespace hanoi::test::model
