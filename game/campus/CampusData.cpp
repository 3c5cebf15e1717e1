/*
 * Keeps the campus plot list in six static vectors that the whole program shares, where entry k of
 * each describes the same plot. An answer replaces the list: the old entries go first, then six
 * comma-separated columns are split, checked for equal length and turned row by row into entries.
 * Additions go through append and clearing through reset, which keeps the vectors equally long.
 * The old houses are filled in afterwards, since a later load would clear them again.
 */
#include "game/campus/CampusData.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/ServerAnswer.hpp"

namespace game {

namespace {

// The order is the column order that load reads by index, from 0 for the area id to 5 for the
// reward start, so a name moved here needs its index moved there.
constexpr std::array<const char*, 6> kFields{"bundle_area_id",    "bundle_type",
                                             "bundle_start_time", "bundle_status",
                                             "bundle_grade",      "bundle_reward_start_time"};

}  // namespace

std::string CampusData::checkPriceType(std::string_view strPrice) {
    switch (CampusRules::priceKind(strPrice)) {
        case CampusRules::PriceKind::Fame:
            return "fame";
        case CampusRules::PriceKind::Cube:
            return "cube";
        default:
            return "money";
    }
}

std::string CampusData::checkRewardType(std::string_view strPrice) {
    switch (CampusRules::rewardKind(strPrice)) {
        case CampusRules::RewardKind::Fame:
            return Root::SYS_TXT["FAME"];
        case CampusRules::RewardKind::Exp:
            return Root::SYS_TXT["EXP"];
        default:
            return Root::SYS_TXT["MONEY"];
    }
}

// True does not mean that plots were read: an answer without success 1 also returns true, with the
// list already emptied.
bool CampusData::load(const ServerAnswer& result) {
    reset();
    if (!result.equals("success", 1)) return true;
    std::array<std::vector<std::string>, kFields.size()> lists;
    for (size_t i = 0; i < kFields.size(); ++i)
        lists[i] = ServerAnswer::split(result.text(kFields[i]), ',');
    // The check comes before the first append, so columns of 3, 3, 3, 3, 3 and 2 items add nothing
    // rather than two plots.
    const size_t count = lists[0].size();
    if (std::any_of(lists.begin(), lists.end(), [&](const auto& l) { return l.size() != count; }))
        return false;
    for (size_t k = 0; k < count; ++k) {
        Entry entry;
        entry.areaId = LooseNumber::toInt32(lists[0][k]);
        entry.buildType = LooseNumber::toInt32(lists[1][k]);
        entry.startTime = LooseNumber::toInt64(lists[2][k]);
        entry.status = LooseNumber::toInt32(lists[3][k]);
        entry.grade = LooseNumber::toInt32(lists[4][k]);
        entry.rewardStartTime = LooseNumber::toInt64(lists[5][k]);
        // Only the area id and the grade are range-checked; type and status go in as sent. A row
        // that fails is skipped alone, and the rows after it still count.
        const bool onMap = entry.areaId >= 0 && entry.areaId < CampusRules::PLOT_COUNT;
        const bool graded = entry.grade >= 0 && entry.grade <= MAX_GRADE;
        if (onMap && graded) append(entry);
    }
    return true;
}

void CampusData::append(const Entry& entry) {
    bundle_areaId.push_back(entry.areaId);
    bundle_buildType.push_back(entry.buildType);
    bundle_startTime.push_back(entry.startTime);
    bundle_status.push_back(entry.status);
    bundle_grade.push_back(entry.grade);
    bundle_rewardStartTime.push_back(entry.rewardStartTime);
}

// With a duplicate area id the first entry wins. The position holds only until the list is cleared
// or loaded again.
std::optional<size_t> CampusData::entryOf(int32_t areaId) {
    const auto it = std::find(bundle_areaId.begin(), bundle_areaId.end(), areaId);
    if (it == bundle_areaId.end()) return std::nullopt;
    return static_cast<size_t>(it - bundle_areaId.begin());
}

CampusData::Entry CampusData::entryAt(size_t k) {
    return {bundle_areaId.at(k), bundle_buildType.at(k), bundle_startTime.at(k),
            bundle_status.at(k), bundle_grade.at(k),     bundle_rewardStartTime.at(k)};
}

// The type alone is not enough, since an entry can name a type while its status is EMPTY_AREA or
// lower.
bool CampusData::isTypeBuilt(int32_t btype) {
    for (size_t k = 0; k < bundle_buildType.size(); ++k)
        if (bundle_buildType[k] == btype && bundle_status[k] > EMPTY_AREA) return true;
    return false;
}

// Each plot in the rules' list must have an old house there, as the result is dereferenced
// unchecked. A second call adds nothing, because entryOf then finds the plots.
std::vector<int32_t> CampusData::appendOldHouses() {
    std::vector<int32_t> housed;
    for (int32_t areaId : defaultDestructibleBuildingsArea) {
        if (entryOf(areaId)) continue;
        append({areaId, *CampusRules::oldHouseOf(areaId), 0, COMPLETED_CONSTRUCT, 0, -1});
        housed.push_back(areaId);
    }
    return housed;
}

void CampusData::reset() {
    bundle_areaId.clear();
    bundle_buildType.clear();
    bundle_startTime.clear();
    bundle_status.clear();
    bundle_grade.clear();
    bundle_rewardStartTime.clear();
}

}  // namespace game
