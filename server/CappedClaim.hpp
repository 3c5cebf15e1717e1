#pragma once
// A claim on what a period may still pay. The room left is taken as cap - paid, never as
// paid + claim, so that a claim near the largest number cannot wrap the sum below the cap.
#include <cstdint>

namespace server {

// A claim of at least 1 that fits in what is left of `cap` once `paid` is paid.
constexpr bool fitsUnderCap(int64_t claim, int64_t paid, int64_t cap) {
    return claim >= 1 && paid >= 0 && paid <= cap && claim <= cap - paid;
}

}  // namespace server
