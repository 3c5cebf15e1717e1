#pragma once
// Whether `index` names an element of `list`: indexes from answers and saves are checked before
// use, so a broken one reads nothing rather than memory outside the list.
#include <cstddef>
#include <cstdint>

namespace game {

template <typename List>
bool inRange(const List& list, int64_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace game
