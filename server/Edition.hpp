#pragma once
// The two editions share one server; each request names its own by `location`, and accounts,
// company names and the size of the tower belong to an edition.
#include <string>
#include <string_view>

namespace server {

class Edition {
public:
    enum class Id { Korean, Japanese };

    // "ja" is the Japanese edition; every other value falls back to the Korean one, as the
    // client does when it picks its server.
    static Edition fromLocation(std::string_view location);

    Id id() const { return id_; }
    // The code stored with an account and used in the settings file's name.
    std::string code() const;
    // Floors a tower can have above the lobby.
    int maxFloor() const;
    // Staff slots every account has before it buys more.
    int baseStaffSlots() const;

private:
    explicit Edition(Id id) : id_(id) {}
    Id id_;
};

}  // namespace server
