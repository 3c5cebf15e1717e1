/*
 * Fills every table while the object is constructed, each from a bundle path made of the edition's
 * folder and the name of the getter that hands it out. No table is loaded later, so the getters
 * only return what is already there.
 */
#include "game/app/tables/EmbeddedXmlData.hpp"

#include <string>

namespace game {

namespace {

// The getter's name doubles as the file name: "ko" and "loanXML" give "ko/loanXML.xml". Renaming
// one needs the other renamed.
TableDocument editionTable(std::string_view edition, std::string_view getter) {
    return TableDocument::fromBundle(std::string(edition) + "/" + std::string(getter) + ".xml");
}

}  // namespace

// The edition name is read only during construction. Members are initialised in the order the
// class declares them, whatever the order here, so keep the two lists alike.
EmbeddedXmlData::EmbeddedXmlData(std::string_view edition)
    : projectXML_(editionTable(edition, "projectXML")),
      staffXML_(editionTable(edition, "staffXML")),
      openOfficeXML_(editionTable(edition, "openOfficeXML")),
      upgradeOfficeXML_(editionTable(edition, "upgradeOfficeXML")),
      loanXML_(editionTable(edition, "loanXML")),
      depositXML_(editionTable(edition, "depositXML")),
      investXML_(editionTable(edition, "investXML")),
      floorQuestXML_(editionTable(edition, "floorQuestXML")),
      projectQuestXML_(editionTable(edition, "projectQuestXML")),
      staffQuestXML_(editionTable(edition, "staffQuestXML")),
      stockQuestXML_(editionTable(edition, "stockQuestXML")),
      otherQuestXML_(editionTable(edition, "otherQuestXML")),
      dialogXML_(editionTable(edition, "dialogXML")),
      storyXML_(editionTable(edition, "storyXML")),
      vehicleXML_(editionTable(edition, "vehicleXML")),
      vehicleDialogXML_(editionTable(edition, "vehicleDialogXML")),
      helpXML_(editionTable(edition, "helpXML")),
      constructXML_(editionTable(edition, "constructXML")) {}

}  // namespace game
