/*
 * Holds an edition's tables as plain members and serves them through the read-only table
 * interface. A derived edition passes its folder name to the constructor, which loads everything;
 * from then on each getter returns a reference to its own member. Nothing here changes a table
 * after construction, so readers share one copy.
 */
#pragma once
// The 18 tables of one edition, parsed once from the edition's folder of the built-in bundle
// ("ja/loanXML.xml", "ko/loanXML.xml", ...).
#include <string_view>

#include "game/app/tables/IXmlData.hpp"

namespace game {

// The common base of the editions: they differ in the folder they name, while storage and getters
// stay here. A table added to the interface needs a getter, a member and a line in the
// constructor.
class EmbeddedXmlData : public IXmlData {
public:
    // The reference points into this object, so it must not be used after the edition is
    // destroyed. The same holds for the getters below.
    const TableDocument& projectXML() const override { return projectXML_; }
    const TableDocument& staffXML() const override { return staffXML_; }
    const TableDocument& openOfficeXML() const override { return openOfficeXML_; }
    const TableDocument& upgradeOfficeXML() const override { return upgradeOfficeXML_; }
    const TableDocument& loanXML() const override { return loanXML_; }
    const TableDocument& depositXML() const override { return depositXML_; }
    const TableDocument& investXML() const override { return investXML_; }
    const TableDocument& floorQuestXML() const override { return floorQuestXML_; }
    const TableDocument& projectQuestXML() const override { return projectQuestXML_; }
    const TableDocument& staffQuestXML() const override { return staffQuestXML_; }
    const TableDocument& stockQuestXML() const override { return stockQuestXML_; }
    const TableDocument& otherQuestXML() const override { return otherQuestXML_; }
    const TableDocument& dialogXML() const override { return dialogXML_; }
    const TableDocument& storyXML() const override { return storyXML_; }
    const TableDocument& vehicleXML() const override { return vehicleXML_; }
    const TableDocument& vehicleDialogXML() const override { return vehicleDialogXML_; }
    const TableDocument& helpXML() const override { return helpXML_; }
    const TableDocument& constructXML() const override { return constructXML_; }

protected:
    // Protected, so that an edition is created through a derived class that knows its folder, not
    // from a free folder name.
    explicit EmbeddedXmlData(std::string_view edition);

private:
    // Held by value, so the tables live and die with the edition.
    TableDocument projectXML_;
    TableDocument staffXML_;
    TableDocument openOfficeXML_;
    TableDocument upgradeOfficeXML_;
    TableDocument loanXML_;
    TableDocument depositXML_;
    TableDocument investXML_;
    TableDocument floorQuestXML_;
    TableDocument projectQuestXML_;
    TableDocument staffQuestXML_;
    TableDocument stockQuestXML_;
    TableDocument otherQuestXML_;
    TableDocument dialogXML_;
    TableDocument storyXML_;
    TableDocument vehicleXML_;
    TableDocument vehicleDialogXML_;
    TableDocument helpXML_;
    TableDocument constructXML_;
};

}  // namespace game
