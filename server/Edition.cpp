/*
 * Maps a request's location to an edition and derives its stored code, tower height and staff
 * slots from that choice.
 */
#include "server/Edition.hpp"

namespace server {

Edition Edition::fromLocation(std::string_view location) {
    return Edition(location == "ja" ? Id::Japanese : Id::Korean);
}

std::string Edition::code() const {
    return id_ == Id::Japanese ? "ja" : "ko";
}

int Edition::maxFloor() const {
    return id_ == Id::Japanese ? 25 : 40;
}

int Edition::baseStaffSlots() const {
    // Korean: 40 * 4 + 20 = 180. Japanese: 25 * 4 = 100.
    return maxFloor() * 4 + (id_ == Id::Korean ? 20 : 0);
}

}  // namespace server
