/*
 * Works out the special applicant's remaining time, moves a dismissed applicant from the waiting
 * list to the one walking out, and writes the lists to the local save. Each change is saved and
 * flushed at once.
 */
#include "game/state/Applicants.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/app/LocalSaveData.hpp"

namespace game {

int64_t Applicants::specialTimeLeft(int64_t now) const {
    // Drawn at second 1000, he has 3600 - 600 = 3000 seconds left at 1600, and 0 from 4600 on.
    return std::max<int64_t>(SPECIAL_APPLICANT_TIME_COUNT - (now - timeStampForSpecialApplicant),
                             0);
}

bool Applicants::dismiss(int32_t order) {
    if (order < 0 || static_cast<size_t>(order) >= keepApplicantIdArray.size()) return false;
    const auto at = keepApplicantIdArray.begin() + order;
    // Copied before the erase, which invalidates the iterator.
    kickApplicantId = *at;
    // He starts from the lobby door.
    kickApplicantArtPositionX = 18;
    keepApplicantIdArray.erase(at);
    saveWaiting();
    return true;
}

void Applicants::clearSpecial() {
    keepSpecialApplicantId.clear();
    timeStampForSpecialApplicant = 0;
    saveSpecial();
}

void Applicants::saveWaiting() const {
    auto& save = LocalSaveData::getData();
    save.setList("keepApplicantIdArray", nlohmann::json(keepApplicantIdArray));
    save.flush();
}

void Applicants::saveSpecial() const {
    auto& save = LocalSaveData::getData();
    save.setText("keepSpecialApplicantId", keepSpecialApplicantId);
    save.setWhole("timeStampForSpecialApplicant", timeStampForSpecialApplicant);
    save.flush();
}

}  // namespace game
