#pragma once
// The `success` codes the operations answer with. These three mean the same in every operation
// that answers them; each operation names its higher codes, which are its own, beside itself.

namespace server {

// Nothing was done: a claim the server's tables and records do not back, or a request it
// cannot carry out.
inline constexpr int kRefused = 0;
inline constexpr int kDone = 1;
// Not enough money, cubes, chips or fame for it.
inline constexpr int kShort = 2;

}  // namespace server
