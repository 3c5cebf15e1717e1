#pragma once
// Each floor works on one product: the free project builds its trial version, the paid project
// finishes it, and the customer orders a version of their own.
#include <string>

#include "tools/tablegen/Editions.hpp"

namespace tablegen {

struct ProjectTexts {
    std::string freeTitle, freeDescription;
    std::string paidTitle, paidDescription;
    std::string orderTitle, orderDescription;
};

ProjectTexts projectTexts(int floor, Edition edition);

}  // namespace tablegen
