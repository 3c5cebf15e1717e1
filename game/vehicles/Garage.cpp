/*
 * Reads and changes a list of states that its creator owns, so that list must outlive this object.
 * Riding and buying both end in makeOnlyOneInUse, which leaves exactly one entry selected.
 */
#include "game/vehicles/Garage.hpp"

#include <algorithm>

#include "game/app/tables/VehicleRules.hpp"
#include "game/utils/InRange.hpp"

namespace game {

int32_t Garage::stateOf(int32_t id) const {
    return inRange(owned_, id) ? owned_[static_cast<size_t>(id)] : NOT_OWNED;
}

bool Garage::ownsAny() const {
    return std::any_of(owned_.begin(), owned_.end(), [](int32_t s) { return s != NOT_OWNED; });
}

int32_t Garage::vehicleInUse() const {
    // Entries past the table, from a broken load, name no vehicle.
    const auto end = owned_.begin() + std::min<ptrdiff_t>(static_cast<ptrdiff_t>(owned_.size()),
                                                          VehicleRules::VEHICLES);
    const auto inUse = std::find(owned_.begin(), end, SELECTED);
    return inUse == end ? -1 : static_cast<int32_t>(inUse - owned_.begin());
}

bool Garage::ride(int32_t id) {
    if (!isOwned(id)) return false;
    makeOnlyOneInUse(id);
    return true;
}

void Garage::bought(int32_t id) {
    if (!VehicleRules::isVehicle(id)) return;
    // The step below writes by id without a range check, so a short list is first grown to the
    // whole table.
    if (owned_.size() < static_cast<size_t>(VehicleRules::VEHICLES))
        owned_.resize(VehicleRules::VEHICLES, NOT_OWNED);
    makeOnlyOneInUse(id);
}

void Garage::makeOnlyOneInUse(int32_t id) {
    // Each selected entry is demoted, which also mends a list with several: 2, 1, 2 becomes 1, 2,
    // 1 when id 1 is ridden.
    for (int32_t& state : owned_)
        if (state == SELECTED) state = OWNED;
    owned_[static_cast<size_t>(id)] = SELECTED;
}

}  // namespace game
