#include "server/EditionTables.hpp"

#include "game/app/tables/XmlData_JA.hpp"
#include "game/app/tables/XmlData_KO.hpp"

namespace server {

// Function statics: built on first use, safely across the server's threads.
const game::IXmlData& EditionTables::of(const Edition& edition) {
    if (edition.id() == Edition::Id::Japanese) {
        static const game::XmlData_JA japanese;
        return japanese;
    }
    static const game::XmlData_KO korean;
    return korean;
}

}  // namespace server
