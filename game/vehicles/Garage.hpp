#pragma once
// The player's vehicles on the device: which are owned and which one is in use. The load fills
// the list, the garage and a purchase change it, and the server hears the vehicle in use when
// the player leaves the garage.
#include <cstdint>
#include <vector>

namespace game {

class Garage {
public:
    static constexpr int32_t NOT_OWNED = 0;
    static constexpr int32_t OWNED = 1;
    static constexpr int32_t SELECTED = 2;

    // Works on `owned`, one state by vehicle id; a list shorter than the table reads as not
    // owned past its end.
    explicit Garage(std::vector<int32_t>& owned) : owned_(owned) {}

    int32_t stateOf(int32_t id) const;
    bool isOwned(int32_t id) const { return stateOf(id) >= OWNED; }
    bool ownsAny() const;
    // The lowest id in use, should a broken load bring several; -1 for none.
    int32_t vehicleInUse() const;
    // An owned vehicle becomes the only one in use; false, and nothing changes, for one not
    // owned.
    bool ride(int32_t id);
    // A vehicle just bought is owned and in use.
    void bought(int32_t id);

private:
    void makeOnlyOneInUse(int32_t id);

    std::vector<int32_t>& owned_;
};

}  // namespace game
