#pragma once
#include <stdexcept>

namespace server {

// A database that cannot be opened, read or written.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace server
